// Attachments as a user keeps them on the title form: storing a chosen file within the size limit, the
// required fields, opening a stored file through the attachment connection into the module's private
// folder, the entry note's attachments, and the names files are written under.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "frame/U_DataModule_Library.h"
#include "payables/title/AnexoArquivo.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/vcl/Backend.h"
#include "tests/payables/title/TitleSubRecordFixture.h"

namespace fs = std::filesystem;
using vcl::TCustomForm;

namespace {

TEST(AnexoArquivo, NamesOnDisk) {
    const std::pair<const char*, const char*> titulo[] = {
        {"nota.fiscal.pdf", "nota_fiscal.pdf"},
        {"../x", "___x"},
        {"a b:c?.txt", "a_b_c_.txt"},
        {"..", "anexo"},
        {"pdf.pdf.pdf", "pdf.pdf"},
        {"C:\\temp\\nf.xml", "C__temp_nf.xml"},
    };
    for (const auto& [nome, esperado] : titulo)
        EXPECT_EQ(AnexoArquivo::NomeSanitizado(nome), esperado) << nome;
    EXPECT_EQ(AnexoArquivo::NomeBase("nota.fiscal.pdf"), "nota.fiscal.pdf");
    EXPECT_EQ(AnexoArquivo::NomeBase("../../etc/x"), "x");
    EXPECT_EQ(AnexoArquivo::NomeBase("pasta/.."), "anexo");
    EXPECT_TRUE(AnexoArquivo::Executavel("run.SH", "echo"));
    EXPECT_TRUE(AnexoArquivo::Executavel("nota.pdf", "#!/bin/sh\n"));
    EXPECT_FALSE(AnexoArquivo::Executavel("nota.pdf", "%PDF-1.4"));
}

class TitleAttachmentsTest : public TitleSubRecordFixture {
protected:
    void SetUp() override {
        TitleSubRecordFixture::SetUp();
        ::setenv("TMPDIR", Dir().c_str(), 1);
        RemovePastaPrivada();
        vcl::CreateForm(vcl::Application, DataModule_Library);
        DataModule_Library->ArquivoConfiguracao = WriteSettings();
        log_ = Dir() + "/aberto.txt";
        const std::string script = Dir() + "/abre.sh";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << log_ << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        SetComandosArquivo({{script}, {script}});
        AddTitulo({.chave = 1});
    }
    void TearDown() override {
        SetComandosArquivo({});
        RemovePastaPrivada();
        vcl::FreeAndNil(DataModule_Library);
        ::unsetenv("TMPDIR");
        TitleSubRecordFixture::TearDown();
    }
    std::string Arquivo(const std::string& nome, uintmax_t tamanho) {
        const std::string caminho = Dir() + "/" + nome;
        std::ofstream(caminho, std::ios::binary).close();
        fs::resize_file(caminho, tamanho);
        return caminho;
    }
    // The path the opener was started with; empty when it was not.
    std::string Aberto() {
        for (int i = 0; i < 300 && !fs::exists(log_); ++i)
            ::usleep(10000);
        std::ifstream in(log_);
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::remove(log_);
        return s;
    }
    void AddAnexo(int id, const std::string& nome, const std::string& conteudo) {
        Db().Execute("INSERT INTO DURNA_FIN.TITULO_PAGAR_ANEXOS VALUES (:I, 1, 'Documento', :N, :A)",
                     {{"I", id}, {"N", nome}, {"A", conteudo}});
    }
    // The attachment window opened by "Adiciona" with a file chosen (or none) and a description.
    void Adiciona(TF_Titulo_Pagar_Detalhe& f, const std::string& arquivo, const std::string& descricao,
                  const std::function<void()>& depoisDeEscolher = {}, const char* recusa = nullptr) {
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Anexos", [&](TCustomForm&) {
            TF_Titulo_Pagar_Detalhe_Anexos& a = *F_Titulo_Pagar_Detalhe_Anexos;
            if (!arquivo.empty()) {
                ui->ExpectFile(arquivo);
                vcl::Input::Click(*a.B_Anexo);
            }
            if (depoisDeEscolher)
                depoisDeEscolher();
            vcl::Input::Type(*a.edtDescricao, descricao);
            if (recusa)
                ui->ExpectMessage(recusa);
            vcl::Input::Click(*a.B_Grava);
            if (recusa) {
                ui->ExpectMessage("Dados alterados. Deseja gravar o registro?", vcl::mrNo);
                vcl::Input::Click(*a.B_Sair);
            }
        });
        vcl::Input::SelectTab(*f.PageControl1, *f.tabAnexos);
        vcl::Input::Click(*f.B_AdicionaAnexos);
    }
    std::string log_;
};

