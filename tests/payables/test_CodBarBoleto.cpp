#include <gtest/gtest.h>

#include "payables/CodBarBoleto.h"
#include "platform/rtl/DateUtils.h"

namespace {

// Banco do Brasil's sample slip, bar code and typed line.
const std::string kCodigoBB = "00193373700000001000500940144816060680935031";
const std::string kLinhaBB = "00190500954014481606906809350314337370000000100";

// Collection codes laid out by the FEBRABAN collection layout: product 8, segment, value identifier,
// general digit, 11 digits of value, then the company and free fields. The digits follow its rules:
// modulo 10 (weights 2, 1 from the right, digit sums) for identifiers 6 and 7, modulo 11 (weights 2 to
// 9, remainders 0 and 1 give 0) for 8 and 9.
// Segment 6 (CNPJ at 16-23), identifier 6, due date 20/12/2026 at 24-31, value 123,45.
const std::string kSegmento6 = "86670000001234512345678202612200000000000123";
// Segment 2, identifier 8, due date 05/01/2027 at 20-27, value 49,90.
const std::string kModulo11 = "82840000000499001232027010500000000000000000";
// Segment 3, identifier 7, date digits 2026-13-01 at 20-27 (no date), value 100,00.
const std::string kMes13 = "83740000001000004562026130100000000000000009";

std::string Troca(std::string s, size_t pos, char c) {
    s[pos - 1] = c;
    return s;
}

rtl::TDateTime Data(int a, int m, int d) {
    return rtl::EncodeDate(a, m, d);
}

} // namespace

TEST(CodBarBoletoTest, ValidaCodigoBoletoCountsDigitsBeforeCheckDigits) {
    using namespace codbar_textos;
    struct Caso {
        std::string codigo;
        int layout;
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {kCodigoBB, 0, ""},
        {Troca(kCodigoBB, 5, '4'), 0, CodigoBarraIncorreto},
        {kCodigoBB.substr(0, 43), 0, QuantidadeCodigoBarra},
        {kCodigoBB + "1", 0, QuantidadeCodigoBarra},
        {"0019", 0, QuantidadeCodigoBarra},
        {Troca(kCodigoBB, 44, 'X'), 0, QuantidadeCodigoBarra},
        {"!", 0, QuantidadeCodigoBarra},
        {kLinhaBB, 1, ""},
        {Troca(kLinhaBB, 10, '6'), 1, LinhaDigitavelIncorreta},
        {Troca(kLinhaBB, 32, '5'), 1, LinhaDigitavelIncorreta},
        {kLinhaBB.substr(0, 32), 1, QuantidadeLinhaDigitavel},
        {kLinhaBB + "0", 1, QuantidadeLinhaDigitavel},
        {Troca(kLinhaBB, 15, '.'), 1, QuantidadeLinhaDigitavel},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaCodigoBoleto(c.codigo, c.layout), c.mensagem) << c.codigo << " layout " << c.layout;
}

