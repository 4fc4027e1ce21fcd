#include "payables/TitleAmounts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/rtl/DateUtils.h"

namespace {

rtl::TDateTime Dia(int d) {
    return rtl::EncodeDate(2026, 12, d); // the 14th is a Monday
}

TEST(TitleAmountsTest, ValorDevido) {
    struct Caso {
        const char* nome;
        TitleCharges t;
        int hoje;
        double esperado;
    };
    const auto titulo = [](auto ajuste) {
        TitleCharges t;
        t.VALOR = 1000;
        t.DATA_VENCIMENTO_ORIGINAL = Dia(15);
        ajuste(t);
        return t;
    };
    const std::vector<Caso> casos = {
        {"settled", titulo([](TitleCharges& t) { t.MULTA = 20, t.DATA_BAIXA = Dia(10); }), 20, 0},
        {"Monday, due Saturday", titulo([](TitleCharges& t) {
             t.MULTA = 20, t.MORA_DIARIA = 1, t.DATA_VENCIMENTO_ORIGINAL = Dia(12);
         }),
         14, 1000},
        {"Monday, due Sunday", titulo([](TitleCharges& t) {
             t.MULTA = 20, t.MORA_DIARIA = 1, t.DATA_VENCIMENTO_ORIGINAL = Dia(13);
         }),
         14, 1000},
        {"Tuesday, due Saturday", titulo([](TitleCharges& t) {
             t.MULTA = 20, t.MORA_DIARIA = 1, t.DATA_VENCIMENTO_ORIGINAL = Dia(12);
         }),
         15, 1023},
        {"Tuesday, due Sunday", titulo([](TitleCharges& t) {
             t.MULTA = 20, t.MORA_DIARIA = 1, t.DATA_VENCIMENTO_ORIGINAL = Dia(13);
         }),
         15, 1022},
        {"due today", titulo([](TitleCharges& t) { t.MULTA = 20, t.MORA_DIARIA = 1; }), 15, 1000},
        {"fixed interest", titulo([](TitleCharges& t) { t.VALOR_JUROS = 30; }), 15, 1030},
        {"discount until today", titulo([](TitleCharges& t) {
             t.DESCONTO = 50, t.DESC_TIPO_DESCONTO = "$", t.DATA_DESCONTO = Dia(15);
         }),
         15, 950},
        {"discount until yesterday", titulo([](TitleCharges& t) {
             t.DESCONTO = 50, t.DESC_TIPO_DESCONTO = "$", t.DATA_DESCONTO = Dia(14);
         }),
         15, 1000},
        {"discount in percent", titulo([](TitleCharges& t) {
             t.DESCONTO = 10, t.DESC_TIPO_DESCONTO = "%", t.DATA_DESCONTO = Dia(15);
         }),
         15, 900},
        {"daily discount",
         titulo([](TitleCharges& t) { t.DESCONTO_DIARIO = 2, t.DATA_VENCIMENTO_ORIGINAL = Dia(20); }), 15,
         990},
        {"rebate with both discounts", titulo([](TitleCharges& t) {
             t.ABATIMENTO = 100, t.DESCONTO = 50, t.DATA_DESCONTO = Dia(15), t.DESCONTO_DIARIO = 2,
             t.DATA_VENCIMENTO_ORIGINAL = Dia(20);
         }),
         15, 850},
        {"rebate with daily discount only", titulo([](TitleCharges& t) {
             t.ABATIMENTO = 100, t.DESCONTO_DIARIO = 2, t.DATA_VENCIMENTO_ORIGINAL = Dia(20);
         }),
         15, 890},
        {"both discounts without rebate", titulo([](TitleCharges& t) {
             t.DESCONTO = 50, t.DATA_DESCONTO = Dia(15), t.DESCONTO_DIARIO = 2,
             t.DATA_VENCIMENTO_ORIGINAL = Dia(20);
         }),
         15, 940},
        {"slip fee", titulo([](TitleCharges& t) { t.TAXA_BOLETO = 5.5; }), 15, 1005.5},
        {"no initial due date", titulo([](TitleCharges& t) {
             t.MULTA = 20, t.MORA_DIARIA = 1, t.DESCONTO_DIARIO = 2, t.DATA_VENCIMENTO_ORIGINAL.reset();
         }),
         15, 1000},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ValorDevido(c.t, Dia(c.hoje) + 0.75), c.esperado) << c.nome;
}

TEST(TitleAmountsTest, ChargesExcludeEachOther) {
    std::map<std::string, rtl::Variant> v = {
        {"VALOR", 1000},     {"JUROS_MULTA", 2}, {"JUROS_MORA", 0.1},
        {"VALOR_JUROS", 30}, {"DESCONTO", 50},   {"DATA_DESCONTO", rtl::Variant::DateTime(46100)}};
    const TitleRow t{[&v](const std::string& c) { return v.count(c) ? v[c] : rtl::Variant(); },
                     [&v](const std::string& c, const rtl::Variant& x) { v[c] = x; }};
    RegraMultaPercentual(t);
    EXPECT_DOUBLE_EQ(v["MULTA"].AsFloat(), 20);
    // A daily interest percentage clears the interest value; an interest value clears both daily figures.
    RegraMoraPercentual(t);
    EXPECT_DOUBLE_EQ(v["MORA_DIARIA"].AsFloat(), 1);
    EXPECT_DOUBLE_EQ(v["VALOR_JUROS"].AsFloat(), 0);
    v["VALOR_JUROS"] = 30;
    RegraValorJuros(t);
    EXPECT_DOUBLE_EQ(v["MORA_DIARIA"].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(v["JUROS_MORA"].AsFloat(), 0);
    // A discount clears the daily discount; a daily discount clears the discount and its limit date.
    v["DESCONTO_DIARIO"] = 2;
    EXPECT_TRUE(RegraDesconto(t));
    EXPECT_DOUBLE_EQ(v["DESCONTO_DIARIO"].AsFloat(), 0);
    v["DESCONTO_DIARIO"] = 2;
    RegraDescontoDiario(t);
    EXPECT_DOUBLE_EQ(v["DESCONTO"].AsFloat(), 0);
    EXPECT_TRUE(v["DATA_DESCONTO"].IsNull());
    EXPECT_FALSE(RegraDesconto(t));
}

TEST(TitleAmountsTest, ChargesAndInsertConversion) {
    EXPECT_DOUBLE_EQ(PercentualDoValor(2, 1000), 20);
    const InsertConversion nacional = ConversaoInclusao(100, 1, 5.25);
    EXPECT_DOUBLE_EQ(nacional.VALOR_TITULO, 100);
    EXPECT_DOUBLE_EQ(nacional.VALOR_TOTAL, 525);
    const InsertConversion estrangeira = ConversaoInclusao(100, 2, 5.25);
    EXPECT_DOUBLE_EQ(estrangeira.VALOR_TITULO, 525);
    EXPECT_DOUBLE_EQ(estrangeira.VALOR_TOTAL, 100);
    EXPECT_DOUBLE_EQ(estrangeira.VALOR_ATUALIZADO, 525);
    EXPECT_DOUBLE_EQ(estrangeira.VALOR_ABERTO, 100);
}

TEST(TitleAmountsTest, IndexRateOfTheDay) {
    EXPECT_DOUBLE_EQ(Valor_Indice_Hoje(rtl::Variant(5.25), false, "U$").Valor, 5.25);
    EXPECT_TRUE(Valor_Indice_Hoje(rtl::Variant(5.25), false, "U$").Aviso.empty());
    // No rate: 1, and a foreign currency says so.
    const IndexRate semCotacao = Valor_Indice_Hoje(std::nullopt, false, "U$");
    EXPECT_DOUBLE_EQ(semCotacao.Valor, 1);
    EXPECT_EQ(semCotacao.Aviso,
              "Não há cotação da moeda U$ para hoje. O valor foi convertido pela cotação 1.");
    EXPECT_TRUE(Valor_Indice_Hoje(rtl::Variant(), true, "R$").Aviso.empty());
}

TEST(TitleAmountsTest, SummaryRowsFourAndFive) {
    const rtl::Variant nulo;
    // No foreign configuration and no foreign payment: four rows.
    SummaryRows r = LinhasResumo(true, nulo, 0, nulo, nulo);
    EXPECT_FALSE(r.Linha4 || r.Linha5);
    EXPECT_EQ(r.TopoEmAberto, 68);
    EXPECT_EQ(r.AlturaPainel, 83);
    // A configured foreign currency without international accounts: row 4 in it.
    r = LinhasResumo(true, "U$", 0, nulo, nulo);
    EXPECT_TRUE(r.Linha4);
    EXPECT_FALSE(r.Linha5);
    EXPECT_EQ(r.Legenda4, "Liquidado (U$) ");
    EXPECT_EQ(r.TopoEmAberto, 94);
    EXPECT_EQ(r.AlturaPainel, 110);
    // International accounts: the payments' currencies.
    r = LinhasResumo(true, "U$", 1, "€", "£");
    EXPECT_EQ(r.Legenda4, "Liquidado (€) ");
    EXPECT_EQ(r.Legenda5, "Liquidado (£) ");
    EXPECT_EQ(r.SufixoEstrangeira, " (€) ");
    r = LinhasResumo(true, nulo, 1, nulo, nulo);
    EXPECT_FALSE(r.Linha4 || r.Linha5);
    EXPECT_EQ(r.TopoEmAberto, 68);
    r = LinhasResumo(false, "U$", 1, "€", nulo);
    EXPECT_FALSE(r.Linha4);
    EXPECT_EQ(r.AlturaPainel, 83);
}

TEST(TitleAmountsTest, PaymentsWithoutInstructionSubtractReversals) {
    EXPECT_DOUBLE_EQ(TotalPagoSemModalidade({}), 0);
    EXPECT_DOUBLE_EQ(TotalPagoSemModalidade({{300, false}, {100, true}, {50, false}}), 250);
}

TEST(TitleAmountsTest, RoundingAndPortfolio) {
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 0.125), 0.12);
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 0.135), 0.14);
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 100.004), 100);
    EXPECT_DOUBLE_EQ(ArredondaFormatado(99.999), 100);

    // C = D - P; R = C - (launched - rejected); the add button follows R unless the note is closed.
    Portfolio p = CarteiraTitulo(1000, 200, 500, 100, false);
    EXPECT_DOUBLE_EQ(p.Carteira, 800);
    EXPECT_DOUBLE_EQ(p.Restante, 400);
    EXPECT_EQ(p.Adiciona, true);
    EXPECT_EQ(CarteiraTitulo(1000, 200, 500, 100, true).Adiciona, std::nullopt);
    EXPECT_EQ(CarteiraTitulo(1000, 200, 800, 0, true).Adiciona, false);
    EXPECT_EQ(CarteiraTitulo(1000, 0, 1000, 0, false).Adiciona, false);
}

} // namespace
