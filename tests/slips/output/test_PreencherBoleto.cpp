// Filling the forms from a title, read back box by box: the bank header, code box and caption, the
// instruction sentences and their order, the box rules, the typed line and the PIX QR code.
#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "slips/output/U_BoletosDemo.h"
#include "slips/output/U_PreencherBoleto.h"
#include "slips/output/U_SaidaBoleto.h"

namespace {

// Fills print forms from demo titles and reads the boxes back. Most tests build a title with
// BoletoDemo, change a few fields, let preenchido choose and fill a form, and look at boxes
// through txt or Caixa; the sentence tests also ask LinhasInstrucao directly, which needs no form.
// A changed title has to be filled again, as each form shows the title as it was when filled. The
// fixture holds the clock still around each test, so printed dates can be compared as fixed texts.
class PreencherBoletoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Noon on 5 January 2026: the whole part of the value is the day and 0.5 is half a day.
        rtl::SetClock([] { return rtl::EncodeDate(2026, 1, 5) + 0.5; });
    }
    // Takes the fixed clock away again, so that tests run later in the same program do not inherit
    // it.
    void TearDown() override { rtl::SetClock({}); }
};

// The caller owns the form. Assigning a new result to the same variable destroys the earlier form,
// so no reference to its boxes may be kept across a refill.
std::unique_ptr<TFormularioBoleto> preenchido(TgbTitulo& t) {
    return FormularioPreenchido(t);
}

// Takes the box name without its part suffix; for the compensation form "txtNomeBanco" finds
// txtNomeBanco3. The reference points into the form, so a call on a temporary form is good only
// within that one expression.
const std::string& txt(const TFormularioBoleto& f, TParteBoleto p, const std::string& base) {
    return f.Caixa(p, base).Text;
}

TEST_F(PreencherBoletoTest, EmptyOrZeroTitleNumberRaisesBeforeFilling) {
    for (const std::string nn : {"", "0", "000"}) {
        auto t = BoletoDemo("341");
        t->NossoNumero = nn;
        // Built here and not through preenchido, so the form can still be examined after the
        // exception.
        TFormularioBoleto f(TFormaBoleto::Boleto);
        try {
            PreencherBoleto(*t, f);
            FAIL() << nn;
        } catch (const rtl::Exception& e) {
            // The message quotes the number as stored: "000" appears as (000), a blank one as ().
            EXPECT_EQ(e.Message, "Nosso Número em branco ou Inválido (" + nn + ")!");
        }
        // The box is still empty, so the number is checked before this text is written.
        EXPECT_EQ(txt(f, pbRecibo, "txtNumeroDocumento"), "");
    }
    auto t = BoletoDemo("341");
    // Neither blank nor zero, so it fails as a conversion, with another exception type than the
    // loop above.
    t->NossoNumero = "12X";
    EXPECT_THROW(FormularioPreenchido(*t), rtl::EConvertError);
}

TEST_F(PreencherBoletoTest, StandardSentencesInOrder) {
    auto t = BoletoDemo("341");
    t->Instrucoes()->Clear();
    t->Instrucoes()->Add("Linha própria");
    t->DataProtesto = rtl::EncodeDate(2026, 3, 10);
    t->ValorAbatimento = 15.0;
    // The due date serves as the last day of the abatement sentence, which has no date field of
    // its own here.
    t->DataVencimento = rtl::EncodeDate(2026, 2, 28);
    t->ValorMoraJuros = 0.5;
    t->DataMoraJuros = rtl::EncodeDate(2026, 3, 1);
    const std::vector<std::string> esperado = {
        "Protestar em 10/03/2026", "Conceder abatimento de R$ 15,00 para pagamento até 28/02/2026",
        "Cobrar juros de R$ 0,50 por dia de atraso para pagamento a partir de 01/03/2026", "Linha própria"};
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::Boleto), esperado);
    // The filled boxes must show the same list that LinhasInstrucao returns, in both parts that
    // are read.
    auto f = preenchido(*t);
    for (auto p : {pbRecibo, pbCompensacao})
        EXPECT_EQ(f->Caixa(p, "txtInstrucoes").Lines, esperado);
    // Bank 329 puts its own lines first on the general form only.
    t->Cedente->ContaBancaria->Banco->SetCodigo("329");
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::Boleto).front(), "Linha própria");
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::Boleto104).back(), "Linha própria");
    // Without the standard sentences only the title's own lines.
    t->GeraObsevacaoPadraoVariaveis = 0;
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::Boleto), std::vector<std::string>{"Linha própria"});
}

