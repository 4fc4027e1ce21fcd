// The slip sub-page of every bank page and the bills sub-pages of the payment-instruction form, on the
// demo's bar-code types: a slip's bar code and typed line cut into the record by the layout, the
// slip-field grid, the checks of a typed code, and the decoding of a utility bill's code and blocks.
#include <gtest/gtest.h>

#include <string>

#include "frame/U_Funcoes.h"
#include "hostdb/DemoBancos.h"
#include "payables/instructions/SlipPages.h"
#include "platform/vcl/DBCGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/payables/instructions/InstructionFixture.h"

using rtl::Variant;

namespace {

// The tests take their pages from the SlipPage and ContribPage tables, whose entries name the
// components of each bank, and call the event handlers directly instead of moving the focus. Enter
// and OnExit are therefore separate steps, which lets a test tell what is cut on the key from what
// is cut on leaving the edit.
class SlipPagesTest : public InstructionFixture {
protected:
    void SetUp() override {
        InstructionFixture::SetUp();
        // The demo's bar-code types and layouts have to be in the database before a page is
        // opened, since Pagina looks up the bank's default type among them.
        hostdb::FillDemoBancos(Db());
    }
    TF_Titulo_Pagar_Detalhe_Modalidade* Pagina(const SlipPage& p, const char* modalidade) {
        // The layout name is passed for entries whose Cnab240 is exactly 1; the others open with
        // an empty one. The bank's default bar-code type is then written straight into the record,
        // because the layout that cuts a code is chosen by that type.
        auto* f = Nova(p.Banco, modalidade, p.Cnab240 == 1 ? "CNAB 240" : "");
        f->MainTable->FieldByName("ID_TIPO_CODBAR")
            ->SetValue(Value(Db(),
                             "SELECT ID_TIPO_CODBAR FROM DURNA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :B AND "
                             "CODIGO_BARRA_PADRAO = 1",
                             {{"B", p.Banco}}));
        return f;
    }
    // A name that is missing or belongs to another class is reported together with the name and
    // comes back as null.
    template <class T> T* C(TF_Titulo_Pagar_Detalhe_Modalidade* f, const std::string& nome) {
        auto* c = dynamic_cast<T*>(f->FindComponent(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    static void Enter(vcl::TCustomEdit* e) {
        // The handler takes the key as a variable, so a named one is needed here and not the
        // constant.
        vcl::WORD key = vcl::VK_RETURN;
        e->OnKeyDown(e, key, {});
    }
    static std::string Campo(TF_Titulo_Pagar_Detalhe_Modalidade* f, const char* c) {
        return f->MainTable->FieldByName(c)->AsString();
    }
    void EsperaPedacos(TF_Titulo_Pagar_Detalhe_Modalidade* f, const std::string& pagina) {
        // The pieces come from one 44-digit code: 001 bank, 9 currency, 3 check digit, 3737
        // due-date factor, 0000000100 value and the 25 digits of the free field. The bank is read
        // back as "1" without its zeros, and the value, written in cents, as 1.0.
        EXPECT_EQ(Campo(f, "CODIGO_BANCO_FORNECEDOR"), "1") << pagina;
        EXPECT_EQ(Campo(f, "MOEDA"), "9") << pagina;
        EXPECT_EQ(Campo(f, "DIGITO_CODIGO_BARRA"), "3") << pagina;
        EXPECT_EQ(Campo(f, "FATOR_VENCIMENTO"), "3737") << pagina;
        EXPECT_DOUBLE_EQ(f->MainTable->FieldByName("VALOR_DOCUMENTO")->AsFloat(), 1.0) << pagina;
        EXPECT_EQ(Campo(f, "CAMPO_LIVRE"), "0500940144816060680935031") << pagina;
    }
};

TEST_F(SlipPagesTest, EachBankPageCutsADemoSlipsBarCodeAndTypedLineIntoTheRecord) {
    // One run over the table covers each slip page, so an entry added to it is tested without
    // further code, provided its bank accepts the modality chosen here. Banks 422 and 745 have
    // their own slip codes and the rest use "31".
    for (const SlipPage& p : PaginasBoleto()) {
        const char* modalidade = p.Banco == 422 ? "COB" : p.Banco == 745 ? "081" : "31";
        auto* f = Pagina(p, modalidade);
        auto* codigo = C<vcl::TCustomEdit>(f, p.Codigo);
        auto* leiaute = C<vcl::TCustomRadioGroup>(f, p.Leiaute);
        // The bar code is cut on Enter only.
        codigo->Text = kCodigoBarra;
        // Leaving the edit with a bar code in it must not cut anything: the free field is still
        // null until Enter is sent.
        codigo->OnExit(codigo);
        EXPECT_TRUE(f->MainTable->FieldByName("CAMPO_LIVRE")->IsNull()) << p.SubPagina;
        Enter(codigo);
        EsperaPedacos(f, p.SubPagina);
        // The slip-field grid lists the layout's fields with the record's values.
        auto* grade = dynamic_cast<vcl::TDBCtrlGrid*>(C<vcl::TControl>(f, p.ValorGrade)->Parent());
        // The table names the value control inside the grid and not the grid itself, so the grid
        // is reached as that control's parent.
        ASSERT_NE(grade, nullptr) << p.SubPagina;
        // Six rows, one for each of the pieces that EsperaPedacos checks.
        ASSERT_EQ(grade->RecordCount(), 6) << p.SubPagina;
        bool livre = false;
        // The rows are searched and not indexed, so the test does not depend on the order in which
        // the layout lists its fields.
        for (int r = 0; r < grade->RecordCount(); ++r)
            livre |= grade->CellText(r, 0) == "Campo Livre" &&
                     grade->CellText(r, 1) == "0500940144816060680935031";
        EXPECT_TRUE(livre) << p.SubPagina;
        if (p.GuardaCodigo) {
            EXPECT_EQ(Campo(f, "CODIGO_BARRA_BOLETO"), kCodigoBarra) << p.SubPagina;
        }

        // The typed line is cut as the edit is left; a second cut clears its layout's columns first.
        f->MainTable->FieldByName("CAMPO_LIVRE")->SetValue(Variant("X"));
        // The free field holds "X" at this point, so finding the right digits afterwards proves
        // that the second cut wrote the column again. The handler is called after the index is
        // set, as the click would do.
        leiaute->ItemIndex = 1;
        leiaute->OnClick(leiaute);
        EXPECT_EQ(C<vcl::TLabel>(f, p.RotuloCodigo)->Caption(), "Linha Digitável") << p.SubPagina;
        codigo->Text = kLinhaDigitavel;
        codigo->OnExit(codigo);
        EsperaPedacos(f, p.SubPagina);
        // The two flags differ in when the bar code is stored. GuardaCodigo pages keep it after
        // either kind of entry, and the typed line as well; for CodigoNaSaida pages it is expected
        // here, where leaving the edit has turned the typed line into the 44-digit code.
        if (p.GuardaCodigo || p.CodigoNaSaida) {
            EXPECT_EQ(Campo(f, "CODIGO_BARRA_BOLETO"), kCodigoBarra) << p.SubPagina;
        }
        if (p.GuardaCodigo) {
            EXPECT_EQ(Campo(f, "LINHA_DIGITAVEL_BOLETO"), kLinhaDigitavel) << p.SubPagina;
        }
        f->MainTable->Cancel();
        f->Close();
        vcl::Application->DestroyForms();
    }
    // Checked once after the loop: a valid slip must go through each page in both forms without a
    // message.
    EXPECT_TRUE(ui->Messages().empty());
}

TEST_F(SlipPagesTest, AGridEditGoesIntoItsColumnAndKeysAreNeverWritten) {
    auto* f = Pagina(PaginasBoleto().front(), "31");
    auto* codigo = C<vcl::TCustomEdit>(f, "edtCodBarBB");
    codigo->Text = kCodigoBarra;
    Enter(codigo);
    // The grid's query has a row per layout field, so the row is found by its column name. The
    // edit stays in that query until SetaValorCampoBoleto carries it to the record, where the
    // currency goes from the 9 of the slip to 5.
    ASSERT_TRUE(f->Q_Grid->Locate("NOME_CAMPO", Variant("MOEDA"), {}));
    f->Q_Grid->Edit();
    f->Q_Grid->FieldByName("VALOR_CAMPO")->SetAsString("5");
    f->SetaValorCampoBoleto(false);
    EXPECT_EQ(Campo(f, "MOEDA"), "5");

    // A layout row naming a key is neither cut nor shown.
    Db().Execute(
        "INSERT INTO DURNA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, "
        "TIPO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO) VALUES (DURNA_FIN.SQ_CONFIG_BOLETO.NEXTVAL,"
        " :T, 1, 0, 99, 'ID_TITULO_PAGAR_MODALIDADE', 'Chave', 1, 2)",
        {{"T", f->MainTable->FieldByName("ID_TIPO_CODBAR")->Value()}});
    // The code is cut again with the extra layout row in place. That row asks for two characters
    // of the code to go into the record's key, so a key still reading 90 shows that the row was
    // passed over.
    Enter(codigo);
    EXPECT_EQ(Campo(f, "ID_TITULO_PAGAR_MODALIDADE"), "90");
    EXPECT_FALSE(f->Q_Grid->Locate("NOME_CAMPO", Variant("ID_TITULO_PAGAR_MODALIDADE"), {}));
}

TEST_F(SlipPagesTest, ATypedCodeIsCheckedByItsPagesModalitiesAndBankBeforeItIsCut) {
    auto* f = Pagina(PaginasBoleto().front(), "31");
    auto* codigo = C<vcl::TCustomEdit>(f, "edtCodBarBB");
    std::string errado = kCodigoBarra;
    // Index 4 is the slip's general check digit, 3 in the demo code. Changing it alone leaves a
    // code of the right length that fails on the digit.
    errado[4] = '4';
    codigo->Text = errado;
    ui->ExpectMessage("Dígito verificador do Código de Barras não confere!");
    EXPECT_THROW(codigo->OnExit(codigo), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // A code too short for the layout says both lengths and writes nothing.
    f->MainTable->FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("41");
    // The modality is now "41", and the code stops after the value: 3 + 1 + 1 + 4 + 10 = 19
    // digits, without the 25 of the free field. The layout reaches position 44, hence the two
    // numbers in the message.
    codigo->Text = "0019337370000000100";
    ui->ExpectMessage("vão até a posição 44 e o código de barras informado possui apenas 19 posições.");
    EXPECT_THROW(Enter(codigo), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The short code does begin with a complete bank, 001, so the 341 still in the column shows
    // that the lengths are compared before the first piece is written.
    EXPECT_EQ(Campo(f, "CODIGO_BANCO_FORNECEDOR"), "341");
    f->MainTable->Cancel();
    f->Close();
    vcl::Application->DestroyForms();

    // Banrisul asks for the receiver's bank before any check of the code.
    const SlipPage& banrisul = *std::find_if(PaginasBoleto().begin(), PaginasBoleto().end(),
                                             [](const SlipPage& p) { return p.Banco == 41; });
    f = Pagina(banrisul, "31");
    f->MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(rtl::Null);
    codigo = C<vcl::TCustomEdit>(f, banrisul.Codigo);
    // The code with the wrong digit is used on purpose: two things are now amiss, and the message
    // that appears tells which check comes first.
    codigo->Text = errado;
    ui->ExpectMessage("Informe o banco do fornecedor/pagamento para continuar!");
    EXPECT_THROW(codigo->OnExit(codigo), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // With the edit empty there is nothing to check, so it can be left without a message although
    // the receiver's bank is still null.
    codigo->Text = "";
    codigo->OnExit(codigo);
}

TEST_F(SlipPagesTest, TheTypeLabelShowsOnlyATypeOfTheSlipsBank) {
    const SlipPage& itau = *std::find_if(PaginasBoleto().begin(), PaginasBoleto().end(),
                                         [](const SlipPage& p) { return p.Banco == 341; });
    auto* f = Pagina(itau, "31");
    auto* tipo = C<vcl::TWinControl>(f, itau.Tipo);
    // The record's bank is 341, the same as that of the type, so the description appears. Once the
    // bank becomes 1 the type no longer belongs to it and the label is emptied, but the type stays
    // in the record and the grid keeps its six rows.
    tipo->OnExit(tipo);
    EXPECT_EQ(C<vcl::TLabel>(f, itau.RotuloTipo)->Caption(), "Boleto Padrão FEBRABAN");
    f->MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(1);
    tipo->OnExit(tipo);
    EXPECT_EQ(C<vcl::TLabel>(f, itau.RotuloTipo)->Caption(), "");
    EXPECT_EQ(f->Q_Grid->RecordCount(), 6);
}

// A utility bill code: value 123.45, due date 10/04/2026 at 20-27, with its general digit.
std::string ContaDeConsumo(char identificador, bool dataValida = true) {
    // Everything but the general digit: 2 + 1 + 11 + 4 + 8 + 17 = 43 characters. The value is in
    // cents, so 00000012345 is 123.45. The invalid variant of the date, 20261310, has a month 13.
    std::string sem = std::string("81") + identificador + "00000012345" + "1234" +
                      (dataValida ? "20260410" : "20261310") + "00000000000000001";
    // The third character selects the modulus of the general digit: 10 for '6' and '7', 11 for the
    // others. The digit is computed over the 43 characters and then put in at index 3, which moves
    // the date to positions 20-27 of the finished 44.
    const int modulo = identificador == '6' || identificador == '7' ? 10 : 11;
    return sem.substr(0, 3) + std::to_string(DigitoModulo10ou11(sem, modulo)) + sem.substr(3);
}

TEST_F(SlipPagesTest, ABillsBarCodeFillsBlocksValueAndDueDateAndBlocksMakeTheBarCode) {
    const ContribPage& santander = PaginasContasTributos().front();
    auto* f = Nova(33, "11");
    f->TituloPagar->Edit();
    auto* codigo = C<vcl::TCustomEdit>(f, santander.Codigo);
    const std::string conta = ContaDeConsumo('6');
    f->MainTable->FieldByName("CODIGO_BARRA_BOLETO")->SetAsString(conta);
    // Leaving the edit decodes the code held in the record, so the column is filled first.
    codigo->OnExit(codigo);
    EXPECT_DOUBLE_EQ(f->MainTable->FieldByName("VALOR")->AsFloat(), 123.45);
    EXPECT_DOUBLE_EQ(f->MainTable->FieldByName("VALOR_DOCUMENTO")->AsFloat(), 123.45);
    EXPECT_EQ(f->MainTable->FieldByName("DATA_VENCIMENTO_BOLETO")->DisplayText(), "10/04/2026");
    const std::string linha = Campo(f, "LINHA_DIGITAVEL_BOLETO");
    // The 44 digits are split into four blocks of 11, and each gains a check digit of its own: 4 x
    // 12 = 48.
    ASSERT_EQ(linha.size(), 48u);
    EXPECT_EQ(Campo(f, "LINHA_DIGITAVEL_BLOCO1"), linha.substr(0, 12));
    // The due date was read from the code, so it may no longer be changed by hand.
    EXPECT_TRUE(C<vcl::TCustomEdit>(f, santander.Vencimento)->ReadOnly());
    auto* grupo = C<vcl::TCustomRadioGroup>(f, santander.Leiaute);
    // The radio group swaps which side is typed: with index 1 the bar code becomes read-only and
    // the blocks open for typing.
    grupo->ItemIndex = 1;
    grupo->OnClick(grupo);
    EXPECT_TRUE(codigo->ReadOnly());
    EXPECT_FALSE(C<vcl::TCustomEdit>(f, santander.Blocos[2])->ReadOnly());

    // Block mode: four valid blocks give the bar code back; a wrong general digit writes nothing.
    f->MainTable->FieldByName("CODIGO_BARRA_BOLETO")->SetValue(rtl::Null);
    auto* bloco4 = C<vcl::TCustomEdit>(f, santander.Blocos[3]);
    // The bar code was set to null just before, so its return can come only from the blocks, which
    // still hold what the first decoding wrote. Leaving the fourth block puts them together.
    bloco4->OnExit(bloco4);
    EXPECT_EQ(Campo(f, "CODIGO_BARRA_BOLETO"), conta);

    std::string errado = conta;
    // Only the general digit is altered. The loop below gives each block a correct modulo 10 digit
    // over its 11 characters, so the blocks pass one by one and the fault shows when the whole
    // code is checked.
    errado[3] = errado[3] == '0' ? '1' : '0';
    for (int i = 0; i < 4; ++i) {
        const std::string b = errado.substr(static_cast<size_t>(i) * 11, 11);
        f->MainTable->FieldByName("LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1))
            ->SetAsString(b + std::to_string(DigitoModulo10ou11(b, 10)));
    }
    // The valid code is put back first, so that finding it unchanged after the abort proves that
    // the refused blocks wrote nothing over it.
    f->MainTable->FieldByName("CODIGO_BARRA_BOLETO")->SetAsString(conta);
    ui->ExpectMessage("Atenção! Dígito Verificador não confere!");
    EXPECT_THROW(bloco4->OnExit(bloco4), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Campo(f, "CODIGO_BARRA_BOLETO"), conta);

    // Block 2 left while block 1 is short.
    f->MainTable->FieldByName("LINHA_DIGITAVEL_BLOCO1")->SetAsString("123");
    auto* bloco2 = C<vcl::TCustomEdit>(f, santander.Blocos[1]);
    // Block 1 now has 3 characters in place of 12, and leaving block 2 is enough to have that
    // noticed.
    ui->ExpectMessage("O Bloco 1 deve ser preenchido antes");
    EXPECT_THROW(bloco2->OnExit(bloco2), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(SlipPagesTest, ABillsCodeWithoutAValidDateKeepsTheDueDateEditable) {
    auto* f = Nova(237, "11", "CNAB 240");
    // Taken by position, so this relies on Bradesco's entry staying third in the table.
    const ContribPage& bradesco = PaginasContasTributos()[2];
    auto* codigo = C<vcl::TCustomEdit>(f, bradesco.Codigo);
    f->MainTable->FieldByName("DATA_VENCIMENTO_BOLETO")
        ->SetValue(Variant::DateTime(rtl::EncodeDate(2026, 5, 1)));
    // The date part reads 20261310, which is no date. The 1 May written beforehand must survive
    // and its edit stay open, while the value is still taken from the same code.
    f->MainTable->FieldByName("CODIGO_BARRA_BOLETO")->SetAsString(ContaDeConsumo('8', false));
    codigo->OnExit(codigo);
    EXPECT_EQ(f->MainTable->FieldByName("DATA_VENCIMENTO_BOLETO")->DisplayText(), "01/05/2026");
    EXPECT_FALSE(C<vcl::TCustomEdit>(f, bradesco.Vencimento)->ReadOnly());
    EXPECT_DOUBLE_EQ(f->MainTable->FieldByName("VALOR")->AsFloat(), 123.45);
    // Unlike the Santander page, which fills both value columns, this one leaves VALOR_DOCUMENTO
    // null.
    EXPECT_TRUE(f->MainTable->FieldByName("VALOR_DOCUMENTO")->IsNull());
}

} // namespace
