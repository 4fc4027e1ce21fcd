// The five print texts each bank's rules write, one case table over the banks whose forms differ.
#include <gtest/gtest.h>

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/DateUtils.h"
#include "slips/output/U_BoletosDemo.h"

namespace {

// Calls each tested bank's FormatarBoleto by name, with no compile-time tie to the bank classes,
// and checks the texts it leaves behind. formatar looks the class up from the title's bank code
// and passes five strings that the method may rewrite. The table test builds a fresh demo title
// per row, lets the row alter it, formats it and compares. Check digits are asked of the title, so
// the table holds mostly numbers ending in a bare hyphen.
struct Textos {
    // Rows and defaults fill these by position and all are strings, so a changed order would still
    // compile.
    std::string agencia, nosso, carteira, especie, uso;
};

// The bank's FormatarBoleto over the caller's defaults "A", "N", "C", "E", "U".
Textos formatar(const TgbTitulo& t) {
    const std::string banco = t.Cedente->ContaBancaria->Banco->Codigo();
    rtl::TClass classe = rtl::GetClass("TgbBanco" + banco);
    EXPECT_NE(classe, nullptr) << banco;
    const rtl::TMethodAddress* m = classe->MethodAddress("FormatarBoleto");
    EXPECT_NE(m, nullptr) << banco;
    auto regras = classe->Create();
    // A letter still present afterwards shows a text the bank did not replace: 399 without
    // registration gives back "A", "N", "C" and "U" but empties especie.
    Textos x{"A", "N", "C", "E", "U"};
    m->Call<void(const TgbTitulo*, std::string&, std::string&, std::string&, std::string&, std::string&)>(
        *regras, &t, x.agencia, x.nosso, x.carteira, x.especie, x.uso);
    return x;
}

TEST(FormatarBoleto, EveryBankHasIt) {
    for (const char* b : {"001", "004", "021", "033", "094", "104", "133", "208", "212", "224", "237", "246",
                          "274", "275", "329", "336", "341", "347", "356", "399", "409", "422", "453", "457",
                          "479", "594", "604", "637", "643", "653", "707", "745", "748", "756"}) {
        rtl::TClass classe = rtl::GetClass(std::string("TgbBanco") + b);
        // Stops the test on a missing class, because the next check goes through the pointer.
        ASSERT_NE(classe, nullptr) << b;
        EXPECT_NE(classe->MethodAddress("FormatarBoleto"), nullptr) << b;
    }
}

struct Caso {
    std::string banco;
    // Alters the demo title before formatting; an empty body tests it as built.
    std::function<void(TgbTitulo&)> ajuste;
    Textos esperado;
};

TEST(FormatarBoleto, TextsPerBank) {
    // Demo title: AG 1234-5, account 0012345-6, CED 1234567-8, CONV 1234567, CART 09, NN 10000001.
    const std::vector<Caso> casos = {
        {"001", [](TgbTitulo&) {}, {"1234-5/01234567-8", "00000000010000001", "09", "DM", ""}},
        {"001",
         [](TgbTitulo& t) { t.Cedente->ContaBancaria->ImprimirDigitoBoleto = 1; },
         {"1234-5/01234567-8", "00000000010000001-", "09", "DM", ""}},
        {"341", [](TgbTitulo&) {}, {"1234/34567-8", "009/10000001-1", "009", "DM", ""}},
        {"237", [](TgbTitulo&) {}, {"1234-5/1234567-8", "09/00010000001-", "09", "DM", ""}},
        {"237",
         [](TgbTitulo& t) { t.Cedente->ContaBancaria->NossoNumeroRegraPadrao = 1; },
         {"1234-5/1234567-8", "009/1000/0000001-", "009", "DM", "U"}},
        {"237",
         [](TgbTitulo& t) { t.Cedente->ContaBancaria->BancoCorrespondente = "422"; },
         {"1234-5/1234567-8", "09/", "09", "DM", "CIP130"}},
        {"399", [](TgbTitulo& t) { t.CobrancaRegistrada = 0; }, {"A", "N", "C", "", "U"}},
        {"399", [](TgbTitulo&) {}, {"1234/12345-06", "0010000001-", "C", "", ""}},
        {"479", [](TgbTitulo& t) { t.Carteira = "7"; }, {"1234/1234567", "      10000001-", "7  ", "DM", ""}},
        {"104",
         [](TgbTitulo& t) { t.EspecieDocumento = edOutros; },
         {"1234/234567-8", "00000000010000001-", "09", "", ""}},
        {"104",
         [](TgbTitulo& t) { t.EspecieDocumento = edNotaPromissoriaRural; },
         {"1234/234567-8", "00000000010000001-", "09", "NPR", ""}},
        {"745",
         [](TgbTitulo& t) { t.EspecieDocumento = edRecibo; },
         {"1234/001234567", "00010000001-", "C", "E", ""}},
        {"745",
         [](TgbTitulo& t) { t.EspecieDocumento = edDuplicataMercantialIndicacao; },
         {"1234/001234567", "00010000001-", "C", "DMI", ""}},
        {"347", [](TgbTitulo&) {}, {"1234.1234567.", "0000010000001", "09", "01", ""}},
        {"748", [](TgbTitulo&) {}, {"1234.01.34567", "10/000001-", "009", "DM", "U"}},
        {"275", [](TgbTitulo&) {}, {"1234/0012345-6", "000000010000001-", "9", "", ""}},
        {"453",
         [](TgbTitulo& t) { t.Cedente->ContaBancaria->UsoBanco = "12"; },
         {"1234 01.0012345-6", "0000001-", "CV", "DM", "0000000012"}},
    };
    for (const auto& c : casos) {
        auto t = BoletoDemo(c.banco);
        c.ajuste(*t);
        const Textos x = formatar(*t);
        // The check digit is the bank's own rule, tested with the bar codes; here it ends each number.
        const std::string dv = t->DigitoNossoNumero();
        // Adds the digit only after a trailing hyphen: "00000000010000001-" gets it, while
        // "009/10000001-1" is compared as written. The empty test must come first, since back()
        // needs a character.
        auto comDigito = [&](const std::string& s) { return !s.empty() && s.back() == '-' ? s + dv : s; };
        SCOPED_TRACE(c.banco);
        // Compares only as many characters as the row gives, so "1234.1234567." for 347 leaves
        // open what follows the last dot.
        EXPECT_EQ(x.agencia.substr(0, c.esperado.agencia.size()), c.esperado.agencia);
        if (c.banco == "237" && t->Cedente->ContaBancaria->BancoCorrespondente == "422")
            EXPECT_EQ(x.nosso.substr(0, 3), "09/");
        else if (c.banco == "347")
            EXPECT_EQ(x.nosso, c.esperado.nosso);
        else
            EXPECT_EQ(x.nosso, comDigito(c.esperado.nosso));
        // Compared whole, padding included: portfolio "7" must come back from 479 as "7" and two
        // spaces.
        EXPECT_EQ(x.carteira, c.esperado.carteira);
        EXPECT_EQ(x.especie, c.esperado.especie);
        EXPECT_EQ(x.uso, c.esperado.uso);
    }
}

// The digit of 745 is taken over eleven digits of the title number, as its bar code carries them; the
// printed number is those eleven digits, so the digit checks against what the slip shows.
TEST(FormatarBoleto, Bank745PrintsTheNumberItsDigitBelongsTo) {
    auto t = BoletoDemo("745");
    t->NossoNumero = "98765432109";
    const Textos x = formatar(*t);
    // Worked out here from the digits, not asked of the title, so the test does not lean on
    // DigitoNossoNumero.
    const std::string dv = Modulo11("98765432109", 9);
    EXPECT_EQ(x.nosso, "98765432109-" + dv);
    const std::string codigo = t->CodigoBarra()->Codigo;
    // In a code of 44 characters the last twelve start at 32: eleven digits of the number, then
    // its check digit.
    EXPECT_EQ(codigo.substr(44 - 12), "98765432109" + dv);
}

TEST(FormatarBoleto, BadDigitsRaiseTheConversionError) {
    auto t = BoletoDemo("341");
    t->NossoNumero = "12A45678";
    EXPECT_THROW(formatar(*t), rtl::Exception);
}

} // namespace
