// The page and default routines of the banks whose modalities come from the database: which sub-page a
// modality shows, the clearing-house code it sets and what a new row keeps, bank by bank.
#include <gtest/gtest.h>

#include <string>

#include "payables/instructions/ListBankPages.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "tests/payables/instructions/InstructionFixture.h"

using rtl::Variant;

namespace {

// A substring search would pass the first two checks and fail the others: "1" sits inside "10" and
// "41", "3, 0" runs across a separator, and "C" begins "CC". A match has to be a whole token
// between the ", " separators, and the empty code belongs to no group.
TEST(ListBankGroups, ACodeBelongsToAGroupByItsListTokenOnly) {
    EXPECT_TRUE(NaListaModalidade("01, 03, 05, 10, 41, 43", "41"));
    EXPECT_TRUE(NaListaModalidade("01, 03, 05, 10, 41, 43", "01"));
    EXPECT_FALSE(NaListaModalidade("01, 03, 05, 10, 41, 43", "1"));
    EXPECT_FALSE(NaListaModalidade("01, 03, 05, 10, 41, 43", "0"));
    EXPECT_FALSE(NaListaModalidade("01, 03, 05, 10, 41, 43", "3, 0"));
    EXPECT_FALSE(NaListaModalidade("CC, DOC, TED, CHQ", "C"));
    EXPECT_FALSE(NaListaModalidade("CC, DOC, TED, CHQ", ""));
    EXPECT_TRUE(NaListaModalidade("CC, DOC, TED, CHQ", "CHQ"));
}

class ListBankPagesTest : public InstructionFixture {
protected:
    // A stored instruction of the bank and modality, opened for change.
    TF_Titulo_Pagar_Detalhe_Modalidade* Guardada(int banco, const char* modalidade) {
        Instrucao(1, 1, 100);
        // The update has no WHERE, so it changes whatever rows the table holds. '999' is a marker
        // that none of the tests expect, so a clearing code set or cleared by the page routine can
        // be told from one left as it was stored.
        Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_MODALIDADE = :B, "
                     "MODALIDADE_PAGAMENTO = :M, CODIGO_COMPENSACAO = '999'",
                     {{"B", banco}, {"M", std::string(modalidade)}});
        db::TQuery* lista = Lista(1);
        lista->Edit();
        auto* f = Formulario(lista, TituloRow(1));
        f->Show();
        return f;
    }
    // Writing the field is followed by a direct call of the page control's change handler, with
    // the control itself as sender, so that the page routine has run before the caller looks at
    // the columns.
    static void Modalidade(TF_Titulo_Pagar_Detalhe_Modalidade* f, const char* codigo) {
        f->MainTable->FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(codigo);
        f->PageControl1->OnChange(f->PageControl1);
    }
    static std::string Campo(TF_Titulo_Pagar_Detalhe_Modalidade* f, const char* c) {
        return f->MainTable->FieldByName(c)->AsString();
    }
    // Gives "" when the bank's sub-page control is hidden, has no active page, or its active page
    // has a hidden tab, so an empty name in a table of cases means that nothing is shown. The
    // result of BancoDeLista is dereferenced at once, so the bank has to be one of the listed
    // ones.
    static std::string SubPagina(TF_Titulo_Pagar_Detalhe_Modalidade* f, int banco) {
        auto* pages = static_cast<vcl::TPageControl*>(f->FindComponent(BancoDeLista(banco)->SubControle));
        if (!pages->Visible() || !pages->ActivePage() || !pages->ActivePage()->TabVisible())
            return "";
        return pages->ActivePage()->Name();
    }
    static bool Habilitado(TF_Titulo_Pagar_Detalhe_Modalidade* f, const std::string& nome) {
        return static_cast<vcl::TControl*>(f->FindComponent(nome))->Enabled();
    }
};

TEST_F(ListBankPagesTest, ANewRowsModalityChoosesItsSubPageClearingCodeAndDefaults) {
    struct Caso {
        int banco;
        const char* codigo;
        const char* subPagina;
        const char* compensacao; // CODIGO_COMPENSACAO afterwards
        const char* finalidadeDoc;
    };
    // The clearing code follows the modality and not the sub-page: Sicredi's "03" and "01" share
    // TbSCreditoCCSicredi, yet the first sets "700" and the second leaves the column empty. The
    // DOC purpose varies inside one bank too, as with Sofisa's "20" for "44" and "3" for "31".
    // Bank 756 with "10" is the case without a sub-page.
    const Caso casos[] = {
        {756, "43", "TbSCreditoCCSicoob", "018", "20"},
        {748, "03", "TbSCreditoCCSicredi", "700", "20"},
        {748, "01", "TbSCreditoCCSicredi", "", "20"},
        // The page routine sets Banrisul's "05"; its defaults' credit list lacks it.
        {41, "05", "tabBanrisulContaCorrente", "700", ""},
        {637, "44", "tabSofisaContaCorrente", "018", "20"},
        {637, "31", "tabSofisaTT", "", "3"},
        {748, "30", "TbSDupBancariaSicredi", "", "20"},
        {756, "17", "TbSTributoSicoob", "", "3"},
        {748, "11", "TbSContasTributosComCodigoBarrasSicredi", "", "20"},
        {756, "10", "", "", ""},
        {422, "DOC", "tabSafraContaCorrente", "01", ""},
        {422, "TED", "tabSafraContaCorrente", "02", ""},
        {422, "COB", "tabSafraTitulo", "", ""},
    };
    for (const Caso& c : casos) {
        // Each case starts from a new row on its own form, so nothing set by the case before can
        // pass for a default of this one.
        auto* f = Nova(c.banco, c.codigo);
        const std::string onde = std::to_string(c.banco) + " " + c.codigo;
        EXPECT_EQ(SubPagina(f, c.banco), c.subPagina) << onde;
        EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO"), c.compensacao) << onde;
        EXPECT_EQ(Campo(f, "FINALIDADE_DOC"), c.finalidadeDoc) << onde;
        // A tax page shows no favoured party, so none is sent.
        const bool tributo = std::string(c.subPagina).find("Tributo") != std::string::npos &&
                             std::string(c.subPagina).find("Contas") == std::string::npos;
        // The name of the expected sub-page decides the expected person type. TbSTributoSicoob
        // contains "Tributo" without "Contas", so the column must be empty;
        // TbSContasTributosComCodigoBarrasSicredi contains both and expects "F", as do the credit
        // and slip pages and the case without a page.
        EXPECT_EQ(Campo(f, "TIPO_PESSOA_FAVORECIDO"), tributo ? "" : "F") << onde;
        // The inserted row is still pending, so it is given up before its form is closed and
        // destroyed.
        f->MainTable->Cancel();
        f->Close();
        vcl::Application->DestroyForms();
    }
}

