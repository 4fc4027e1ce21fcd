// Exporting the XML of the ticked notes from the main window, as the user does it.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/U_GerenciadorEdoc.h"
#include "notes/NotesClasses.h"
#include "notes/U_ExportarDocumentos.h"
#include "notes/U_NotasEntrada.h"
#include "platform/rtl/DateUtils.h"
#include "tests/notes/NotasFixture.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

std::string Le(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Entry names and texts of an archive.
std::map<std::string, std::string> Conteudo(const fs::path& arquivo) {
    std::map<std::string, std::string> out;
    int erro = 0;
    zip_t* z = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
    if (!z)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << st.name;
        std::string texto(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, texto.data(), st.size);
        zip_fclose(f);
        out[st.name] = texto;
    }
    zip_close(z);
    return out;
}

class ExportarDocumentosTest : public NotasFixture {
protected:
    void SetUp() override {
        NotasFixture::SetUp();
        RegisterNotesClasses();
        AddNotasPadrao();
        temporaria = fs::path(Dir()) / "tmp";
        destino = fs::path(Dir()) / "destino";
        fs::create_directories(temporaria);
        fs::create_directories(destino);
        const char* antes = std::getenv("TMPDIR");
        tmpdirAnterior = antes ? antes : "";
        setenv("TMPDIR", temporaria.c_str(), 1);
        Application->OnException = [this](rtl::TObject*, const rtl::Exception& e) {
            erros.push_back(e.Message);
        };
        janela = CreateForm<TF_NotasEntrada>(Application, F_NotasEntrada);
        janela->Show();
        janela->AdrockDateTimeEdit1->Choose(rtl::EncodeDate(2026, 1, 1));
        janela->AdrockDateTimeEdit2->Choose(rtl::EncodeDate(2026, 1, 31));
        Input::Click(*janela->b_executa);
    }
    void TearDown() override {
        if (tmpdirAnterior.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", tmpdirAnterior.c_str(), 1);
        janela->Free();
        NotasFixture::TearDown();
    }
    void Marca(std::initializer_list<int> notas) {
        auto* dados = janela->cxDBTNotas->DataController;
        for (int nota : notas)
            for (int i = 0; i < dados->RecordCount(); ++i)
                if (dados->Values(i, janela->DocumentoConsulta->Index()).AsInteger(0) == nota)
                    janela->cxDBTNotas->ToggleCheck(i, *janela->cxSelecao);
    }
    // The dialog: type the folder, export, close.
    void Exporta(const std::string& pasta, int tipo, const std::string& mensagem) {
        ui->ExpectModal("F_ExportarDocumentos", [&](TCustomForm& f) {
            auto& d = dynamic_cast<TF_ExportarDocumentos&>(f);
            EXPECT_EQ(d.rgTipoArquivo->ItemIndex(), 0);
            Input::Choose(*d.rgTipoArquivo, tipo);
            Input::Type(*d.edtCaminho, pasta);
            if (!mensagem.empty())
                ui->ExpectMessage(mensagem);
            Input::Click(*d.btnExportar);
            Input::Click(*d.B_Sair);
        });
        Input::Click(*janela->btnExportar);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    std::vector<std::string> Clausula() {
        return Rows(Db(), "SELECT NUMERO FROM DURNA.CLAUSULA_IN WHERE CHAVE = 25 ORDER BY 1");
    }

    TF_NotasEntrada* janela = nullptr;
    fs::path temporaria, destino;
    std::string tmpdirAnterior;
    std::vector<std::string> erros;
};

TEST_F(ExportarDocumentosTest, UmaNotaGravaOXmlNaPastaPelaChave) {
    Marca({1});
    Exporta(destino.string(), 0, "XML(s) exportado(s) com sucesso!");
    const fs::path arquivo = destino / (Chave(101) + ".xml");
    ASSERT_TRUE(fs::exists(arquivo));
    EXPECT_EQ(Le(arquivo), "<nfeProc>\n<chNFe>" + Chave(101) + "</chNFe>\n</nfeProc>\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(destino), fs::directory_iterator()), 1); // no archive
    EXPECT_EQ(Clausula(), std::vector<std::string>{"101"}); // kept until the next export
    EXPECT_TRUE(erros.empty());
}

TEST_F(ExportarDocumentosTest, VariasNotasVaoParaUmArquivoCompactado) {
    Marca({1, 16});
    // An archive of an earlier export is replaced.
    std::ofstream(destino / "ArquivosCompactados - XML.zip") << "antigo";
    Exporta(destino.string(), 0, "XML(s) exportado(s) com sucesso!");
    const auto conteudo = Conteudo(destino / "ArquivosCompactados - XML.zip");
    ASSERT_EQ(conteudo.size(), 2u);
    EXPECT_EQ(conteudo.at(Chave(101) + ".xml"), "<nfeProc>\n<chNFe>" + Chave(101) + "</chNFe>\n</nfeProc>\n");
    EXPECT_TRUE(conteudo.count(Chave(116) + ".xml"));
    EXPECT_FALSE(fs::exists(destino / (Chave(116) + ".xml")));
    // The notes' files went through a folder of the export's own, gone with it.
    for (const auto& e : fs::recursive_directory_iterator(temporaria))
        EXPECT_NE(e.path().extension(), ".xml") << e.path();
}

// Links planted under the names the export writes (the notes' files in the shared temporary folder, the
// archive or a single note's file in the destination) are never written through.
TEST_F(ExportarDocumentosTest, LinksPlantadosNaoSaoSeguidos) {
    const fs::path alvo = fs::path(Dir()) / "alvo";
    std::ofstream(alvo) << "intocado";
    const fs::path zip = destino / "ArquivosCompactados - XML.zip";
    for (const fs::path& nome : {temporaria / (Chave(101) + ".xml"), temporaria / (Chave(116) + ".xml"), zip})
        fs::create_symlink(alvo, nome);
    Marca({1, 16});
    Exporta(destino.string(), 0, "XML(s) exportado(s) com sucesso!");
    EXPECT_EQ(Le(alvo), "intocado");
    EXPECT_FALSE(fs::is_symlink(zip));
    EXPECT_EQ(Conteudo(zip).size(), 2u);

    const fs::path uma = destino / (Chave(101) + ".xml");
    fs::create_symlink(alvo, uma);
    Marca({16}); // unticked again: note 1 alone
    Exporta(destino.string(), 0, "XML(s) exportado(s) com sucesso!");
    EXPECT_EQ(Le(alvo), "intocado");
    EXPECT_FALSE(fs::is_symlink(uma));
    EXPECT_EQ(Le(uma), "<nfeProc>\n<chNFe>" + Chave(101) + "</chNFe>\n</nfeProc>\n");
    EXPECT_TRUE(erros.empty());
}

TEST_F(ExportarDocumentosTest, NotaSemXmlImpedeAExportacao) {
    Marca({1, 18});
    ui->ExpectMessage("Existe(m) Nota(s) selecionada(s) sem arquivo XML, por favor verifique.");
    Input::Click(*janela->btnExportar);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Clausula().empty());
    EXPECT_EQ(ui->Messages().back().Kind, mtWarning);

    // A ticked note without any NF-e row counts as one without XML.
    Input::Click(*janela->btnDesmarcarTodos);
    Marca({2});
    ui->ExpectMessage("Existe(m) Nota(s) selecionada(s) sem arquivo XML");
    Input::Click(*janela->btnVisualizar);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(ExportarDocumentosTest, NadaMarcado) {
    ui->ExpectMessage("Selecione ao menos uma nota para continuar.")
        .ExpectMessage("Selecione ao menos uma nota");
    Input::Click(*janela->btnExportar);
    Input::Click(*janela->btnVisualizar);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(ExportarDocumentosTest, DanfeSemComponenteFiscalExplicaAFalha) {
    Marca({1});
    Exporta(destino.string(), 1, "");
    ASSERT_EQ(erros.size(), 1u);
    // this build's own fiscal component, registered at start-up, refuses with its reason
    EXPECT_EQ(erros[0].rfind(" Falha ao obter a DANFE da NFe!\r", 0), 0u) << erros[0];
    EXPECT_NE(erros[0].find(TextosEdoc::kSemComponenteDanfe), std::string::npos) << erros[0];
    Input::Click(*janela->btnVisualizar);
    EXPECT_EQ(erros.size(), 2u);
    EXPECT_TRUE(fs::is_empty(destino));
}

} // namespace