TEST(CodBarBoletoTest, DecodesCollectionCodes) {
    struct Caso {
        std::string codigo;
        std::string b1, b2, b3, b4;
        double valor;
        rtl::TDateTime vencimento;
    };
    const std::vector<Caso> casos = {
        {kSegmento6, "866700000015", "234512345674", "820261220009", "000000001230", 123.45,
         Data(2026, 12, 20)},
        {kModulo11, "828400000009", "499001232023", "701050000007", "000000000000", 49.90, Data(2027, 1, 5)},
        {kMes13, "837400000019", "000004562021", "613010000008", "000000000091", 100.00, 0},
    };
    for (const auto& c : casos) {
        TCodBarFEBRABAN r;
        ASSERT_EQ(DecodificaCodBarFEBRABAN(c.codigo, Data(2026, 1, 1), r), "") << c.codigo;
        EXPECT_EQ(r.codigoBarra, c.codigo);
        EXPECT_EQ(r.linhaDigitavelBloco1, c.b1);
        EXPECT_EQ(r.linhaDigitavelBloco2, c.b2);
        EXPECT_EQ(r.linhaDigitavelBloco3, c.b3);
        EXPECT_EQ(r.linhaDigitavelBloco4, c.b4);
        EXPECT_DOUBLE_EQ(r.Valor, c.valor);
        EXPECT_EQ(r.DataVencimento, c.vencimento) << c.codigo;
        EXPECT_EQ(VencimentoNoCodBarra(c.codigo, Data(2026, 1, 1)), c.vencimento > 0);
        // The blocks check and join back into the bar code.
        for (const auto* b : {&c.b1, &c.b2, &c.b3, &c.b4})
            EXPECT_EQ(ValidaBlocoLinhaDigitavel(*b, c.b1), TFalhaBloco::Nenhuma) << *b;
        EXPECT_EQ(CodigoBarraDosBlocos(c.b1, c.b2, c.b3, c.b4), c.codigo);
    }
    // A due date before the title's issue date is not taken.
    TCodBarFEBRABAN r;
    ASSERT_EQ(DecodificaCodBarFEBRABAN(kSegmento6, Data(2026, 12, 21), r), "");
    EXPECT_EQ(r.DataVencimento, 0);
    EXPECT_FALSE(VencimentoNoCodBarra(kSegmento6, Data(2026, 12, 21)));
    EXPECT_TRUE(VencimentoNoCodBarra(kSegmento6, Data(2026, 12, 20)));
}

TEST(CodBarBoletoTest, RefusedCollectionCodesLeaveTheResultEmpty) {
    using namespace codbar_textos;
    const std::vector<std::pair<std::string, std::string>> casos = {
        {kSegmento6.substr(0, 43), QuantidadeCodigoBarra},
        {kSegmento6 + "0", QuantidadeCodigoBarra},
        {Troca(kSegmento6, 30, 'A'), QuantidadeCodigoBarra},
        {"", QuantidadeCodigoBarra},
        // Wrong general digit, with modulus 10 and with modulus 11.
        {Troca(kSegmento6, 4, '8'), DigitoGeral},
        {Troca(kModulo11, 4, '5'), DigitoGeral},
        {Troca(kModulo11, 44, '1'), DigitoGeral},
    };
    for (const auto& [codigo, mensagem] : casos) {
        TCodBarFEBRABAN r;
        r.Valor = 9;
        EXPECT_EQ(DecodificaCodBarFEBRABAN(codigo, 0, r), mensagem) << codigo;
        EXPECT_TRUE(r.codigoBarra.empty() && r.linhaDigitavelBloco1.empty() &&
                    r.linhaDigitavelBloco4.empty());
        EXPECT_EQ(r.Valor, 0);
        EXPECT_EQ(r.DataVencimento, 0);
    }
    EXPECT_FALSE(VencimentoNoCodBarra(kSegmento6.substr(0, 43), 0));
}

TEST(CodBarBoletoTest, TypedLineBlocks) {
    const std::string b1 = "866700000015", b2 = "234512345674";
    EXPECT_EQ(ValidaBlocoLinhaDigitavel("23451234567", b1), TFalhaBloco::Tamanho);
    EXPECT_EQ(ValidaBlocoLinhaDigitavel("2345123456X4", b1), TFalhaBloco::Tamanho);
    EXPECT_EQ(ValidaBlocoLinhaDigitavel(b2, ""), TFalhaBloco::BlocoUm);
    EXPECT_EQ(ValidaBlocoLinhaDigitavel(Troca(b2, 12, '5'), b1), TFalhaBloco::Digito);
    // The modulus is block 1's: block 2 of the modulo 11 code is refused under modulus 10.
    EXPECT_EQ(ValidaBlocoLinhaDigitavel("499001232023", "828400000009"), TFalhaBloco::Nenhuma);
    EXPECT_EQ(ValidaBlocoLinhaDigitavel("499001232023", b1), TFalhaBloco::Digito);
    EXPECT_STREQ(MensagemFalhaBloco(TFalhaBloco::Digito), codbar_textos::DigitoBloco);
    EXPECT_EQ(CodigoBarraDosBlocos(b1, b2, "820261220009", "00000000123"), "");
}

