// The launch forms of the fixed-list banks: each item's stored text, code and writes, and Santander's own
// steps (the own-bank check, the supplier's bank back, the observation warning).
#include <gtest/gtest.h>

#include <string>

#include "hostdb/DemoBancos.h"
#include "payables/instructions/LaunchForms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/payables/instructions/InstructionFixture.h"

using rtl::Variant;

namespace {

// A test opens a form through the fixture, picks a launch form by its displayed text, then reads
// the columns that the choice wrote to the form's main table. Nothing has to be saved for this, so
// the tests check the pending record and not the database, except where a test saves explicitly.
class LaunchFormsTest : public InstructionFixture {
protected:
    // Hands back the form still open with the choice made; the caller has to pass it to Fecha
    // before opening the next one.
    TF_Titulo_Pagar_Detalhe_Modalidade* Escolhe(int banco, const std::string& texto,
                                                const char* leiaute = "") {
        auto* f = Nova(banco, "", leiaute);
        Choose(f, banco, texto);
        return f;
    }
    // The combo's name comes from the same bank table that the form choices are listed in, so the
    // tests need not repeat it. The cast is unchecked: banco must have an entry there, and the
    // component it names must be a combo box on this form.
    void Choose(TF_Titulo_Pagar_Detalhe_Modalidade* f, int banco, const std::string& texto) {
        auto* combo =
            static_cast<vcl::TCustomComboBox*>(f->FindComponent(FormaLancamentoDoBanco(banco)->Combo));
        vcl::Input::Choose(*combo, texto);
    }
    // Compares columns as text, which keeps leading zeros significant: "000" and "04" are
    // different from "0" and "4".
    static std::string Campo(TF_Titulo_Pagar_Detalhe_Modalidade* f, const char* c) {
        return f->MainTable->FieldByName(c)->AsString();
    }
    // Cancel comes first so that the pending edit is dropped before the form closes. DestroyForms
    // then frees the form, so f must not be used afterwards unless it is assigned a new one.
    void Fecha(TF_Titulo_Pagar_Detalhe_Modalidade* f) {
        f->MainTable->Cancel();
        f->Close();
        vcl::Application->DestroyForms();
    }
};

// All items of a bank are chosen in turn on one form, so each choice must also overwrite the code
// and text left by the one before.
TEST_F(LaunchFormsTest, EveryItemStoresItsTextAndCode) {
    for (const LaunchBank& b : FormasLancamento()) {
        auto* f = Nova(b.Banco, "", b.Banco == 237 ? "CNAB 240" : "");
        for (const LaunchItem& item : b.Itens) {
            // The supplier's bank is 341 here, so Santander's item 01 raises the own-bank message.
            // The expectation has to be queued before the choice that triggers it.
            if (b.Banco == 33 && item.Codigo == "01")
                ui->ExpectMessage("possua uma conta no Banco Santander");
            Choose(f, b.Banco, item.Texto);
            EXPECT_EQ(Campo(f, "MODALIDADE_PAGAMENTO"), item.Codigo) << b.Banco << " " << item.Texto;
            EXPECT_EQ(Campo(f, "DESCRICAO_MODALIDADE"), item.Texto) << b.Banco;
        }
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        Fecha(f);
    }
}

// Each case gets a fresh form, so an expected value cannot be left over from an earlier item. An
// empty valor means the column must read blank after the choice.
TEST_F(LaunchFormsTest, AnItemWritesItsColumns) {
    struct Caso {
        int banco;
        const char* texto;
        const char* coluna;
        const char* valor;
    };
    // An item that writes several columns takes one row per column: "Tributo - DARF Simples" gives
    // 6106 as the revenue code and 98 as the purpose. The trailing tab in two of the 237 texts is
    // part of the item and must stay. Those two also form a contrast: the cheque leaves the agency
    // blank, while the account credit has 1234.
    const Caso casos[] = {
        {1, "Crédito em Conta Corrente", "CODIGO_BANCO_FORNECEDOR", "1"},
        {1, "Cartão Salário", "FINALIDADE_DOC", "30"},
        {1, "Tributo - DARF Simples", "CODIGO_RECEITA_TRIBUTO", "6106"},
        {1, "Tributo - DARF Simples", "FINALIDADE_DOC", "98"},
        {1, "OP à disposição", "CODIGO_AGENCIA_FORNECEDOR", ""},
        {33, "Transferências para outros bancos (DOC, TED CIP e TED STR)", "CODIGO_COMPENSACAO", "700"},
        {33, "Ordem de Pagamento/Recibo", "CONTA_CORRENTE_FORNECEDOR", ""},
        {237, "Pix Transferência", "CHAVE_PIX", "chave-aleatoria"},
        {237, "Pix Transferência", "CODIGO_BANCO_FORNECEDOR", ""},
        {237, "Cheque Pagamento / Administrativo\t", "CODIGO_AGENCIA_FORNECEDOR", ""},
        {237, "Crédito em Conta Corrente\t", "CODIGO_AGENCIA_FORNECEDOR", "1234"},
        {341, "PIX TRANSFERÊNCIA", "TIPO_CHAVE", "04"},
        {341, "PIX QR-CODE", "CHAVE_PIX", ""},
        {356, "Cheque Pagamento / Administrativo", "CONTA_CORRENTE_FORNECEDOR", ""},
        {356, "Tributo - DPVAT SP", "NUMERO_PARCELA_NOTIFICACAO", "5"},
        {356, "Pagamento de Contas e Tributos com Código de Barras", "FINALIDADE_DOC", "98"},
        {356, "Tributo - GARE SP DR", "RAZAO_SOCIAL_FAVORECIDO", ""},
        {409, "Crédito em Conta Corrente do Unibanco", "CODIGO_BANCO_FORNECEDOR", "409"},
        {409, "Tributo - DARF Normal", "TIPO_CONTRIBUINTE", "1"},
        {409, "Tributo - DARF Normal", "FINALIDADE_DOC", "6"},
        {745, "Cheque administrativo", "CODIGO_COMPENSACAO", ""},
    };
    for (const Caso& c : casos) {
        auto* f = Escolhe(c.banco, c.texto, c.banco == 237 ? "CNAB 240" : "");
        EXPECT_EQ(Campo(f, c.coluna), c.valor) << c.banco << " " << c.texto << " " << c.coluna;
        Fecha(f);
    }
}

// The steps share one form and depend on their order, since each choice starts from the bank that
// the previous one left in the record.
TEST_F(LaunchFormsTest, SantanderChecksItsOwnBankByNumberAndRestoresTheSuppliersBank) {
    auto* f = Nova(33, "");
    ui->ExpectMessage("É necessário que o fornecedor, possua uma conta no Banco Santander");
    Choose(f, 33, "Crédito em Conta Corrente");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Campo(f, "CODIGO_BANCO_FORNECEDOR"), "33");
    // The own-bank credit uses clearing code 000, where the transfer to other banks in the table
    // above uses 700.
    EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO"), "000");
    // Any other choice brings back the supplier's bank.
    Choose(f, 33, "Crédito em Conta Poupança");
    EXPECT_EQ(Campo(f, "CODIGO_BANCO_FORNECEDOR"), "341");
    EXPECT_EQ(Campo(f, "BANCO_CREDITO"), "Itaú");