TEST_F(TitleAttachmentsTest, AFileUpTo25MBIsStoredWhole) {
    const std::string limite = Arquivo("limite.pdf", 26214400);
    const std::string grande = Arquivo("grande.pdf", 26214401);
    const std::string sumido = Arquivo("sumido.pdf", 10);
    const char* const kTamanho = "Arquivo ultrapassa o tamanho de 25MB permitido!";
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        Adiciona(f, limite, "No limite");
        Adiciona(f, grande, "Um byte a mais", {}, kTamanho);
        Adiciona(
            f, sumido, "Apagado antes de gravar", [&] { fs::remove(sumido); }, kTamanho);
        Adiciona(f, "", "Sem arquivo", {}, "É Obrigatório anexar um arquivo.");
        Adiciona(f, limite, "", {}, "É Obrigatório informar a Descrição do Arquivo.");
        EXPECT_EQ(f.Q_TituloPagarAnexos->RecordCount(), 1);
        EXPECT_TRUE(f.B_ModificaAnexos->Enabled);
        vcl::Input::Click(*f.B_Sair);
    });
    EXPECT_EQ(
        Rows(Db(), "SELECT NOME_ARQUIVO, DESCRICAO, LENGTH(ARQUIVO) FROM DURNA_FIN.TITULO_PAGAR_ANEXOS"),
        (std::vector<std::string>{"limite.pdf\tNo limite\t26214400"}));
}

TEST_F(TitleAttachmentsTest, AStoredFileOpensFromThePrivateFolder) {
    AddAnexo(1, "nota.fiscal.pdf", std::string("%PDF\0binário", 12));
    AddAnexo(2, "../x", "fora");
    AddAnexo(3, "script.sh", "#!/bin/sh\nrm -rf ~\n");
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        vcl::Input::SelectTab(*f.PageControl1, *f.tabAnexos);
        vcl::TcxGridTableView& view = *f.cxGridAnexosDBTV;
        view.ClickHyperLink(0, *f.cxGridAnexosDBTVNOME_ARQUIVO);
        const std::string pasta = PastaPrivadaTemporaria();
        EXPECT_EQ(Aberto(), pasta + "nota_fiscal.pdf");
        std::ifstream in(pasta + "nota_fiscal.pdf", std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                  std::string("%PDF\0binário", 12));
        struct stat st {};
        ASSERT_EQ(::stat(pasta.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(fs::path(pasta).parent_path().parent_path(), fs::path(Dir()));
        EXPECT_FALSE(f.DB_Anexos->Connected()); // connected only while the file is read
        // A name that climbs out stays inside.
        view.ClickHyperLink(1, *f.cxGridAnexosDBTVNOME_ARQUIVO);
        EXPECT_EQ(Aberto(), pasta + "___x");
        // A script is opened only on the person's word.
        ui->ExpectMessage("é um programa ou script. Deseja abri-lo?", vcl::mrNo);
        view.ClickHyperLink(2, *f.cxGridAnexosDBTVNOME_ARQUIVO);
        EXPECT_FALSE(fs::exists(pasta + "script.sh"));
        vcl::Input::Click(*f.B_Sair);
    });
    const std::string pasta = PastaPrivadaTemporaria();
    RemovePastaPrivada();
    EXPECT_FALSE(fs::exists(pasta));
}

TEST_F(TitleAttachmentsTest, TheEntryNotesAttachmentsOpenUnderTheirOwnName) {
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, ORIGEM,"
        " SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE) VALUES (55, 1, 1055, 'M', 'A', 1, 1)");
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 55, ORIGEM = 'M'");
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet6);
        ui->ExpectMessage("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
        vcl::Input::Click(*f.B_AnexosNotaEntrada);
        Db().Execute(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA_ANEXOS VALUES (9, 55, 'DANFE', 'nota.fiscal.pdf', 'pdf')");
        AddAnexo(1, "boleto.pdf", "boleto");
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [&](TCustomForm& form) {
            auto& janela = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada&>(form);
            EXPECT_EQ(janela.Q_NotaEntradaAnexos->RecordCount(), 2);
            janela.cxGridAnexosDBTV->ClickHyperLink(0, *janela.cxGridAnexosDBTVNOME_ARQUIVO);
            EXPECT_EQ(Aberto(), PastaPrivadaTemporaria() + "nota.fiscal.pdf");
            vcl::Input::Click(*janela.B_Sair);
        });
        vcl::Input::Click(*f.B_AnexosNotaEntrada);
        vcl::Input::Click(*f.B_Sair);
    });
}

} // namespace
