// A received document that the incoming-notes window opens, in both managers: its stored XML saved where
// the person says, its DANFE or DACTE viewed or printed, a server failure ending the operation in the log,
// and the addresses and paths the operation takes from outside kept where they belong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/nfe/U_ExportacaoNFSe.h"
#include "edoc/print/RegrasImpressao.h"
#include "frame/U_DURNA_Arquivos.h"
#include "tests/edoc/EdocJanelaFixture.h"

using namespace vcl;
namespace T = TextosImpressao;

namespace {

const std::string kXml = "<nfeProc versao=\"4.00\"><NFe>recebida</NFe></nfeProc>";

class ImportadoFixture : public EdocJanelaFixture {
protected:
    // `servidor`: company 1 talks to the stand-in, else it uses the in-process components.
    void Prepara(bool servidor) {
        EdocJanelaFixture::SetUp();
        servidor_ = servidor;
        if (servidor)
            UsaServidor();
        else
            UsaNativo();
        SetComandosArquivo({.Abrir = {"true"}, .Imprimir = {"true"}});
        saida = Dir() + "/saida";
        std::filesystem::create_directories(saida);
    }
    void TearDown() override {
        SetComandosArquivo({});
        EdocJanelaFixture::TearDown();
    }
    bool Servidor() const { return servidor_; }

