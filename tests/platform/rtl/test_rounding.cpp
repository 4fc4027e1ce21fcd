#include <gtest/gtest.h>

#include "platform/rtl/Math.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/RoundingTable.h"

using namespace rtl;

namespace {

struct RoundCase {
    double value;
    int digit;
    double halfEven; // RoundTo
    double halfAway; // SimpleRoundTo
};

class Rounding : public testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, BothModesRoundTheDecimalValue) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(RoundTo(c.value, c.digit), c.halfEven) << c.value << " at " << c.digit;
    EXPECT_DOUBLE_EQ(RoundTo(c.value, c.digit, HalfEven), c.halfEven);
    EXPECT_DOUBLE_EQ(SimpleRoundTo(c.value, c.digit), c.halfAway) << c.value << " at " << c.digit;
    EXPECT_DOUBLE_EQ(RoundTo(c.value, c.digit, HalfAwayFromZero), c.halfAway);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rounding,
    testing::Values(
        // Exact halves in binary.
        RoundCase{0.125, -2, 0.12, 0.13}, RoundCase{0.375, -2, 0.38, 0.38},
        RoundCase{-0.125, -2, -0.12, -0.13}, RoundCase{2.5, 0, 2, 3}, RoundCase{3.5, 0, 4, 4},
        RoundCase{-2.5, 0, -2, -3}, RoundCase{0.5, 0, 0, 1},
        // Halves only in decimal: the binary value sits just below or above.
        RoundCase{2.675, -2, 2.68, 2.68}, RoundCase{2.665, -2, 2.66, 2.67}, RoundCase{1.005, -2, 1.0, 1.01},
        RoundCase{1.15 * 3, -1, 3.4, 3.5}, // 3.4499999999999997 computed, 3.45 meant
        // Not halves.
        RoundCase{185.18505, -2, 185.19, 185.19}, RoundCase{-0.004, -2, 0, 0}, RoundCase{0.0006, -2, 0, 0},
        RoundCase{9.995, -2, 10.0, 10.0}, RoundCase{0.05, -1, 0.0, 0.1},
        // Positive digits round to tens, hundreds.
        RoundCase{1250, 2, 1200, 1300}, RoundCase{1350, 2, 1400, 1400}, RoundCase{0, -2, 0, 0},
        // Finer than a double's 15 digits: unchanged.
        RoundCase{123456789012345678.0, -2, 123456789012345678.0, 123456789012345678.0}));

// Every magnitude an amount reaches rounds on its written digits: no cent
// moves on the way from 0.005 to 9,999,999,999,999.99.
TEST(Rounding, TheDecimalTableHoldsAtEveryMagnitude) {
    const char saved = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = '.';
    for (const auto& c : testsupport::RoundingTable()) {
        double v = std::strtod(c.value.c_str(), nullptr);
        SCOPED_TRACE(c.value + " at " + std::to_string(c.decimals));
        EXPECT_EQ(RoundTo(v, -c.decimals), std::strtod(c.halfEven.c_str(), nullptr));
        EXPECT_EQ(SimpleRoundTo(v, -c.decimals), std::strtod(c.halfAway.c_str(), nullptr));
        std::string mask = c.decimals ? "0." + std::string(static_cast<size_t>(c.decimals), '0') : "0";
        std::string shown = c.halfAway;
        if (size_t dot = shown.find('.'); c.decimals && dot == std::string::npos)
            shown += "." + std::string(static_cast<size_t>(c.decimals), '0');
        EXPECT_EQ(FormatFloat(mask, v), shown);
    }
    FormatSettings().DecimalSeparator = saved;
}

TEST(Round, IsHalfEvenOnTheDecimalValue) {
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(2.6), 3);
    // Rounding to cents as value × 100, rounded half even, / 100.
    EXPECT_EQ(Round(2.675 * 100), 268);
    EXPECT_THROW(Round(1e300), EInvalidOp);
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
    EXPECT_EQ(Floor(-2.5), -3);
    EXPECT_EQ(Ceil(2.1), 3);
}

TEST(Compare, TolerantComparisons) {
    EXPECT_TRUE(SameValue(0.1 + 0.2, 0.3));
    EXPECT_FALSE(SameValue(0.3, 0.31));
    EXPECT_EQ(CompareValue(1.0, 2.0), -1);
    EXPECT_TRUE(IsZero(1e-15));
}

} // namespace
