// The search and multi-select form as a caller and its user see it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5Report.h"
#include "platform/vcl/Backend.h"
#include "tests/frame/FrameDbFixture.h"

using namespace vcl;

namespace {

class PesquisaReport : public FrameDbFixture {
protected:
    void SetUp() override {
        FrameDbFixture::SetUp();
        Db().Execute("CREATE TABLE PRODUTO_TESTE (CODIGO NUMBER(6), NOME VARCHAR2(40), ATIVO NUMBER(1))");
        for (int i = 1; i <= 10; ++i)
            Db().Execute("INSERT INTO PRODUTO_TESTE VALUES (" + std::to_string(i) + ", 'PRODUTO " +
                         std::to_string(i) + "', " + (i == 10 ? "0" : "1") + ")");
        Application->OnException = [this](rtl::TObject*, const rtl::Exception& E) {
            erros.push_back(E.Message);
        };
        F = NewForm<TF_PesquisaGlobal5Report>(Application);
    }
    void TearDown() override {
        F->Free();
        FrameDbFixture::TearDown();
    }
    static std::vector<std::string> Itens(const rtl::TStringList* l) {
        return l ? l->ToVector() : std::vector<std::string>{"<nil>"};
    }

    TF_PesquisaGlobal5Report* F = nullptr;
    std::vector<std::string> erros;
};

} // namespace

TEST_F(PesquisaReport, SingleModeFiltersActiveRowsAndAnswersTheChosenRow) {
    F->parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM PRODUTO_TESTE ORDER BY CODIGO";
    ui->ExpectModal("F_PesquisaGlobal5Report", [&](TCustomForm&) {
        EXPECT_TRUE(F->pnlAtivo->Visible());
        EXPECT_FALSE(F->grdColunSelecionado->Visible());
        EXPECT_EQ(F->ComboBox1->Items->ToVector(), (std::vector<std::string>{"CODIGO", "NOME"}));
        EXPECT_EQ(F->ComboBox1->Text(), "NOME");
        EXPECT_EQ(F->ComboBox2->Text(), "Contendo");
        EXPECT_EQ(F->Query->RecordCount(), 9); // only active rows at first
        EXPECT_EQ(F->Coluna(1)->DataBinding->FieldName, "CODIGO");
        EXPECT_TRUE(F->Coluna(2)->Visible());
        EXPECT_FALSE(F->Coluna(3)->Visible()); // the active flag is not shown
        // Neither box: the grid stays as it is.
        F->Tag = 0;
        F->chkAtivos->Checked = false;
        F->Tag = 1;
        ui->ExpectMessage("Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
        Input::Click(*F->chkInativos);
        Input::Click(*F->chkInativos);
        EXPECT_EQ(F->Query->RecordCount(), 1);
        EXPECT_EQ(F->Query->FieldByName("CODIGO")->AsInteger(), 10);
        EXPECT_EQ(F->ModalResult(), mrOk); // one row confirms itself
    });
    std::unique_ptr<rtl::TStringList> r = F->Open();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Itens(r.get()), (std::vector<std::string>{"10", "PRODUTO 10", "0"}));
}

