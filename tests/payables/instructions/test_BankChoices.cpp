// The choices that follow a launch form on the Bradesco PagFor, HSBC and Safra pages, and the modality
// lists of the banks whose modalities come from the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "tests/payables/instructions/InstructionFixture.h"

using rtl::Variant;

namespace {

class BankChoicesTest : public InstructionFixture {
protected:
    // The name must be a component of the form and T a class it really has, because the cast's
    // result is dereferenced directly. T may be a base class: TWinControl is enough where a case
    // needs just the exit handler.
    template <class T> T& C(TF_Titulo_Pagar_Detalhe_Modalidade* f, const char* nome) {
        return *dynamic_cast<T*>(f->FindComponent(nome));
    }
    // Calls the exit handler directly without moving the focus, so the control may be hidden but
    // must have a handler assigned.
    static void Sai(vcl::TWinControl& c) { c.OnExit(&c); }
    static std::string Campo(TF_Titulo_Pagar_Detalhe_Modalidade* f, const char* c) {
        return f->MainTable->FieldByName(c)->AsString();
    }
    // Writes the column past the controls, so no choice or exit handler of a control is triggered
    // by the user's path. The row must be in insert or edit state, as Nova leaves it.
    static void Grava(TF_Titulo_Pagar_Detalhe_Modalidade* f, const char* c, const Variant& v) {
        f->MainTable->FieldByName(c)->SetValue(v);
    }
};

TEST_F(BankChoicesTest, PagForAndHsbcChoicesDefaultTheirColumns) {
    auto* f = Nova(237, "03", "PAGFOR");
    // Leaving the first purpose: an empty account type, or one of the credit sub-page's, becomes "01".
    auto& finalidade = C<vcl::TWinControl>(f, "AdrockRadioGroup3");
    // Each round first overwrites the column, so the results don't depend on one another. The
    // third pair is the counter-check: "12" belongs to this page and survives the exit.
    for (auto [antes, depois] :
         {std::pair<Variant, const char*>{Variant(), "01"}, {Variant("2"), "01"}, {Variant("12"), "12"}}) {
        Grava(f, "TIPO_CONTA", antes);
        Sai(finalidade);
        EXPECT_EQ(Campo(f, "TIPO_CONTA"), depois) << antes.AsString();
    }
    // The second purpose, shown for a DOC/TED of the same holder, is the title's own column.
    vcl::Input::Choose(C<vcl::TDBRadioGroup>(f, "AdrockRadioGroup2"), 1);
    // Index 1 is the second option, counted from 0. Choosing it hides the first purpose group and
    // brings in AdrockRadioGroup4.
    EXPECT_FALSE(C<vcl::TControl>(f, "AdrockRadioGroup3").Visible());
    vcl::Input::Choose(C<vcl::TDBRadioGroup>(f, "AdrockRadioGroup4"), 1);
    // Two data sets have a FINALIDADE_DOC: the title row receives the chosen "12", while the
    // instruction keeps a value of its own.
    EXPECT_EQ(f->TituloPagar->FieldByName("FINALIDADE_DOC")->AsString(), "12");
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC"), "1"); // leaving the DOC/TED type gave the instruction its own

    // The DDA page's account type starts its document type only while that group is shown.
    auto& contaDda = C<vcl::TWinControl>(f, "cxDBRadioGroup10");
    auto& documento = C<vcl::TControl>(f, "cxDBRadioGroup18");
    // The hidden case must come first, while TIPO_DOCUMENTO is still null. Run after the visible
    // one, it would find the "01" already written.
    documento.Visible = false;
    Sai(contaDda);
    EXPECT_TRUE(f->MainTable->FieldByName("TIPO_DOCUMENTO")->IsNull());
    documento.Visible = true;
    Sai(contaDda);
    EXPECT_EQ(Campo(f, "TIPO_DOCUMENTO"), "01");
    // A stored document type wins over the default, even with the group shown.
    Grava(f, "TIPO_DOCUMENTO", "04");
    Sai(contaDda);
    EXPECT_EQ(Campo(f, "TIPO_DOCUMENTO"), "04");
    // The appended row is dropped before the form goes, and the form is destroyed so that the HSBC
    // part starts from a fresh one.
    f->MainTable->Cancel();
    f->Close();
    vcl::Application->DestroyForms();

    // HSBC: leaving the account type or the favoured party's document gives an empty purpose "20".
    f = Nova(399, "01");
    // The column is emptied again for each control, otherwise the second exit would pass on what
    // the first one wrote. "95" then shows that a filled purpose is left alone.
    for (const char* saida : {"AdrockDBRadioGroup6", "DBEdit5"}) {
        Grava(f, "FINALIDADE_DOC", Variant());
        Sai(C<vcl::TWinControl>(f, saida));
        EXPECT_EQ(Campo(f, "FINALIDADE_DOC"), "20") << saida;
        Grava(f, "FINALIDADE_DOC", "95");
        Sai(C<vcl::TWinControl>(f, saida));
        EXPECT_EQ(Campo(f, "FINALIDADE_DOC"), "95") << saida;
    }
    // The loop ended with "95" in the column, and the group shows it as item 13, counted from 0.
    EXPECT_EQ(C<vcl::TDBRadioGroup>(f, "AdrockDBRadioGroup12").ItemIndex(), 13);
    EXPECT_TRUE(ui->Messages().empty());
}

TEST_F(BankChoicesTest, ADatabaseListChoiceStoresCodeAndDescriptionAndShowsItsPage) {
    // Each form opens with an empty modality, so the stored code, the description and the visible
    // page all result from the choice made here.
    for (auto [banco, combo, codigo, pagina] :
         {std::tuple{748, "LkCSicrediModalidade", "30", "TbSDupBancariaSicredi"},
          {756, "DBLkC_ModalidadeSicoob", "16", "TbSTributoSicoob"},
          {41, "cmbBanrisulModalidade", "03", "tabBanrisulContaCorrente"},
          {422, "cmbSafraModalidade", "COB", "tabSafraTitulo"},
          {637, "cmbSofisaModalidade", "45", "tabSofisaPIX"}}) {
        auto* f = Nova(banco, "");
        auto& lista = C<vcl::TDBLookupComboBox>(f, combo);
        const auto chaves = lista.ListKeys();
        // The row is found by its key, not by a fixed position, so the test doesn't depend on the
        // list's order. The code is captured through an initialiser because C++17 lambdas can't
        // capture a structured binding by name.
        const auto it = std::find_if(chaves.begin(), chaves.end(),
                                     [c = codigo](const Variant& k) { return k.AsString() == c; });
        ASSERT_NE(it, chaves.end()) << combo;
        const int linha = static_cast<int>(it - chaves.begin());
        vcl::Input::Choose(lista, linha);
        EXPECT_EQ(Campo(f, "MODALIDADE_PAGAMENTO"), codigo) << combo;
        // ListKeys and ListItems run in parallel, so the index found among the keys also gives the
        // text that must be stored as the description.
        EXPECT_EQ(Campo(f, "DESCRICAO_MODALIDADE"), lista.ListItems()[static_cast<size_t>(linha)]) << combo;
        EXPECT_TRUE(C<vcl::TTabSheet>(f, pagina).TabVisible()) << combo;
        f->MainTable->Cancel();
        f->Close();
        vcl::Application->DestroyForms();
    }
}

TEST_F(BankChoicesTest, SafraStartsDocumentAndOccurrenceButKeepsAStoredChoice) {
    // A new row has neither column filled, so opening the page supplies both defaults. The groups
    // are checked as well as the columns, since the choice must also appear on the page.
    auto* f = Nova(422, "CC");
    EXPECT_EQ(Campo(f, "TIPO_DOCUMENTO"), "OUT");
    EXPECT_EQ(Campo(f, "INDICATIVO_FORMA_PAGAMENTO"), "01");
    EXPECT_EQ(C<vcl::TDBRadioGroup>(f, "rgSafraCodigoOcorrencia").Value(), "01");
    EXPECT_EQ(C<vcl::TDBRadioGroup>(f, "rgSafraTipoDocumento").Value(), "OUT");
    f->MainTable->Cancel();
    vcl::Application->DestroyForms();

    // A stored instruction opens with its own choices, on both sub-pages.
    for (const char* modalidade : {"CC", "COB"}) {
        // The row is built by hand because Nova neither fills these two columns nor posts.
        db::TQuery* lista = Lista(1);
        lista->Append();
        lista->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->SetValue(91);
        lista->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(1);
        lista->FieldByName("VALOR")->SetValue(100.0);
        lista->FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(422);
        lista->FieldByName("MODALIDADE_PAGAMENTO")->SetValue(std::string(modalidade));
        lista->FieldByName("TIPO_DOCUMENTO")->SetValue("NF");
        lista->FieldByName("INDICATIVO_FORMA_PAGAMENTO")->SetValue("03");
        // Post followed by Edit turns the new row into an existing one under edit, the state in
        // which a stored instruction reaches the form. Left in insert state, it would be a new
        // instruction with prefilled columns.
        lista->Post();
        lista->Edit();
        f = Formulario(lista, TituloRow(1));
        f->Show();
        EXPECT_EQ(Campo(f, "TIPO_DOCUMENTO"), "NF") << modalidade;
        EXPECT_EQ(Campo(f, "INDICATIVO_FORMA_PAGAMENTO"), "03") << modalidade;
        // Title payments (COB) have their own occurrence group. In both groups the stored "03" is
        // the third item, index 2.
        const char* grupo =
            std::string(modalidade) == "CC" ? "rgSafraCodigoOcorrencia" : "rgSafraCodigoOcorrenciaTT";
        EXPECT_EQ(C<vcl::TDBRadioGroup>(f, grupo).ItemIndex(), 2) << modalidade;
        f->MainTable->Cancel();
        vcl::Application->DestroyForms();
    }
}

} // namespace