TEST_F(PreencherBoletoTest, DiscountAndAbatementDates) {
    auto t = BoletoDemo("341");
    t->Instrucoes()->Clear();
    // With no interest and no lines of its own, the title is left with the discount sentence
    // alone.
    t->ValorMoraJuros = 0.0;
    t->ValorDesconto = 10.0;
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::Boleto),
              std::vector<std::string>{"Conceder desconto de R$ 10,00"});
    // The date adds the closing words "para pagamento até"; without it the sentence ends at the
    // amount.
    t->DataDesconto = rtl::EncodeDate(2026, 1, 10);
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::Boleto),
              std::vector<std::string>{"Conceder desconto de R$ 10,00 para pagamento até 10/01/2026"});
}

TEST_F(PreencherBoletoTest, Correspondent320Lines) {
    auto t = BoletoDemo("237");
    t->Instrucoes()->Clear();
    // Standard sentences are off, so the counts below are those of the correspondent's lines:
    // three on the general form, none on the 021 form, two on the form without registration.
    t->GeraObsevacaoPadraoVariaveis = 0;
    t->Cedente->ContaBancaria->BancoCorrespondente = "320";
    t->Cedente->Endereco->Rua = "Rua A";
    t->Cedente->Endereco->Numero = "1";
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::Boleto).size(), 3u);
    // The beneficiary's name stands here in its stored case, while the name box prints it in
    // capitals.
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::Boleto)[0],
              "Titulo cedido fiduciariamente, não pagar diretamente a Comércio de Grãos Exemplo Ltda");
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::Boleto021).size(), 0u);
    EXPECT_EQ(LinhasInstrucao(*t, TFormaBoleto::BoletoSemRegistro).size(), 2u);
}

TEST_F(PreencherBoletoTest, ValuesColumnAndPayer) {
    auto t = BoletoDemo("341");
    auto f = preenchido(*t);
    // These amounts come out as blank boxes, not as "0,00"; further down ValorCobrado = 5.0 prints
    // "5,00".
    for (auto base : {"txtValorCobrado", "txtValorDescontoAbatimento", "txtValorMoraMultaB",
                      "txtValorDescontoAbatimentoB", "txtValorMoraMulta"})
        EXPECT_EQ(txt(*f, pbCompensacao, base), "") << base;
    EXPECT_EQ(txt(*f, pbCompensacao, "txtValorDocumento"), "1.235,56");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtDataVencimento"), "15/01/2026");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtDataProcessamento"), "05/01/2026");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtSacadoCPFCGC"), "CPF: 123.456.789-09");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtSacadoNome"), "JOSÉ DA SILVA EXEMPLO");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtSacadoCEPBairroCidadeEstado"),
              "86010-000    JARDIM    LONDRINA    PR");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtAceite"), "N");
    EXPECT_EQ(txt(*f, pbCompensacao, "lblSacadoAvalista"), "");
    t->ValorCobrado = 5.0;
    // With this type the payer's number is printed as stored, without a CPF or CNPJ label and
    // without punctuation.
    t->Sacado->TipoInscricao = tiOutro;
    t->Sacado->NumeroCPFCGC = "X-123";
    t->SacadoAvalista->Nome = "Avalista Pessoa";
    // The type says a natural person, yet the fourteen digits are expected as a CNPJ: the label
    // follows the number, not the type.
    t->SacadoAvalista->TipoInscricao = tiPessoaFisica;
    t->SacadoAvalista->NumeroCPFCGC = "11222333000181";
    f = preenchido(*t);
    EXPECT_EQ(txt(*f, pbCompensacao, "txtValorCobrado"), "5,00");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtSacadoCPFCGC"), "X-123");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtSacadoAvalistaNome"), "AVALISTA PESSOA");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtSacadoAvalistaCPFCGC"), "CNPJ: 11.222.333/0001-81");
    // The registration part has no such box. AchaCaixa answers nullptr for that, where Box on a
    // part raises an exception.
    EXPECT_EQ(f->AchaCaixa(pbRegistro, "txtSacadoAvalistaNome"), nullptr);
}

