// The print base forms and their exports, as a report window and its user use them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "frame/C_Print_Form.h"
#include "frame/C_Print_Form5.h"
#include "frame/U_RelatorioExportar.h"
#include "platform/vcl/Backend.h"
#include "tests/frame/FrameDbFixture.h"

using namespace vcl;

namespace {

// A report window as descendants write one: its own preview handler, which clicks again while it runs.
class TF_RelatorioTeste : public TF_Print_Form5 {
public:
    explicit TF_RelatorioTeste(rtl::TComponent* AOwner) : TF_Print_Form5(AOwner) {
        B_Visualiza->OnClick = [this](rtl::TObject*) {
            ++execucoes;
            if (execucoes == 1) {
                try {
                    B_Visualiza->Click(); // a second click while the first preview runs
                } catch (const rtl::EAbort&) {
                    ++ignorados;
                }
            }
            if (falha)
                throw rtl::Exception("falhou");
        };
    }
    int execucoes = 0, ignorados = 0;
    bool falha = false;
};

class PrintForms : public FrameDbFixture {
protected:
    void SetUp() override {
        FrameDbFixture::SetUp();
        Db().Execute("CREATE TABLE VENDA_TESTE (NOME VARCHAR2(40), VALOR NUMBER(12,2), QTDE NUMBER(6))");
        Db().Execute("INSERT INTO VENDA_TESTE VALUES ('A;B', -5.5, 2)");
        Db().Execute("INSERT INTO VENDA_TESTE VALUES ('=SOMA(1)', 10, 3)");
        Db().Execute("INSERT INTO VENDA_TESTE VALUES ('Diz \"oi\"', 0, NULL)");
        q = std::make_unique<db::TQuery>(nullptr);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText("SELECT NOME, VALOR, QTDE FROM VENDA_TESTE ORDER BY ROWID");
        q->Open();
    }
    void TearDown() override {
        q.reset();
        FrameDbFixture::TearDown();
    }
    static std::string Ler(const std::string& caminho) {
        std::ifstream in(caminho, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::unique_ptr<db::TQuery> q;
};

} // namespace

TEST_F(PrintForms, APreviewRunsOncePerClickAndAFailureFreesTheButton) {
    auto* f = NewForm<TF_RelatorioTeste>(Application);
    f->B_Visualiza->Click();
    EXPECT_EQ(f->execucoes, 1);
    EXPECT_EQ(f->ignorados, 1);
    f->falha = true;
    f->execucoes = 1; // no nested click this time
    EXPECT_THROW(f->B_Visualiza->Click(), rtl::Exception);
    f->falha = false;
    f->execucoes = 5;
    f->B_Visualiza->Click();
    EXPECT_EQ(f->execucoes, 6);
    f->Free();
}

TEST_F(PrintForms, PrintButtonsFollowThePrintRight) {
    const std::string usuario = Value("SELECT USER FROM DUAL").AsString();
    AddUser(usuario);
    auto* f = NewForm<TF_Print_Form>(Application);
    f->FormShow(f);
    EXPECT_FALSE(f->B_Imprime->Enabled());
    EXPECT_FALSE(f->B_Visualiza->Enabled());
    Db().Execute(
        "INSERT INTO DURNA.USUARIO_PERMISSAO (USUARIO, FORM, ACAO) VALUES (:u, 'F_PRINT_FORM', 'PRINT')",
        {{"u", usuario}});
    f->FormShow(f);
    EXPECT_TRUE(f->B_Imprime->Enabled());
    EXPECT_TRUE(f->B_Visualiza->Enabled());
    f->Free();
}

TEST_F(PrintForms, TextExportQuotesInsteadOfDroppingAndNeutralisesFormulas) {
    auto* f = NewForm<TF_Print_Form5>(Application);
    const std::string caminho = Dir() + "/vendas.csv";
    f->exportar_csv_filtro_fields(
        q.get(), caminho,
        R"([{"campo":"VALOR","descricao":"Valor"},{"campo":"AUSENTE","descricao":"X"},)"
        R"({"campo":"NOME","descricao":"Nome; cliente"}])");
    EXPECT_EQ(Ler(caminho), "\xEF\xBB\xBFValor;\"Nome; cliente\";\r\n"
                            "-5,5;\"A;B\";\r\n"
                            "10;'=SOMA(1);\r\n"
                            "0;\"Diz \"\"oi\"\"\";\r\n");
    // An element without its members is an error of the export.
    q->First();
    try {
        f->exportar_csv_filtro_fields(q.get(), caminho, R"([{"campo":"NOME"}])");
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& E) {
        EXPECT_EQ(E.Message.rfind("Erro ao Gerar Arquivo!\r", 0), 0u) << E.Message;
    }
    f->Free();
}

TEST_F(PrintForms, SpreadsheetExportsKeepTheChosenFieldsAndOfferToOpen) {
    auto* f = NewForm<TF_Print_Form5>(Application);
    q->FieldByName("VALOR")->SetDisplayLabel("Valor");
    q->FieldByName("NOME")->SetDisplayLabel("Nome");
    q->FieldByName("QTDE")->SetDisplayLabel("Qtde, un");
    const TDadosGrade dados = PrintForm5::DadosDaConsulta(*q, [](const db::TField& c) {
        return rtl::Pos("," + c.DisplayName() + ",", ",Nome,Valor,Qtde,") > 0;
    });
    EXPECT_EQ(dados.Colunas, (std::vector<std::string>{"Nome", "Valor"}));
    ASSERT_EQ(dados.Linhas.size(), 3u);
    EXPECT_EQ(dados.Linhas[0][1].AsFloat(), -5.5);

    const std::string caminho = Dir() + "/vendas.xlsx";
    ui->ExpectMessage("Deseja visualizar a planilha?", mrNo);
    f->exportar_excel_filtro_fields(q.get(), ",Nome,Valor,", caminho);
    EXPECT_TRUE(rtl::FileExists(caminho));
    EXPECT_EQ(Ler(caminho).substr(0, 2), "PK");

    // An unwritable path: the kit's one message, never an exception.
    ui->ExpectMessage("Erro ao Gerar Arquivo! Por favor verifique");
    f->exportar_excel2(q.get(), Dir() + "/nao/existe/vendas.xlsx");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    f->Free();
}

TEST_F(PrintForms, ExportDialogSavesPdfWithItsExtensionAndKeepsAnExistingFileOnNo) {
    report::TQuickRep relatorio(nullptr);
    auto* d = NewForm<TF_RelatorioExportar>(Application);
    d->Q_Registro = q.get();
    d->ppRelatorio = &relatorio;
    ui->ExpectModal("F_RelatorioExportar", [&](TCustomForm&) {
        EXPECT_EQ(d->cxComboFormaExportar->Text(), "Excel");
        EXPECT_FALSE(d->b_detalhe->Visible());
        ui->ExpectMessage("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
        Input::Click(*d->B_Localiza);
        EXPECT_EQ(d->ActiveControl(), d->caminho);

        Input::Choose(*d->cxComboFormaExportar, "PDF");
        Input::Type(*d->caminho, Dir() + "/relatorio");
        ui->ExpectMessage("Relatório exportado com sucesso");
        Input::Click(*d->B_Localiza);
        EXPECT_EQ(relatorio.DeviceType, "PDFFile");
        EXPECT_EQ(relatorio.TextFileName, Dir() + "/relatorio.pdf");
        EXPECT_TRUE(rtl::FileExists(Dir() + "/relatorio.pdf"));

        std::ofstream(Dir() + "/relatorio.pdf") << "antigo";
        ui->ExpectMessage("Deseja sobrescrever o arquivo existente?", mrNo);
        Input::Click(*d->B_Localiza);
        EXPECT_EQ(Ler(Dir() + "/relatorio.pdf"), "antigo");
        Input::Click(*d->B_Sair);
    });
    d->ShowModal();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    d->Free();
}