TEST_F(PesquisaReport, MultiSelectAnswersTheTickedRowsColumn) {
    F->parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME FROM PRODUTO_TESTE ORDER BY CODIGO";
    F->parametrosPesquisa.utilizaMultiplasSelecao = true;
    F->parametrosPesquisa.ResultField = 2;
    ui->ExpectModal("F_PesquisaGlobal5Report", [&](TCustomForm&) {
        EXPECT_TRUE(F->pnlMultiplasSelecao->Visible());
        EXPECT_FALSE(F->pnlAtivo->Visible());
        EXPECT_EQ(F->grdColunSelecionado->DataBinding->FieldName, "SEL");
        EXPECT_EQ(F->grdColunSelecionado->Caption(), "");
        EXPECT_EQ(F->ComboBox1->Items->ToVector(), (std::vector<std::string>{"CODIGO", "NOME"}));
        ASSERT_EQ(F->Query->RecordCount(), 10);
        Input::Click(*F->btnSelecionarTodos);
        Input::Click(*F->btnInverterSelecao); // none
        for (int row : {1, 4})
            Input::ClickCell(*F->grdPesquisaView, row, *F->grdColunSelecionado);
        Input::DblClickCell(*F->grdPesquisaView, 7, *F->Coluna(2)); // ticks and confirms
    });
    std::unique_ptr<rtl::TStringList> r = F->Open();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Itens(r.get()), (std::vector<std::string>{"PRODUTO 2", "PRODUTO 5", "PRODUTO 8"}));
    // The next call starts from the defaults.
    EXPECT_FALSE(F->parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_EQ(F->parametrosPesquisa.ResultField.AsInteger(), 1);
}

TEST_F(PesquisaReport, MultiSelectWithOneRowAnswersTheWholeRow) {
    F->parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME FROM PRODUTO_TESTE WHERE CODIGO = 3";
    F->parametrosPesquisa.utilizaMultiplasSelecao = true;
    ui->ExpectModal("F_PesquisaGlobal5Report", [&](TCustomForm&) {});
    std::unique_ptr<rtl::TStringList> r = F->Open();
    EXPECT_EQ(Itens(r.get()), (std::vector<std::string>{"0", "3", "PRODUTO 3"}));
}

TEST_F(PesquisaReport, CancelAndFailuresAnswerNil) {
    F->parametrosPesquisa.Sql = "SELECT CODIGO, NOME FROM PRODUTO_TESTE";
    F->parametrosPesquisa.DefaultField = 1;
    ui->ExpectModal("F_PesquisaGlobal5Report", [&](TCustomForm&) { Input::Click(*F->B_Cancela); });
    EXPECT_EQ(F->Open(), nullptr);
    EXPECT_EQ(F->parametrosPesquisa.DefaultField.AsInteger(), 2);

    // Eleven fields do not fit the grid in single mode; the error reaches the handler.
    F->parametrosPesquisa.Sql = "SELECT 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J, 11 K FROM DUAL";
    EXPECT_EQ(F->Open(), nullptr);
    ASSERT_EQ(erros.size(), 1u);

    // The active column's name is put into the statement: anything but a plain name is refused.
    F->parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM PRODUTO_TESTE";
    F->parametrosPesquisa.nomeCampoAtivo = "1=1 OR ATIVO";
    EXPECT_EQ(F->Open(), nullptr);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_NE(erros[1].find("1=1 OR ATIVO"), std::string::npos);

    F->parametrosPesquisa.Sql = "SELECT CODIGO FROM TABELA_QUE_NAO_EXISTE";
    EXPECT_EQ(F->Open(), nullptr);
    EXPECT_EQ(erros.size(), 3u);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(PesquisaReport, InactiveRowsAreDrawnInRed) {
    F->parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM PRODUTO_TESTE ORDER BY CODIGO DESC";
    F->parametrosPesquisa.EscondeCheckAtivoInativo = true;
    ui->ExpectModal("F_PesquisaGlobal5Report", [&](TCustomForm&) {
        EXPECT_FALSE(F->chkAtivos->Visible());
        F->chkInativos->Checked = true; // both: every row
        ASSERT_EQ(F->Query->RecordCount(), 10);
        EXPECT_EQ(F->grdPesquisaView->CellStyle(1, *F->Coluna(2)).FontColor, clBlack);
        EXPECT_EQ(F->grdPesquisaView->CellStyle(0, *F->Coluna(2)).FontColor, clWhite); // selected
        F->Query->Next();
        EXPECT_EQ(F->grdPesquisaView->CellStyle(0, *F->Coluna(2)).FontColor, clRed);
        Input::Click(*F->B_Cancela);
    });
    EXPECT_EQ(F->Open(), nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}