TEST_F(PreencherBoletoTest, BeneficiaryAddressMovesTheName) {
    auto t = BoletoDemo("341");
    auto f = preenchido(*t);
    EXPECT_TRUE(f->Caixa(pbRecibo, "txtEnderecoCedente").Visible);
    EXPECT_EQ(f->Caixa(pbRecibo, "txtNomeCedente").Left, 48);
    EXPECT_EQ(f->Caixa(pbCompensacao, "txtNomeCedente").Top, 63);
    // Without an address its line is hidden and the name takes the free room: in the receipt Left
    // goes from 48 to 8 and Top becomes 71.
    t->Cedente->EnderecoCedente.clear();
    f = preenchido(*t);
    EXPECT_FALSE(f->Caixa(pbRecibo, "txtEnderecoCedente").Visible);
    EXPECT_EQ(f->Caixa(pbRecibo, "txtNomeCedente").Left, 8);
    EXPECT_EQ(f->Caixa(pbRecibo, "txtNomeCedente").Top, 71);
}

// The beneficiary's address line in each part: bank 104 keeps it as the general form does; bank 021's
// compensation form always hides it and puts the name at top 72, left 8, its other parts as the general form.
TEST_F(PreencherBoletoTest, BeneficiaryAddressByForm) {
    // One row per bank and part, since the name's top differs by part even on the same form: 61,
    // 59 and 63.
    struct Caso {
        const char* banco;
        TParteBoleto parte;
        bool endereco;
        double nomeTop, nomeLeft;
    } casos[] = {
        {"341", pbRecibo, true, 61, 48},      {"341", pbRegistro, true, 59, 48},
        {"341", pbCompensacao, true, 63, 48}, {"104", pbRecibo, true, 61, 48},
        {"104", pbRegistro, true, 59, 48},    {"104", pbCompensacao, true, 63, 48},
        {"021", pbRecibo, true, 61, 48},      {"021", pbRegistro, true, 59, 48},
        {"021", pbCompensacao, false, 72, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " part " + std::to_string(c.parte));
        auto t = BoletoDemo(c.banco);
        // Guards the table: with an empty address on the demo title, the rows that expect a
        // visible line would test nothing useful.
        ASSERT_FALSE(t->Cedente->EnderecoCedente.empty());
        // The registration part is off by default, and three rows read its boxes.
        t->ImprimeFichaRegistro = tSim;
        auto f = preenchido(*t);
        const auto& endereco = f->Caixa(c.parte, "txtEnderecoCedente");
        EXPECT_EQ(endereco.Visible, c.endereco);
        // A hidden line must also be empty, not merely invisible.
        EXPECT_EQ(endereco.Text, c.endereco ? t->Cedente->EnderecoCedente : "");
        EXPECT_EQ(f->Caixa(c.parte, "txtNomeCedente").Top, c.nomeTop);
        EXPECT_EQ(f->Caixa(c.parte, "txtNomeCedente").Left, c.nomeLeft);
    }
}

TEST_F(PreencherBoletoTest, TypedLineInThePayersReceipt) {
    auto t = BoletoDemo("341");
    const std::string linha = t->CodigoBarra()->LinhaDigitavel();
    auto f = preenchido(*t);
    // By default the receipt shows its caption and hides the typed line; the compensation form
    // carries the line either way.
    EXPECT_FALSE(f->Caixa(pbRecibo, "txtLinhaDigitavel").Visible);
    EXPECT_TRUE(f->Caixa(pbRecibo, "lblReciboSacado").Visible);
    EXPECT_EQ(f->Parte(pbCompensacao).Box("txtLinhaDigitavel3").Text, linha);
    // The setting is a text, not a number. It swaps the two: the typed line appears and
    // lblReciboSacado goes.
    t->Cedente->LinhaDigitavelRecibPagador = "1";
    f = preenchido(*t);
    EXPECT_TRUE(f->Caixa(pbRecibo, "txtLinhaDigitavel").Visible);
    EXPECT_EQ(txt(*f, pbRecibo, "txtLinhaDigitavel"), linha);
    EXPECT_EQ(txt(*f, pbRecibo, "lblReciboPagador"), "Recibo Pagador");
    EXPECT_FALSE(f->Caixa(pbRecibo, "lblReciboSacado").Visible);
    // The last box in the list lies in front of the others, so the line is not covered by them.
    EXPECT_EQ(f->Parte(pbRecibo).Boxes.back().Name, "txtLinhaDigitavel");
}