TEST_F(ListBankPagesTest, AStoredRowsLockedCodeSetsItsClearingCodeAndOthersClearIt) {
    auto* f = Guardada(756, "43");
    // No modality has been changed yet: showing the form was enough to replace the stored '999'
    // with the code that "43" stands for.
    EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO"), "018");
    // While the modality dictates the clearing code its radio group is locked. It opens again
    // below with "01", which dictates none and empties the column.
    EXPECT_FALSE(Habilitado(f, "cxDBRadioGroup28"));
    Modalidade(f, "03");
    EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO"), "700");
    Modalidade(f, "01");
    EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO"), "");
    EXPECT_TRUE(Habilitado(f, "cxDBRadioGroup28"));
    // A stored row keeps its other columns: the defaults are for new rows.
    EXPECT_NE(Campo(f, "TIPO_PESSOA_FAVORECIDO"), "F");
}

TEST_F(ListBankPagesTest, SwitchingFromASlipToACreditCodeDropsTheBarCodeType) {
    auto* f = Nova(756, "30");
    f->MainTable->FieldByName("ID_TIPO_CODBAR")->SetValue(5);
    Modalidade(f, "01");
    EXPECT_EQ(Campo(f, "ID_TIPO_CODBAR"), "");
    // The type is written again because "01" has just cleared it. The change from "01" to "03"
    // must then leave the 5 alone, so not each change of modality resets the column.
    f->MainTable->FieldByName("ID_TIPO_CODBAR")->SetValue(5);
    Modalidade(f, "03");
    EXPECT_EQ(Campo(f, "ID_TIPO_CODBAR"), "5");
    // A tax code clears the slip and keeps the reference only for the bank's reference code.
    f->MainTable->FieldByName("NUMERO_REFERENCIA_TRIBUTO")->SetAsString("REF-1");
    Modalidade(f, "16");
    EXPECT_EQ(Campo(f, "NUMERO_REFERENCIA_TRIBUTO"), "REF-1");
    EXPECT_EQ(Campo(f, "ID_TIPO_CODBAR"), "");
    // Going from "16" to "17" stays among the tax codes, yet the reference is dropped. The row is
    // still a new one, so the DOC purpose also takes the default "3" that the table of cases
    // expects for 756 and "17".
    Modalidade(f, "17");
    EXPECT_EQ(Campo(f, "NUMERO_REFERENCIA_TRIBUTO"), "");
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC"), "3");
}

TEST_F(ListBankPagesTest, BanrisulPixTakesTheSuppliersKeyAndSafraChequeHidesTheClearingHouse) {
    auto* f = Nova(41, "45");
    // Choosing "45" fills three columns at once: the clearing code, the key and the key's type.
    // The key is not written by this test; it comes from the supplier's data in the fixture.
    EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO"), "009");
    EXPECT_EQ(Campo(f, "CHAVE_PIX"), "chave-aleatoria");
    EXPECT_EQ(Campo(f, "TIPO_CHAVE"), "04");
    f->MainTable->Cancel();
    f->Close();
    vcl::Application->DestroyForms();

    f = Nova(422, "CHQ");
    // The cheque shares tabSafraContaCorrente with DOC and TED, so the routine has to adapt the
    // common page: it hides the clearing-house panel and changes the tab's caption.
    EXPECT_FALSE(static_cast<vcl::TControl*>(f->FindComponent("pnlSafraCamaraCompensacao"))->Visible());
    EXPECT_EQ(static_cast<vcl::TTabSheet*>(f->FindComponent("tabSafraContaCorrente"))->Caption(),
              "Cheque Administrativo");
    EXPECT_EQ(Campo(f, "TIPO_DOCUMENTO"), "OUT");
}

} // namespace

namespace {

TEST_F(ListBankPagesTest, BanrisulTakesPixOnlyForAPixTransfer) {
    auto* f = Nova(41, "01");
    // A key is put in first so that the empty column at the end proves it was cleared, and not
    // merely that it had never been filled.
    f->MainTable->FieldByName("CHAVE_PIX")->SetAsString("k");
    auto* grupo = static_cast<vcl::TCustomRadioGroup*>(f->FindComponent("rgpBanrisulCamaraCompensacao"));
    // The message is announced before the choice because the handler shows it while Choose is
    // still running.
    ui->ExpectMessage("Somente é permitido PIX para Forma de Lançamento");
    vcl::Input::Choose(*grupo, 2);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Campo(f, "CHAVE_PIX"), "");
}

} // namespace