    // A title with an electronic-payment observation warns for a choice that cannot send it.
    f->TituloPagar->Edit();
    f->TituloPagar->FieldByName("OBSERVACAO_PAGFOR")->SetAsString("Pagar no vencimento");
    ui->ExpectMessage("a Modalidade selecionada não permite o envio.\nPor Favor verificar.");
    Choose(f, 33, "Tributo - DARF Normal");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // No message is queued for this item, because the observation does not block it; the count at
    // the end of the test would show an extra warning.
    Choose(f, 33, "Ordem de Pagamento/Recibo");

    // The own bank is the number 33, however the code is written.
    f->MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(33);
    Choose(f, 33, "Crédito em Conta Corrente");
    // The two messages are the own-bank one and the observation one. The last choice adds none,
    // because the bank was already 33 when it was made.
    EXPECT_EQ(ui->Messages().size(), 2u);
}

// A bank typed on the slip page and then replaced by the own-bank credit is saved as the form shows it, and
// the slip page names it.
TEST_F(LaunchFormsTest, TheOwnBankCreditSavesTheBankTheFormShows) {
    // The bank rows must exist before the form opens, since both the label and the expected names
    // are looked up from them.
    hostdb::FillDemoBancos(Db());
    auto nome = [this](int banco) {
        return Value("SELECT NOME FROM DURNA_FIN.BANCO WHERE CODIGO_BANCO = :B", {{"B", banco}}).AsString();
    };
    auto* f = Nova(33, "30");
    auto& banco = *static_cast<vcl::TDBEdit*>(f->FindComponent("dbtCodBancoFornSantander"));
    auto& rotulo = *static_cast<vcl::TLabel*>(f->FindComponent("lblBancoFornSantander"));
    vcl::Input::Type(banco, "341");
    // Moving the focus makes the bank edit lose it, and the label is checked only after that.
    vcl::Input::Focus(*f->DBEdit2);
    EXPECT_EQ(rotulo.Caption(), nome(341));
    // The typed 341 is not Santander, so the choice still warns, and then replaces 341 with 33 in
    // both the column and the label.
    ui->ExpectMessage("possua uma conta no Banco Santander");
    Choose(f, 33, "Crédito em Conta Corrente");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Campo(f, "CODIGO_BANCO_FORNECEDOR"), "33");
    EXPECT_EQ(rotulo.Caption(), nome(33));
    vcl::Input::Click(*f->B_Grava);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Reads the saved row back from the database, so a form that shows 33 but stores 341 would
    // fail here.
    EXPECT_EQ(Value("SELECT CODIGO_BANCO_FORNECEDOR FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE"
                    " WHERE ID_TITULO_PAGAR_MODALIDADE = 90")
                  .AsString(),
              "33");
}

} // namespace