TEST_F(PreencherBoletoTest, PixQrCodeNarrowsTheInstructions) {
    auto t = BoletoDemo("341");
    // Asking for the code is not enough: while QrCode has no text the picture stays hidden and the
    // instructions keep their full width of 502.
    t->EmissaoQrCode->Gerar = 1;
    auto f = preenchido(*t);
    EXPECT_FALSE(f->Caixa(pbRecibo, "ImgQRCode").Visible);
    EXPECT_EQ(f->Caixa(pbRecibo, "txtInstrucoes").Width, 502);
    t->QRCodePix()->QrCode = "00020101021226830014br.gov.bcb.pix2561exemplo.pix/qr/v2/cobv/1234";
    f = preenchido(*t);
    for (auto p : {pbRecibo, pbRegistro, pbCompensacao}) {
        if (p == pbRegistro)
            continue; // off by default
        EXPECT_TRUE(f->Caixa(p, "ImgQRCode").Visible);
        // The box holds the payload text itself, unchanged.
        EXPECT_EQ(f->Caixa(p, "ImgQRCode").Text, t->QRCodePix()->QrCode);
        // The memo gives up 134 units, from 502 to 368, and its type drops to 6 points.
        EXPECT_EQ(f->Caixa(p, "txtInstrucoes").Width, 368);
        EXPECT_EQ(f->Caixa(p, "txtInstrucoes").Font.Size, 6);
    }
}

// The delivery slip has its own code column because it can differ: 094 shows 094-1 on the
// compensation form and 094-9 on the slip.
struct Cabecalho {
    std::string banco, corr;
    std::string codigo, codigoEntrega, nome, legenda;
    const char* logo; // visible picture of the compensation form, or nullptr
};

TEST_F(PreencherBoletoTest, BankHeaderCodeAndCaption) {
    // Start of the long caption, to which a row adds the bank's name and the bracket. Where the
    // name box is empty the bracket follows the space directly, as for 748.
    const std::string qualquer = "Local de Pagamento (Pagável preferencialmente em qualquer Agência ";
    // The three rows of 237 show what a correspondent changes: 707 turns the code from 237-2 into
    // 237-4 and shortens the caption, 229 shortens the caption only.
    const std::vector<Cabecalho> casos = {
        {"341", "", "341-7", "341-7", "",
         "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)", "imgNomeBancoItau3"},
        {"237", "", "237-2", "237-2", "BRADESCO S.A.", qualquer + "BRADESCO S.A.)", nullptr},
        {"237", "707", "237-4", "237-4", "BRADESCO S.A.", "Local de Pagamento", nullptr},
        {"237", "229", "237-2", "237-2", "BRADESCO S.A.", "Local de Pagamento", nullptr},
        {"094", "", "094-1", "094-9", "", qualquer + ")", "imgNomeBancoFinaxis3"},
        {"748", "", "748-X", "748-X", "", qualquer + ")", "imgNomeBancoSicredi3"},
        {"329", "", "329-8", "329-8", "", "Local de Pagamento", "imgNomeBancoQI3"},
        {"208", "", "208-1", "208-1", "", qualquer + ")", "imgNomeBancoBTG3"},
        {"399", "", "399-9", "399-9", "", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)",
         "imgNomeBanco03"},
        {"001", "", "001-9", "001-9", "Banco do Brasil SA", "Local de Pagamento", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco + "/" + c.corr);
        auto t = BoletoDemo(c.banco);
        // The slip is off by default and each row reads its code box.
        t->ImprimeComprovanteEntrega = aSim;
        t->Cedente->ContaBancaria->BancoCorrespondente = c.corr;
        auto f = preenchido(*t);
        EXPECT_EQ(txt(*f, pbCompensacao, "txtCodigoBanco"), c.codigo);
        EXPECT_EQ(txt(*f, pbEntrega, "txtCodigoBanco"), c.codigoEntrega);
        EXPECT_EQ(txt(*f, pbCompensacao, "lblLocalPagamento"), c.legenda);
        // 399 fills its name box although a logo is shown too; BankSpecificValues checks that.
        if (c.banco != "399") {
            EXPECT_EQ(txt(*f, pbCompensacao, "txtNomeBanco"), c.nome);
        }
        for (const auto& logo : f->Logotipos()) {
            const auto& box = f->Parte(pbCompensacao).Box(f->NomeLogotipo(pbCompensacao, logo));
            // Checks every logo, so a second visible one fails as well. The test of c.logo comes
            // first because a null pointer must not be compared with the name.
            EXPECT_EQ(box.Visible, c.logo && box.Name == c.logo) << box.Name;
        }
    }
}