    // An imported note of `especie` with its key; `xml` stored by the distribution service unless null.
    std::string Importada(const char* especie, const char* xml = kXml.c_str(), const char* zip = "lote-17") {
        AddNota({.numero = 17, .idNfe = 117});
        const std::string chave = Chave(117);
        Db().Execute("UPDATE DURNA_MAT.NOTA_ENTRADA SET IMPORTADA = 1, ESPECIE = :E, CHAVE_ACESSO_NFE = :C"
                     " WHERE NOTA_ENTRADA = 17",
                     {{"E", std::string(especie)}, {"C", chave}});
        if (xml)
            Db().Execute("INSERT INTO DURNA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML)"
                         " VALUES (:C, :Z, :X)",
                         {{"C", chave}, {"Z", std::string(zip)}, {"X", std::string(xml)}});
        return chave;
    }
    std::vector<standin::Request> Pedidos(const std::string& caminho) const {
        std::vector<standin::Request> r;
        for (const auto& p : server->Requests())
            if (p.path.rfind(caminho, 0) == 0)
                r.push_back(p);
        return r;
    }
    std::vector<fiscalfake::Chamada> Chamadas(const std::string& nome) const {
        std::vector<fiscalfake::Chamada> r;
        for (const auto& c : fake->Chamadas())
            if (c.nome == nome)
                r.push_back(c);
        return r;
    }
    static std::string Le(const std::string& arquivo) {
        std::ifstream in(arquivo, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string saida;
    bool servidor_ = false;
};

class EdocImportadoTest : public ImportadoFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { Prepara(GetParam()); }
};

TEST_P(EdocImportadoTest, ExportarGravaOXmlGuardadoNoArquivoEscolhido) {
    Importada("NFE");
    Abre(1, 117, [&](TF_eDocBase& f) {
        ui->ExpectFile(saida + "/escolhido.xml");
        Input::Click(*f.btnExporta);
        EXPECT_EQ(Log(f), std::vector<std::string>{T::kXmlSalvo});
        EXPECT_EQ(f.documentoImportado().vTipo, "Exportar");
        EXPECT_EQ(Le(saida + "/escolhido.xml"), kXml);
        // Cancelled: nothing written, and the green line follows the dialog all the same.
        std::filesystem::remove(saida + "/escolhido.xml");
        ui->ExpectFile(std::nullopt);
        Input::Click(*f.btnExporta);
        EXPECT_EQ(Log(f), std::vector<std::string>{T::kXmlSalvo});
        EXPECT_EQ(f.RichProgresso->LineAttributes(0).Color, clGreen);
        EXPECT_FALSE(std::filesystem::exists(saida + "/escolhido.xml"));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_P(EdocImportadoTest, ExportarSemXmlGuardadoAvisaEmVermelhoSemDialogo) {
    const std::string chave = Importada("NFE", nullptr);
    Abre(1, 117, [&](TF_eDocBase& f) {
        Input::Click(*f.btnExporta);
        ASSERT_EQ(Log(f), std::vector<std::string>{T::kXmlIndisponivel});
        EXPECT_EQ(f.RichProgresso->LineAttributes(0).Color, clRed);
        // A row whose XML has not arrived yet says the same.
        Db().Execute("INSERT INTO DURNA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_ZIP_NOME) VALUES (:C, 'lote')",
                     {{"C", chave}});
        Input::Click(*f.btnExporta);
        EXPECT_EQ(Log(f), std::vector<std::string>{T::kXmlIndisponivel});
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_P(EdocImportadoTest, ExportarParaPastaInexistenteFalhaNoLogENadaGrava) {
    Importada("NFE");
    Abre(1, 117, [&](TF_eDocBase& f) {
        ui->ExpectFile(saida + "/nao-existe/escolhido.xml");
        Input::Click(*f.btnExporta);
        ASSERT_EQ(Log(f).size(), 1u);
        EXPECT_NE(Log(f)[0].find("A pasta não existe"), std::string::npos) << Log(f)[0];
        EXPECT_EQ(f.RichProgresso->LineAttributes(0).Color, clRed);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_FALSE(std::filesystem::exists(saida + "/nao-existe"));
}

TEST_P(EdocImportadoTest, VisualizarNFeAbreADanfe) {
    const std::string chave = Importada("NFE");
    Abre(1, 117, [&](TF_eDocBase& f) {
        Input::Click(*f.btnPreview);
        EXPECT_EQ(f.documentoImportado().vTipo, "Visualizar");
        const std::vector<std::string> log = Log(f);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), T::kDownloadOk);
        EXPECT_NE(std::find(log.begin(), log.end(), std::string(T::kDownloadNFe) + "17" + T::kReticencias),
                  log.end());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    if (Servidor()) {
        const auto pedidos = Pedidos("/ManagerAPIWeb/nfe/imprime");
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].fields.at("ChaveNota"), chave);
        EXPECT_EQ(pedidos[0].fields.at("url"), "1");
        EXPECT_EQ(pedidos[0].fields.at("ModoImpressao"), "PDF");
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/pdf/" + chave).size(), 1u);
    } else {
        const auto danfe = Chamadas("ExportarDanfe");
        ASSERT_EQ(danfe.size(), 1u);
        EXPECT_EQ(danfe[0].argumentos[1], kXml);
    }
}

TEST_P(EdocImportadoTest, ImprimirCTeUsaODacte) {
    const std::string chave = Importada("CTE");
    Abre(1, 117, [&](TF_eDocBase& f) {
        if (Servidor())
            ui->ExpectMessage(T::kImpresso);
        Input::Click(*f.btnImprime);
        EXPECT_EQ(f.documentoImportado().vTipo, "Imprimir");
        const std::vector<std::string> log = Log(f);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0], T::kBuscandoUm);
        EXPECT_EQ(log[1], std::string(T::kDownloadCTe) + "17" + T::kReticencias);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    if (Servidor()) {
        const auto pedidos = Pedidos("/ManagerAPIWeb/cte/imprime");
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].fields.at("ChaveNota"), chave);
        EXPECT_EQ(pedidos[0].fields.at("Url"), "2");
        EXPECT_EQ(pedidos[0].fields.at("ModoImpressao"), "impressora");
    } else {
        const auto dacte = Chamadas("ExportarDACTEParaPDF");
        ASSERT_EQ(dacte.size(), 1u);
        EXPECT_EQ(dacte[0].argumentos[0], kXml);
    }
}

INSTANTIATE_TEST_SUITE_P(Gerenciadores, EdocImportadoTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Servidor" : "Nativo"; });

class EdocImportadoServidorTest : public ImportadoFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { Prepara(true); }
};

// The first reply holding "EXCEPTION" goes to the log in red and ends the operation: no print message,
// no download; an address that is not the server's own is not fetched.
TEST_P(EdocImportadoServidorTest, RespostaDeFalhaOuEnderecoAlheioParamNoLog) {
    Importada(GetParam() ? "CTE" : "NFE");
    const std::string caminho = GetParam() ? "/ManagerAPIWeb/cte/imprime" : "/ManagerAPIWeb/nfe/imprime";
    const std::string falha = "EXCEPTION|EspdManCTeHandleNotFoundException|CTe nao encontrado";
    Abre(1, 117, [&](TF_eDocBase& f) {
        server->Script("GET", caminho, {.body = falha});
        Input::Click(*f.btnImprime);
        ASSERT_EQ(Log(f).size(), 3u);
        EXPECT_EQ(Log(f)[2], falha);
        EXPECT_EQ(f.RichProgresso->LineAttributes(2).Color, clRed);
        server->Replace("GET", caminho, {.body = "exception: servidor ocupado"});
        Input::Click(*f.btnPreview);
        EXPECT_EQ(Log(f).back(), "exception: servidor ocupado");
        server->Replace("GET", caminho,
                        {.body = "http://192.0.2.1:" + std::to_string(server->Port()) + "/x.pdf"});
        Input::Click(*f.btnPreview);
        EXPECT_EQ(Log(f).back().rfind(TextosNFSe::kEnderecoRecusado, 0), 0u) << Log(f).back();
        EXPECT_EQ(f.RichProgresso->LineAttributes(static_cast<int>(Log(f).size()) - 1).Color, clRed);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/pdf/").empty());
}

INSTANTIATE_TEST_SUITE_P(Especies, EdocImportadoServidorTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "CTe" : "NFe"; });

class EdocImportadoNativoTest : public ImportadoFixture {
protected:
    void SetUp() override { Prepara(false); }
};

TEST_F(EdocImportadoNativoTest, SemXmlGuardadoAvisaQueNadaHaParaImprimir) {
    Importada("NFE", nullptr);
    Abre(1, 117, [&](TF_eDocBase& f) {
        ui->ExpectMessage(T::kNenhumSelecionado);
        Input::Click(*f.btnPreview);
        EXPECT_TRUE(Log(f).empty());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Chamadas("ExportarDanfe").empty());
}

// A row whose XML has not arrived: the CT-e is rendered from the component's own "-cte.xml" file.
TEST_F(EdocImportadoNativoTest, CTeSemXmlGuardadoLeOArquivoDoComponente) {
    const std::string chave = Importada("CTE", nullptr);
    Db().Execute("INSERT INTO DURNA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_ZIP_NOME) VALUES (:C, 'lote')",
                 {{"C", chave}});
    const std::string dacte = "<cteProc><CTe>do arquivo</CTe></cteProc>";
    Abre(1, 117, [&](TF_eDocBase& f) {
        auto& nativo = dynamic_cast<TF_eDoc_Nativo&>(f);
        nativo.spdCTe->DiretorioXmlDestinatario = Dir() + "/xml-cte/";
        fiscalfake::Fornecedor::EscreveArquivo(*nativo.spdCTe, chave, "-cte.xml", dacte);
        Input::Click(*f.btnPreview);
        EXPECT_EQ(Log(f).back(), T::kDownloadOk);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto chamadas = Chamadas("ExportarDACTEParaPDF");
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].argumentos[0], dacte);
}

} // namespace