TEST(CodBarBoletoTest, CutsASlipCodeByItsLayout) {
    // Banco do Brasil's sample: bank 1-3, value 10-19, free field 20-44 cut in two runs.
    const std::vector<TCampoLayoutBoleto> layout = {
        {"CODIGO_BANCO_FORNECEDOR", 1, 3, true},
        {"VALOR_DOCUMENTO", 10, 10, true},
        {"NOSSO_NUMERO", 20, 6, false},
        {"NOSSO_NUMERO", 26, 5, false},
        {"FATOR", 6, 2, true},
        {"FATOR", 8, 2, true},
        // Keys and the paying bank are never cut into.
        {"ID_TITULO_PAGAR_MODALIDADE", 1, 4, true},
        {"codigo_banco_modalidade", 1, 3, true},
    };
    TCorteBoleto corte = CortaCodigoBoleto(kCodigoBB, layout);
    ASSERT_EQ(corte.Mensagem, "");
    EXPECT_EQ(corte.Limpar, (std::vector<std::string>{"CODIGO_BANCO_FORNECEDOR", "VALOR_DOCUMENTO",
                                                      "NOSSO_NUMERO", "FATOR"}));
    ASSERT_EQ(corte.Valores.size(), 4u);
    EXPECT_DOUBLE_EQ(corte.Valores[0].second.AsFloat(), 1);
    EXPECT_DOUBLE_EQ(corte.Valores[1].second.AsFloat(), 1.00);
    EXPECT_EQ(corte.Valores[2].second.AsString(), "05009401448");
    EXPECT_DOUBLE_EQ(corte.Valores[3].second.AsFloat(), 3737);

    // A ten-digit value piece 0000012345 is 123.45.
    corte = CortaCodigoBoleto("0000012345", {{"VALOR_DOCUMENTO", 1, 10, true}});
    EXPECT_DOUBLE_EQ(corte.Valores.at(0).second.AsFloat(), 123.45);
    corte = CortaCodigoBoleto(
        "ABCD1234", {{"OBS", 1, 2, false}, {"OBS", 3, 2, false}, {"N", 5, 2, true}, {"N", 7, 2, true}});
    EXPECT_EQ(corte.Valores.at(0).second.AsString(), "ABCD");
    EXPECT_DOUBLE_EQ(corte.Valores.at(1).second.AsFloat(), 1234);

    // Too short: both lengths named, nothing to clear or write.
    corte = CortaCodigoBoleto(std::string(25, '1'), {{"A", 1, 5, false}, {"B", 21, 10, false}});
    EXPECT_EQ(corte.Mensagem,
              "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
              "parametrização desse banco!\nExistem campos parametrizados que vão até a posição "
              "30 e o código de barras informado possui apenas 25 posições.");
    EXPECT_TRUE(corte.Limpar.empty() && corte.Valores.empty());

    // A piece a number column cannot take fails before anything is to be written.
    EXPECT_THROW(CortaCodigoBoleto("12AB", {{"VALOR_DOCUMENTO", 1, 4, true}}), rtl::EConvertError);
}

TEST(CodBarBoletoTest, GridTexts) {
    EXPECT_EQ(TextoCampoBoleto(rtl::Null, true), "0");
    EXPECT_EQ(TextoCampoBoleto(12.5, true), rtl::FormatFloat("0.##", 12.5));
    EXPECT_EQ(TextoCampoBoleto(rtl::Null, false), " ");
    EXPECT_EQ(TextoCampoBoleto(std::string("0019"), false), "0019");
}
