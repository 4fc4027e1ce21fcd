// The payables list window: the first search, the status boxes, the operators by field and the colours.
#include <gtest/gtest.h>

#include "payables/PagForGlyphs.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Backend.h"
#include "tests/payables/PayablesFixture.h"

namespace {

class ListaTitulosTest : public PayablesFixture {
protected:
    void SetUp() override {
        PayablesFixture::SetUp();
        AddTitulo({.chave = 1, .numero = "A-1", .vencimento = "14/03/2026"}); // late: red
        AddTitulo({.chave = 2, .numero = "A-2", .vencimento = "15/03/2026"}); // due today: blue
        AddTitulo({.chave = 3, .numero = "A-3", .vencimento = "01/03/2026", .baixa = "01/03/2026"});
        AddTitulo({.chave = 4, .empresa = 2, .numero = "B-4", .vencimento = "20/03/2026"});
        Db().Execute("INSERT INTO DURNA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
                     "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (1, 1, 1, NULL)");
    }
    int Linha(int chave) {
        for (int r = 0; r < registro->DBGrid1->RowCount(); ++r)
            if (registro->DBGrid1->CellText(r, 1) == std::to_string(chave))
                return r;
        return -1;
    }
};

TEST_F(ListaTitulosTest, ShowingSearchesTheOpenTitlesNotYetDueOfEveryCompany) {
    registro->Show();
    EXPECT_EQ(registro->v_origem, "T");
    EXPECT_EQ(Chaves(), (std::vector<int>{2, 4}));
    EXPECT_EQ(registro->DBGrid1->RowCount(), 2);
    EXPECT_EQ(registro->DBGrid1->Columns(10)->Title->Caption(), "PagFor");
    EXPECT_FALSE(registro->B_Recibo->Visible());
    // A company chosen in the combo reopens the list for it.
    registro->Combo_Empresa->SetKeyValue(2);
    registro->Combo_EmpresaCloseUp(registro->Combo_Empresa);
    EXPECT_EQ(Chaves(), std::vector<int>{4});
}

// The session's company chooses nothing: "<Todas>" is every company the user may see.
TEST_F(ListaTitulosTest, ASessionOnAnotherCompanyStillListsEveryPermittedCompany) {
    Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(2); END;");
    registro = NovaLista();
    registro->Show();
    EXPECT_EQ(Chaves(), (std::vector<int>{2, 4}));
}

TEST_F(ListaTitulosTest, PagForTicksOpenAndDueAndLiquidadosClearsIt) {
    registro->Show();
    vcl::Input::Click(*registro->CheckBox4);
    EXPECT_TRUE(registro->CheckBox1->Checked());
    EXPECT_TRUE(registro->CheckBox3->Checked());
    EXPECT_FALSE(registro->CheckBox2->Checked());
    vcl::Input::Click(*registro->B_Pesquisa);
    EXPECT_EQ(Chaves(), std::vector<int>{1});
    EXPECT_EQ(registro->Q_TituloPagar->FieldByName("RETORNO")->AsInteger(), 1);
    vcl::Input::Click(*registro->CheckBox2);
    EXPECT_FALSE(registro->CheckBox4->Checked());
}

TEST_F(ListaTitulosTest, KeysValuesAndDatesCompareOnly) {
    registro->Show();
    for (int campo : {1, 6, 7, 8, 9}) {
        registro->ComboBox1->ItemIndex = campo;
        registro->ComboBox1Change(registro->ComboBox1);
        EXPECT_EQ(registro->ComboBox2->Items->CommaText(), "=,<,<=,>,>=,<>") << campo;
        EXPECT_EQ(registro->ComboBox2->ItemIndex(), 0);
    }
    registro->ComboBox1->ItemIndex = 4;
    registro->ComboBox1Change(registro->ComboBox1);
    EXPECT_EQ(registro->ComboBox2->Items->Count(), 9);
    // As the user picks them: the operator shown is the first of the new list.
    vcl::Input::Choose(*registro->ComboBox1, "Favorecido");
    EXPECT_EQ(registro->ComboBox2->Text(), "Contendo");
    vcl::Input::Choose(*registro->ComboBox1, "Valor");
    EXPECT_EQ(registro->ComboBox2->Text(), "=");
}

TEST_F(ListaTitulosTest, LateOpenTitlesAreRedOtherOpenOnesBlue) {
    registro->Show();
    vcl::Input::Click(*registro->CheckBox2);
    vcl::Input::Click(*registro->CheckBox3);
    vcl::Input::Click(*registro->B_Pesquisa);
    ASSERT_EQ(Chaves(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(registro->DBGrid1->CellStyle(Linha(1), 3).FontColor, vcl::clRed);
    EXPECT_EQ(registro->DBGrid1->CellStyle(Linha(2), 3).FontColor, vcl::clBlue);
    EXPECT_EQ(registro->DBGrid1->CellStyle(Linha(3), 3).FontColor, vcl::clWindowText);
}

// The "PagFor" column draws the awaiting glyph for a title whose electronic payment has no return yet, the
// other glyph for the rest, 14 pixels right of and 2 below the cell's corner; no other column draws one.
TEST_F(ListaTitulosTest, ThePagForColumnDrawsWhetherTheBanksReturnIsAwaited) {
    registro->Show();
    vcl::Input::Click(*registro->CheckBox2);
    vcl::Input::Click(*registro->CheckBox3);
    vcl::Input::Click(*registro->B_Pesquisa);
    vcl::TDBGrid& grid = *registro->DBGrid1;
    ASSERT_EQ(grid.Columns(10)->FieldName(), "RETORNO");
    for (int chave : {1, 2, 3, 4}) {
        const vcl::TBitmap& glifo = PagForGlyph(chave == 1);
        EXPECT_EQ(grid.CellStyle(Linha(chave), 10).Pictures,
                  (std::vector<vcl::TDrawnPicture>{{14, 2, &glifo}}))
            << chave;
        EXPECT_TRUE(grid.CellStyle(Linha(chave), 9).Pictures.empty()) << chave;
    }
    EXPECT_NE(&PagForGlyph(true), &PagForGlyph(false));
    EXPECT_EQ(PagForGlyph(true).Width(), 16);
    EXPECT_EQ(PagForGlyph(false).Height(), 16);
    EXPECT_EQ(PagForGlyph(true).Pixel(0, 0), vcl::clNone); // round: the corners are transparent
}

TEST_F(ListaTitulosTest, F9Searches) {
    registro->Show();
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = DATA_VENCIMENTO + 30");
    vcl::Input::Key(*registro, vcl::VK_F9);
    EXPECT_EQ(Chaves(), (std::vector<int>{1, 2, 4}));
}

} // namespace
