// The retention arithmetic and the lot checks as plain functions: totals, base, the quantity in the
// taxable unit and the order of the checks before a lot row is stored.
#include <gtest/gtest.h>

#include "notes/itemrules/ItemRetencaoLotes.h"

using rtl::Variant;

TEST(RetencaoPrevidencia, TotalsAreUnroundedDifferences) {
    const TotaisPrevidencia t = CalculaTotaisPrevidencia(22.005, 2, 8.5, 7.25, 1.125);
    EXPECT_DOUBLE_EQ(t.PREV_TOTAL_PRINCIPAL, 11.505);
    EXPECT_DOUBLE_EQ(t.PREV_TOTAL_ADICIONAL, 6.125);
    EXPECT_DOUBLE_EQ(t.PREV_TOTAL_GERAL, 17.63);
    // Processes above the retention give a negative total, as stored rows may hold.
    EXPECT_DOUBLE_EQ(CalculaTotaisPrevidencia(5, 0, 8.5, 0, 0).PREV_TOTAL_PRINCIPAL, -3.5);
}

// The second amount is always added and the third is subtracted only when the flag is false: 1000
// + 50 - 30 = 1020 against 1000 + 50 = 1050.
TEST(RetencaoPrevidencia, BaseKeepsTheDiscountOnlyWhenTheItemSaysSo) {
    EXPECT_DOUBLE_EQ(BasePrevidencia(1000, 50, 30, false), 1020);
    EXPECT_DOUBLE_EQ(BasePrevidencia(1000, 50, 30, true), 1050);
    EXPECT_EQ(TipoProcesso(false), "P");
    EXPECT_EQ(TipoProcesso(true), "A");
}

TEST(RetencaoPrevidencia, QuantityInTheTaxableUnit) {
    // KG to TON divides by 1000 and KG to G multiplies by it, while MC to KG keeps the number.
    // Those three pairs turn a negative quantity into 0; equal units and unlisted pairs let it
    // through, as -3 and -7 show.
    const struct {
        const char *item, *tributavel;
        double q, esperado;
    } casos[] = {
        {"LT", "LT", 250, 250},   {"LT", "LT", -3, -3}, // the same unit, unconverted whatever its sign
        {"KG", "TON", 2500, 2.5}, {"KG", "TON", -5, 0}, //
        {"KG", "G", 1.5, 1500},   {"KG", "G", 0, 0},    //
        {"MC", "KG", 12, 12},     {"MC", "KG", -1, 0},  //
        {"UN", "KG", -7, -7},     {"KG", "", 3, 3},     // any other pair: the quantity itself
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(QuantidadeTributavel(c.item, c.tributavel, c.q), c.esperado)
            << c.item << " -> " << c.tributavel << " " << c.q;
}

TEST(LoteValidade, ChecksInTheirOrder) {
    // The current moment is noon, so an expiry of the same date, stored as midnight, already
    // counts as past. The following day is the earliest date used here that passes.
    const rtl::TDateTime agora = rtl::EncodeDate(2026, 3, 10) + 0.5;
    const Variant amanha(rtl::EncodeDate(2026, 3, 11)), hoje(rtl::EncodeDate(2026, 3, 10));
    const struct {
        const char* caso;
        Variant quantidade, validade, numero, item;
        bool clickAdiciona;
        const char* mensagem; // nullptr: passes
        // 4 goes with the quantity, 5 with the expiry and 6 with the lot number; a missing item
        // belongs to no column and gives -1.
        int coluna;
    } casos[] = {
        {"complete", Variant(5), amanha, Variant("L1"), Variant(16), false, nullptr, 0},
        {"zero", Variant(0), amanha, Variant("L1"), Variant(16), false, TextosLotes::kQuantidadeZero, 4},
        {"empty quantity", Variant(), amanha, Variant("L1"), Variant(16), false, TextosLotes::kQuantidadeZero,
         4},
        {"negative", Variant(-2), amanha, Variant("L1"), Variant(16), false, TextosLotes::kQuantidadeZero, 4},
        {"no expiry", Variant(5), Variant(), Variant("L1"), Variant(16), false, TextosLotes::kValidadeNula,
         5},
        {"no number", Variant(5), amanha, Variant(), Variant(16), false, TextosLotes::kNumeroNulo, 6},
        {"expiry today", Variant(5), hoje, Variant("L1"), Variant(16), false, TextosLotes::kValidadeVencida,
         5},
        {"no item", Variant(5), amanha, Variant("L1"), Variant(), false, TextosLotes::kItemNulo, -1},
        {"the quantity first", Variant(0), Variant(), Variant(), Variant(), false,
         TextosLotes::kQuantidadeZero, 4},
        {"adding: only the item", Variant(0), Variant(), Variant(), Variant(16), true, nullptr, 0},
        {"adding without item", Variant(0), Variant(), Variant(), Variant(), true, TextosLotes::kItemNulo,
         -1},
    };
    for (const auto& c : casos) {
        const auto r = VerificaLote(c.quantidade, c.validade, c.numero, c.item, agora, c.clickAdiciona);
        if (!c.mensagem) {
            EXPECT_FALSE(r) << c.caso;
            continue;
        }
        // Must be an ASSERT: the next lines dereference the result, which is empty when the checks
        // pass.
        ASSERT_TRUE(r) << c.caso;
        EXPECT_STREQ(r->mensagem, c.mensagem) << c.caso;
        EXPECT_EQ(r->coluna, c.coluna) << c.caso;
    }
    EXPECT_EQ(UltimaColunaLote(0), 6);
    EXPECT_EQ(UltimaColunaLote(1), 8);
}