TEST_F(PreencherBoletoTest, BankSpecificValues) {
    // 399 registered: REAL, PD, the HSBC logo behind the opaque name, the number in the write-off box.
    auto t = BoletoDemo("399");
    auto f = preenchido(*t);
    EXPECT_EQ(txt(*f, pbCompensacao, "txtEspecieMoeda"), "REAL");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtEspecieDocumento"), "PD");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtCodigoBaixa"), txt(*f, pbCompensacao, "txtNossoNumero"));
    EXPECT_NE(txt(*f, pbCompensacao, "txtNomeBanco"), "");
    // 594: "ASA" in large type in front.
    t = BoletoDemo("594");
    f = preenchido(*t);
    EXPECT_EQ(txt(*f, pbCompensacao, "txtNomeBanco"), "ASA");
    EXPECT_EQ(f->Caixa(pbCompensacao, "txtNomeBanco").Font.Size, 19);
    EXPECT_EQ(f->Parte(pbCompensacao).Boxes.back().Name, "txtNomeBanco3");
    // 004: the name in 8 points and at the end of the caption.
    t = BoletoDemo("004");
    f = preenchido(*t);
    EXPECT_EQ(f->Caixa(pbRecibo, "txtNomeBanco").Font.Size, 8);
    // The expected caption is built from the name box, so this checks that both show the same
    // name, whatever it is.
    EXPECT_EQ(txt(*f, pbRecibo, "lblLocalPagamento"),
              "Local de Pagamento (Pagável preferencialmente em qualquer Agência " +
                  txt(*f, pbRecibo, "txtNomeBanco") + ")");
    // 001: place of payment in 7 points; 409 as stored.
    t = BoletoDemo("001");
    f = preenchido(*t);
    EXPECT_EQ(f->Caixa(pbRecibo, "txtLocalPagamento").Font.Size, 7);
    t = BoletoDemo("409");
    // Mixed case, so a conversion to capitals would show.
    t->LocalPagamento = "Pagável em qualquer banco";
    f = preenchido(*t);
    EXPECT_EQ(txt(*f, pbRecibo, "txtLocalPagamento"), "Pagável em qualquer banco");
    // 033 with portfolio 101: RCR; 341 without registration blanks its boxes.
    t = BoletoDemo("033");
    t->Carteira = "101";
    EXPECT_EQ(txt(*preenchido(*t), pbRecibo, "txtCarteira"), "RCR");
    t = BoletoDemo("341");
    t->CobrancaRegistrada = 0;
    // A registered title would print "5,00" here; without registration 341 leaves the box blank
    // even with an amount set.
    t->ValorCobrado = 5.0;
    f = preenchido(*t);
    EXPECT_EQ(txt(*f, pbRecibo, "txtCarteira"), "");
    EXPECT_EQ(txt(*f, pbRecibo, "txtValorCobrado"), "");
    EXPECT_EQ(txt(*f, pbRecibo, "lblOutrasDeducoes"), "");
    // Correspondents 707 and 637 extend the beneficiary's name.
    t = BoletoDemo("237");
    t->Cedente->ContaBancaria->BancoCorrespondente = "707";
    EXPECT_EQ(txt(*preenchido(*t), pbRecibo, "txtNomeCedente"),
              "COMÉRCIO DE GRÃOS EXEMPLO LTDA / BANCO DAYCOVAL S.A");
    // Same title, other correspondent: nothing of the 707 addition may remain, so the name must be
    // put together at each filling and not stored in the title.
    t->Cedente->ContaBancaria->BancoCorrespondente = "637";
    EXPECT_EQ(txt(*preenchido(*t), pbRecibo, "txtNomeCedente"),
              "COMÉRCIO DE GRÃOS EXEMPLO LTDA      CNPJ: 11222333000181");
}

