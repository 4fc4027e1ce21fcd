// Printing on the NFS-e tab of both managers through the document-manager stand-in: the ticked authorised
// RPS fetched as the server's PDFs, merged and printed on the print service's PDF device (its pages read
// back), or printed by the server on its printer with the others named; and the preview's DANFE of an
// NF-e that the NFS-e list holds, which the server renders too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "edoc/print/RegrasImpressao.h"
#include "frame/U_DURNA_Arquivos.h"
#include "hostdb/DemoNFSe.h"
#include "platform/print/Printing.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/TextoPdf.h"

using namespace vcl;

namespace {

namespace TIN = TextosImpressao;

class ImpressaoNFSeTest : public EdocJanelaFixture {
protected:
    int primeira = 0;

    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
        primeira = hostdb::FillDemoNFSe(Db(), 1);
        ASSERT_NE(primeira, 0);
        Db().Execute("UPDATE DURNA_FIS.EMPRESA SET CIDADE = 'Araçatuba' WHERE CODIGO_EMPRESA = 1");
        // Authorised RPS, with the key the server gave each.
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A',"
                     " CHAVE_ACESSO = '352603000000000000009900100000000' || ID_NOTA_FISCAL"
                     " WHERE ID_NOTA_FISCAL IN (:A, :B)",
                     {{"A", primeira}, {"B", primeira + 1}});
        std::filesystem::create_directories(Dir() + "/pdf");
        print::SetPdfFolder(Dir() + "/pdf");
        SetComandosArquivo({.Abrir = {"true"}, .Imprimir = {"true"}});
    }
    void TearDown() override {
        SetComandosArquivo({});
        print::SetPdfFolder("");
        EdocJanelaFixture::TearDown();
    }
    void ModoPdf(bool pdf) {
        Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = :P WHERE CODIGO_EMPRESA = 1",
                     {{"P", pdf ? 1 : 0}});
    }
    // Both RPS ticked on the tab of the manager the company uses; `work` runs while it shows.
    void NaAba(const std::function<void(TF_eDocBase&)>& work) {
        ui->ExpectModal(nativo ? "TF_eDoc_Nativo" : "TF_eDoc", [&](TCustomForm& janela) {
            auto& f = dynamic_cast<TF_eDocBase&>(janela);
            for (f.Q_NFSe->First(); !f.Q_NFSe->Eof(); f.Q_NFSe->Next()) {
                f.Q_NFSe->Edit();
                f.Q_NFSe->FieldByName("SEL")->SetValue(1);
                f.Q_NFSe->Post();
            }
            work(f);
            if (f.ModalResult == mrNone)
                Input::Click(*f.B_Sair);
        });
        gerenciarNFSeEmpresa(1);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    // The file the PDF device wrote, as the log names it.
    static std::string ArquivoImpresso(const TF_eDocBase& f) {
        for (int i = 0; i < f.RichProgresso->Lines->Count(); ++i) {
            const std::string l = f.RichProgresso->Lines->Get(i);
            if (l.rfind(TIN::kImpressoEmArquivo, 0) == 0)
                return l.substr(std::string(TIN::kImpressoEmArquivo).size());
        }
        return "";
    }
    bool nativo = false;
};

