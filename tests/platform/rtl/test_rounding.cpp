#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "platform/rtl/Decimal.h"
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

// A value of few digits rounds half away from zero on its decimal reading, as a count of units of the last
// place kept: 2.675 is 2.67500000000000 and 268 hundredths.
TEST(RoundedUnits, AreTheDecimalReadingRoundedHalfAway) {
    struct Case {
        double value;
        int decimals;
        uint64_t units;
    };
    const Case cases[] = {
        {2.675, 2, 268},
        {0.125, 2, 13},
        {1.005, 2, 101},
        {-1.005, 2, 101},
        {999.995, 2, 100000},
        {2.5, 0, 3},
        {-2.5, 0, 3},
        {2.4, 0, 2},
        {0.0, 2, 0},
        {-0.0, 4, 0},
        {12, 4, 120000},
        {0.0004, 3, 0},
        {0.0005, 3, 1},
        {185.18505, 2, 18519},
        {9999999999999.99, 2, 999999999999999},
        {12.3456789, 2, 1235},
        {99999999999999.0, 0, 99999999999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.decimals));
        uint64_t units = 0;
        ASSERT_TRUE(detail::RoundedUnits(c.value, c.decimals, units));
        EXPECT_EQ(units, c.units);
    }
}

// Whatever value it answers for, the answer is ToDecimal's reading rounded at the same place.
TEST(RoundedUnits, AgreeWithTheDecimalReadingOfAnyValue) {
    std::mt19937_64 rng(20261218);
    const auto below = [&rng](uint64_t n) { return rng() % n; };
    for (int i = 0; i < 300000; ++i) {
        double v = 0;
        switch (below(5)) {
        case 0: // amounts and quantities
            v = static_cast<double>(below(100000000000)) / std::pow(10.0, static_cast<double>(below(7)));
            break;
        case 1: // halves at the place kept, and their neighbours
            v = (static_cast<double>(below(10000000)) + 0.5) / std::pow(10.0, static_cast<double>(below(6)));
            v = below(3) == 0 ? std::nextafter(v, 0.0) : below(2) == 0 ? std::nextafter(v, 1e300) : v;
            break;
        case 2: // whole numbers of any size, past 2^53
            v = static_cast<double>(below(uint64_t{1} << below(64) | 1));
            break;
        case 3: { // any finite double
            uint64_t bits = rng();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v))
                continue;
            break;
        }
        default: // near powers of ten
            v = std::nextafter(std::pow(10.0, static_cast<double>(below(30)) - 12), below(2) ? 0.0 : 1e300);
            break;
        }
        v = below(2) ? -v : v;
        const int decimals = static_cast<int>(below(9));
        uint64_t units = 0;
        if (!detail::RoundedUnits(v, decimals, units))
            continue;
        detail::Decimal reading = detail::ToDecimal(std::fabs(v));
        detail::RoundAt(reading, decimals, detail::HalfMode::AwayFromZero);
        std::string digits = detail::IntegerDigits(reading) + detail::FractionDigits(reading, decimals);
        if (digits.empty())
            digits = "0";
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        ASSERT_EQ(std::to_string(units), digits) << std::hexfloat << v << " at " << decimals;
    }
}

TEST(Compare, TolerantComparisons) {
    EXPECT_TRUE(SameValue(0.1 + 0.2, 0.3));
    EXPECT_FALSE(SameValue(0.3, 0.31));
    EXPECT_EQ(CompareValue(1.0, 2.0), -1);
    EXPECT_TRUE(IsZero(1e-15));
}

} // namespace