namespace {

// Uses the combos directly instead of Choose. Bank 237 is opened without a layout here, unlike the
// "CNAB 240" forms of the other tests.
TEST_F(LaunchFormsTest, PagForAndHsbcItemsChooseTheirSubPageAndEdits) {
    auto* f = Nova(237, "");
    vcl::Input::Choose(*f->DBComboBox1, "TED CIP");
    EXPECT_EQ(Campo(f, "MODALIDADE_PAGAMENTO"), "07");
    EXPECT_EQ(Campo(f, "CAMPO_LIVRE"), "C");
    auto* pages = static_cast<vcl::TPageControl*>(f->FindComponent("PageControl2"));
    EXPECT_EQ(pages->ActivePage()->Name(), "TabSheet_doc");
    // The sub-page takes the chosen item's text as its caption.
    EXPECT_EQ(pages->ActivePage()->Caption(), "TED CIP");
    EXPECT_TRUE(static_cast<vcl::TDBEdit*>(f->FindComponent("DBEdit1"))->ReadOnly());
    // "D (Mesma Titularidade)" shows the second purpose group only.
    auto* tipo = static_cast<vcl::TDBRadioGroup*>(f->FindComponent("AdrockRadioGroup2"));
    f->MainTable->FieldByName("CAMPO_LIVRE")->SetAsString("D");
    // Setting the field from code is not a click, so the handler is called directly to refresh the
    // groups.
    tipo->OnClick(tipo);
    EXPECT_FALSE(static_cast<vcl::TControl*>(f->FindComponent("AdrockRadioGroup3"))->Visible());
    EXPECT_TRUE(static_cast<vcl::TControl*>(f->FindComponent("AdrockRadioGroup4"))->Visible());
    // Leaving the balance time keeps "D" and turns anything else into "C".
    auto* hora = static_cast<vcl::TWinControl*>(f->FindComponent("AdrockDBDateTimeEdit4"));
    hora->OnExit(hora);
    EXPECT_EQ(Campo(f, "CAMPO_LIVRE"), "D");
    f->MainTable->FieldByName("CAMPO_LIVRE")->SetAsString("X");
    hora->OnExit(hora);
    EXPECT_EQ(Campo(f, "CAMPO_LIVRE"), "C");
    vcl::Input::Choose(*f->DBComboBox1, "Rastreamento de Titulo (DDA)");
    EXPECT_TRUE(static_cast<vcl::TControl*>(f->FindComponent("Panel14"))->Visible()); // the supplier's 341
    f->MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(237);
    // The same item is chosen again so that the panel is decided anew with bank 237 in the record:
    // shown for 341, hidden for 237.
    vcl::Input::Choose(*f->DBComboBox1, "Rastreamento de Titulo (DDA)");
    EXPECT_FALSE(static_cast<vcl::TControl*>(f->FindComponent("Panel14"))->Visible());
    Fecha(f);

    // A supplier without a bank of his own, so that leaving the paying bank fills in no receiver's bank.
    Db().Execute("UPDATE DURNA_MAT.FORNECEDOR SET CODIGO_BANCO = NULL WHERE CODIGO_FORNECEDOR = 7");
    f = Nova(399, "");
    // Starting from a null bank shows that the 399 below comes from the choice itself.
    f->MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(rtl::Null);
    vcl::Input::Choose(*f->DBComboBox2, "Liquidação de Títulos em Carteira de Cobrança no HSBC");
    EXPECT_EQ(Campo(f, "MODALIDADE_PAGAMENTO"), "30");
    EXPECT_EQ(Campo(f, "CODIGO_BANCO_FORNECEDOR"), "399");
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC"), "1");
    EXPECT_EQ(static_cast<vcl::TPageControl*>(f->FindComponent("PageControl3"))->ActivePage()->Name(),
              "TabSheet2");
    vcl::Input::Choose(*f->DBComboBox2, "Liquidação de Títulos em Carteira em outros Bancos");
    // The choice for other banks clears the 399 that the previous item wrote.
    EXPECT_EQ(Campo(f, "CODIGO_BANCO_FORNECEDOR"), "");
    vcl::Input::Choose(*f->DBComboBox2, "Arrecadação de Tributos Federais");
    // The purpose moves from 1 to 95, so the tax item replaces the value written by the first
    // choice.
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC"), "95");
    EXPECT_TRUE(static_cast<vcl::TDBEdit*>(f->FindComponent("DBEdit7"))->ReadOnly());
    EXPECT_TRUE(static_cast<vcl::TControl*>(f->FindComponent("DBEdit11"))->Visible());
}

} // namespace
