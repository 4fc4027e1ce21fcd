// The supply item's arithmetic: rounding in both modes (the embedded ROUND agreeing with Redonda), the
// totals, the cost of one row, the average over a complement chain and the host's DIFAL answers.
#include <gtest/gtest.h>

#include <map>

#include "hostdb/routines/Routines.h"
#include "notes/itemrules/ItemValores.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "tests/support/HostDbFixture.h"

namespace {

class ItemArredondamento : public HostDbFixture {};

TEST_F(ItemArredondamento, RedondaAsTheDatabaseAndRedondaValoresHalfToEven) {
    struct Caso {
        double valor, redonda, valores;
    };
    const Caso casos[] = {
        {0.125, 0.13, 0.12}, {-0.125, -0.13, -0.12}, {0.375, 0.38, 0.38}, {2.675, 2.68, 2.68}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_DOUBLE_EQ(Redonda(2, c.valor), c.redonda);
        EXPECT_DOUBLE_EQ(RedondaValores(2, c.valor), c.valores);
        EXPECT_DOUBLE_EQ(Value("select round(:valor, :casas_decimais) valor from dual",
                               {{"valor", rtl::Variant(c.valor)}, {"casas_decimais", rtl::Variant(2)}})
                             .AsFloat(),
                         c.redonda);
    }
    EXPECT_DOUBLE_EQ(Redonda(4, 1.23456), 1.2346);
}

TEST(ItemValores, MerchandiseValueFromQuantityUnitValueAndDiscount) {
    EXPECT_DOUBLE_EQ(*ValorMercadoriaItem(3, 10, 10, 99), 27); // the percentage wins over the value
    EXPECT_DOUBLE_EQ(*ValorMercadoriaItem(3, 10, 0, 5), 25);
    EXPECT_DOUBLE_EQ(*ValorMercadoriaItem(3, 3.3333, 0, 0), 10); // the gross value is rounded first
    EXPECT_FALSE(ValorMercadoriaItem(0, 10, 0, 0));              // a zero gross leaves the value alone
}

TEST(ItemValores, UnitValueDerivedFromTheMerchandiseValue) {
    EXPECT_DOUBLE_EQ(*ValorUnitarioItemDerivado(90, 0, 10, 0, 3), 100.0 / 3);
    EXPECT_DOUBLE_EQ(*ValorUnitarioItemDerivado(90, 0, 0, 10, 3), (90.0 + 10) / 3);
    EXPECT_FALSE(ValorUnitarioItemDerivado(90, 5, 10, 0, 3)); // a unit value is kept
    EXPECT_FALSE(ValorUnitarioItemDerivado(90, 0, 10, 0, 0)); // no purchase quantity
    EXPECT_FALSE(ValorUnitarioItemDerivado(0, 0, 10, 0, 3));
    // A discount of 100 % or more leaves no gross value to divide.
    EXPECT_FALSE(ValorUnitarioItemDerivado(90, 0, 100, 0, 3));
    EXPECT_FALSE(ValorUnitarioItemDerivado(90, 0, 120, 0, 3));
}

TEST(ItemValores, CostOfOneRow) {
    CustoItemEntrada i;
    i.VALOR_MERCADORIA = 900;
    i.VALOR_DESCONTO_ITEM = 100;
    i.VALOR_IPI = 50;
    i.VALOR_ICMS_ST = 20;
    i.TOTAL_PRODUTOS_NOTA = 2000; // the item is half the note
    i.DESCONTOS_NOTA = 40;
    i.DESPESAS_ACESSORIAS_NOTA = 60;
    i.FRETE_NOTA = 80;
    EXPECT_DOUBLE_EQ(CustoItem(i), 100 + 900 + 50 - 20 + 30 + 40 + 20);

    i.CREDITA_ICMS = 1;
    i.ICMS = 12;
    i.REDUCAO_ICMS = 50;
    // Net 900 - 20; reduced by half: 440; 12 % of it.
    EXPECT_NEAR(CustoItem(i), 1120 - 52.8, 1e-9);
    i.CREDITA_IPI = 1;
    i.IPI = 5;
    i.CREDITA_PIS = 1;
    i.VALOR_PIS_NFE = 7;
    i.CREDITA_DIFERENCIAL_ALIQUOTA = 1;
    i.VALOR_DIFERENCIAL_ALIQUOTA = 9;
    EXPECT_NEAR(CustoItem(i), 1120 - 52.8 - 45 - 7 + 9, 1e-9);

    // A note whose products total is 0 gives the item no share of its discount, expenses and freight.
    CustoItemEntrada semTotal = i;
    semTotal.TOTAL_PRODUTOS_NOTA = 0;
    semTotal.CREDITA_ICMS = 0;
    EXPECT_DOUBLE_EQ(CustoItem(semTotal), 100 + 900 + 50 - 45 - 7 + 20 + 9);
}

TEST(ItemValores, AverageCostOverTheComplementChain) {
    // 1 is complemented by 2, 2 by 3; each note adds cost 100 × its key and quantity 10.
    std::map<double, double> complementadaPor{{1, 2}, {2, 3}};
    std::map<double, double> complementa{{2, 1}, {3, 2}};
    auto seguinte = [](const std::map<double, double>& m) {
        return [&m](const NotaCadeia& n) -> std::optional<NotaCadeia> {
            auto it = m.find(n.sequencial);
            if (it == m.end())
                return std::nullopt;
            return NotaCadeia{it->second, 1, 5, 0};
        };
    };
    std::vector<double> somadas;
    auto soma = [&](const NotaCadeia& n, double& custo, double& quantidade) {
        somadas.push_back(n.sequencial);
        custo += 100 * n.sequencial;
        quantidade += 10;
    };
    EXPECT_DOUBLE_EQ(CustoMedioCadeia({2, 1, 5, 0}, seguinte(complementadaPor), seguinte(complementa), soma),
                     600.0 / 30);
    EXPECT_EQ(somadas, (std::vector<double>{3, 2, 1}));

    // A loop back to a note walked already ends the walk.
    complementadaPor[3] = 1;
    complementa[1] = 3;
    somadas.clear();
    EXPECT_DOUBLE_EQ(CustoMedioCadeia({1, 1, 5, 0}, seguinte(complementadaPor), seguinte(complementa), soma),
                     600.0 / 30);
    EXPECT_EQ(somadas.size(), 3u);

    // No stock quantity: the cost itself is the unit cost.
    auto semQuantidade = [](const NotaCadeia&, double& custo, double&) { custo += 250; };
    auto nenhuma = [](const NotaCadeia&) -> std::optional<NotaCadeia> { return std::nullopt; };
    EXPECT_DOUBLE_EQ(CustoMedioCadeia({7, 1, 5, 0}, nenhuma, nenhuma, semQuantidade), 250);
}

TEST(ItemValores, RelievedIcms) {
    double icms = 0, desonerado = 0;
    CalculaIcmsDesonerado(icms, desonerado, 1000, 12, 10);
    EXPECT_DOUBLE_EQ(icms, 108.00);
    EXPECT_DOUBLE_EQ(desonerado, 12.00);
    // Halves go to the even hundredth: 0.125 of ICMS becomes 0.12.
    CalculaIcmsDesonerado(icms, desonerado, 12.5, 1, 0);
    EXPECT_DOUBLE_EQ(icms, 0.12);
    EXPECT_DOUBLE_EQ(desonerado, 0);
}

TEST(ItemValores, DifalOfBothCalculationForms) {
    // Single base: the goods value at the rate difference.
    EXPECT_DOUBLE_EQ(hostdb::CalculaBaseDifal("U", 1000, 6, 12, 18, 0, 0), 1000);
    EXPECT_DOUBLE_EQ(hostdb::CalculaValorDifal("U", 1000, 1000, 6, 18, 12), 60);
    // Double base: the origin's ICMS out, the destination's in.
    EXPECT_DOUBLE_EQ(hostdb::CalculaBaseDifal("D", 1000, 6, 12, 18, 0, 0), 1073.17);
    EXPECT_DOUBLE_EQ(hostdb::CalculaValorDifal("D", 1000, 1073.17, 6, 18, 12), 73.17);
    // A released base is the one typed; no rate difference gives nothing.
    EXPECT_DOUBLE_EQ(hostdb::CalculaBaseDifal("D", 1000, 6, 12, 18, 1, 500), 500);
    EXPECT_DOUBLE_EQ(hostdb::CalculaBaseDifal("U", 1000, 0, 12, 12, 0, 0), 0);
    EXPECT_DOUBLE_EQ(hostdb::CalculaValorDifal("U", 1000, 1000, 0, 12, 12), 0);
}

} // namespace