// PDF mode, in both managers: each RPS is the server's PDF, the merge goes to the PDF device and its two
// pages name the two RPS.
TEST_F(ImpressaoNFSeTest, ModoPdfJuntaOsPdfsDoServidorNoDispositivoPdf) {
    ModoPdf(true);
    for (bool n : {false, true}) {
        SCOPED_TRACE(n ? "nativo" : "servidor");
        nativo = n;
        if (n)
            UsaNativo();
        const size_t antes = server->RequestsTo("/ManagerAPIWeb/nfse/imprime").size();
        std::string impresso;
        NaAba([&](TF_eDocBase& f) {
            // No printer chosen, whatever an earlier session kept: the PDF device.
            if (auto* nat = dynamic_cast<TF_eDoc_Nativo*>(&f))
                nat->FNomeImpressora.clear();
            ui->ExpectMessage(TIN::kImpressos);
            Input::Click(*f.btnImprime);
            impresso = ArquivoImpresso(f);
            EXPECT_FALSE(impresso.empty()) << f.RichProgresso->Lines->Text();
            EXPECT_TRUE(f.btnImprime->Enabled());
        });
        const auto imprime = server->RequestsTo("/ManagerAPIWeb/nfse/imprime");
        ASSERT_EQ(imprime.size(), antes + 2);
        EXPECT_EQ(imprime.back().fields.at("NomeCidade"), "Araçatuba");
        EXPECT_EQ(imprime.back().fields.at("NumRPS"), std::to_string(hostdb::kDemoNFSeNumero + 1));
        EXPECT_EQ(imprime.back().fields.at("url"), "1");
        ASSERT_FALSE(impresso.empty());
        EXPECT_EQ(impresso.rfind(Dir() + "/pdf/", 0), 0u) << impresso;
        const std::string texto = testpdf::TextoPdf(impresso);
        EXPECT_NE(texto.find("nfse-" + std::to_string(hostdb::kDemoNFSeNumero) + ".pdf"), std::string::npos)
            << texto;
        EXPECT_NE(texto.find("nfse-" + std::to_string(hostdb::kDemoNFSeNumero + 1) + ".pdf"),
                  std::string::npos)
            << texto;
    }
}

// Printer mode: the authorised RPS is printed by the server, the one in typing is named.
TEST_F(ImpressaoNFSeTest, ModoImpressoraPeloServidorNomeiaOsNaoAutorizados) {
    ModoPdf(false);
    nativo = true;
    UsaNativo();
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :B",
                 {{"B", primeira + 1}});
    NaAba([&](TF_eDocBase& f) {
        // A note in typing comes ticked; the authorised one is ticked by the fixture.
        ui->ExpectMessage(std::string(TIN::kNaoImpressos) + std::to_string(hostdb::kDemoNFSeNumero + 1) +
                          TIN::kNaoImpressosFim + "\r" + TIN::kOutrosImpressos);
        Input::Click(*f.btnImprime);
    });
    const auto imprime = server->RequestsTo("/ManagerAPIWeb/nfse/imprime");
    ASSERT_EQ(imprime.size(), 1u);
    EXPECT_EQ(imprime[0].fields.at("NumRPS"), std::to_string(hostdb::kDemoNFSeNumero));
    EXPECT_EQ(imprime[0].fields.at("ModoImpressao"), "Impressora");
    EXPECT_EQ(imprime[0].fields.at("Impressora"), "");
    EXPECT_EQ(imprime[0].fields.at("quantidade"), "1");
    EXPECT_EQ(imprime[0].fields.at("Url"), "0");
    EXPECT_TRUE(
        server->RequestsTo("/ManagerAPIWeb/pdf/nfse-" + std::to_string(hostdb::kDemoNFSeNumero) + ".pdf")
            .empty());
}

// Preview on the NFS-e tab of the in-process manager: an NF-e the list holds is the server's DANFE, not the
// component's, beside the RPS image.
TEST_F(ImpressaoNFSeTest, PreviewDaNFeDaListaPeloServidor) {
    nativo = true;
    UsaNativo();
    const std::string chave = "35260300000000000000550010000000021000000026";
    NaAba([&](TF_eDocBase& f) {
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET ESPECIE = 'NFe', CHAVE_ACESSO = :C"
                     " WHERE ID_NOTA_FISCAL = :B",
                     {{"C", chave}, {"B", primeira + 1}});
        Input::Click(*f.btnPreview);
        EXPECT_TRUE(f.btnPreview->Enabled());
    });
    ASSERT_EQ(server->RequestsTo("/ManagerAPIWeb/nfse/imprime").size(), 1u);
    const auto nfe = server->RequestsTo("/ManagerAPIWeb/nfe/imprime");
    ASSERT_EQ(nfe.size(), 1u);
    EXPECT_EQ(nfe[0].fields.at("ChaveNota"), chave);
    EXPECT_EQ(nfe[0].fields.at("ModoImpressao"), "PDF");
    EXPECT_EQ(nfe[0].fields.at("url"), "1");
    EXPECT_EQ(server->RequestsTo("/ManagerAPIWeb/pdf/" + chave + ".pdf").size(), 1u);
    const std::vector<std::string> componente = fake->Nomes();
    EXPECT_EQ(std::count(componente.begin(), componente.end(), "ExportarDanfe"), 0);
}

} // namespace