TEST_F(PreencherBoletoTest, OtherForms) {
    auto t = BoletoDemo("104");
    auto f = preenchido(*t);
    // The class name tells which form was chosen from the title's bank and registration.
    EXPECT_EQ(f->ClassName(), "TBoleto104");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtCodigoBanco"), "104-0");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtNomeBanco"), "");
    EXPECT_TRUE(f->Parte(pbCompensacao).Box("imgNomeBancoCaixa3").Visible);
    // This form has its own box for the typed line in the receipt, filled without
    // LinhaDigitavelRecibPagador being set here.
    EXPECT_EQ(f->Parte(pbRecibo).Box("txtLinhaDigitavel4").Text, t->CodigoBarra()->LinhaDigitavel());
    EXPECT_EQ(txt(*f, pbRecibo, "lblInstrucoes"), "Instruções (Texto de Responsabilidade do Beneficiário)");

    t = BoletoDemo("021");
    f = preenchido(*t);
    EXPECT_EQ(f->ClassName(), "TBoleto021");
    EXPECT_EQ(txt(*f, pbCompensacao, "txtCodigoBanco"), "021-3");
    EXPECT_EQ(f->Parte(pbCompensacao).Box("txtChaveASBACE3").Text, "CHAVE ASBACE: " + t->ChaveASBACE);
    // Keeps the check above from passing on the bare caption with an empty key.
    EXPECT_FALSE(t->ChaveASBACE.empty());

    t = BoletoDemo("399");
    t->CobrancaRegistrada = 0;
    t->Parcela = "2/3";
    f = preenchido(*t);
    EXPECT_EQ(f->ClassName(), "TBoletoSemRegistro");
    EXPECT_EQ(txt(*f, pbRecibo, "txtEspecieDocumento"), "");
    EXPECT_EQ(txt(*f, pbRecibo, "txtAceite"), "");
    EXPECT_EQ(txt(*f, pbRecibo, "txtDataProcessamento"), "");
    // The number appears as stored, without the bank's formatting, and the write-off box stays
    // blank, where the registered 399 title repeats the number.
    EXPECT_EQ(txt(*f, pbRecibo, "txtNossoNumero"), t->NossoNumero);
    EXPECT_EQ(txt(*f, pbRecibo, "txtCodigoBaixa"), "");
    EXPECT_EQ(txt(*f, pbRecibo, "txtAgenciaCodigoCedente"), t->Cedente->CodigoCedente);
    EXPECT_EQ(txt(*f, pbCompensacao, "txtParcela"), "2/3");
    EXPECT_EQ(txt(*f, pbRecibo, "txtNomeCedente"),
              "COMÉRCIO DE GRÃOS EXEMPLO LTDA      CNPJ: 11222333000181");
    // rfind from position 0 tests only the start of the title; what follows the last hyphen is
    // left open.
    EXPECT_EQ(f->Title.rfind("Cobrança - NF1001 - ", 0), 0u);
}

TEST_F(PreencherBoletoTest, OptionalParts) {
    auto t = BoletoDemo("341");
    auto f = preenchido(*t);
    EXPECT_FALSE(f->Parte(pbEntrega).Enabled);
    EXPECT_FALSE(f->Parte(pbRegistro).Enabled);
    // The two switches belong to different types, hence aSim for one and tSim for the other.
    t->ImprimeComprovanteEntrega = aSim;
    t->ImprimeFichaRegistro = tSim;
    f = preenchido(*t);
    EXPECT_TRUE(f->Parte(pbEntrega).Enabled);
    EXPECT_EQ(txt(*f, pbEntrega, "txtNossoNumero"), "009/10000001-1");
    EXPECT_EQ(txt(*f, pbRegistro, "txtNossoNumero"), "009/10000001-1");
    // All four parts do not fit one page: the receipts reach 893 units, and with the 378 of the
    // compensation form that makes 1271, above the page height of 1123.
    EXPECT_EQ(f->Prepare().Pages.size(), 2u);
}

} // namespace
