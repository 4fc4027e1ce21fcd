#pragma once
// Decimal view of a double, shared by the rounding and formatting routines.
//
// A double is first read as its 15 significant decimal digits - the precision
// a double guarantees - so 2.675 is 2.67500000000000 and not the binary
// 2.67499999999999982236431605997495353221893310546875. Rounding then works on
// those decimal digits, the way a person doing decimal arithmetic would.
#include <cstdint>
#include <string>

namespace rtl::detail {

enum class HalfMode { Even, AwayFromZero };

// value = (negative ? -1 : 1) * 0.digits * 10^exponent; no leading or trailing
// zeros in digits; empty digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
};

constexpr int DoubleDigits = 15;

Decimal ToDecimal(double v, int significant = DoubleDigits); // v finite
double ToDouble(const Decimal& d);
// Keeps `decimals` places after the point (negative: rounds to tens, hundreds, …).
void RoundAt(Decimal& d, int decimals, HalfMode mode);
// Drops every digit past `decimals` places after the point.
void TruncateAt(Decimal& d, int decimals);
// Keeps `significant` digits.
void RoundSignificant(Decimal& d, int significant, HalfMode mode);
// The integer digits ("" for zero) and `count` fraction digits, zero padded.
std::string IntegerDigits(const Decimal& d);
std::string FractionDigits(const Decimal& d, int count);

// |v| rounded half away from zero at `decimals` places, in units of the last place kept (2.675 at 2 is 268):
// what ToDecimal and RoundAt give, without their digit text. False where v is not a decimal of at most 15
// digits and at most 8 places past those kept (1/3, 0.1 + 0.2), or where the units pass 64 bits. v finite.
bool RoundedUnits(double v, int decimals, uint64_t& units);

// The double nearest to v's 15-digit decimal reading: what a decimal number
// type would hold after an operation (0.1 + 0.2 gives the double of 0.3).
double DecimalValue(double v);

} // namespace rtl::detail
