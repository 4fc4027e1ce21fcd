#pragma once
// Rounding and small numeric helpers.
//
// RoundTo and SimpleRoundTo take the platform's digit: a power of ten, so -2
// rounds to hundredths and 2 to hundreds. They round the value's decimal
// digits, not its binary approximation: the double is read as its 15
// significant digits and rounded there, so 2.675 to -2 gives 2.68 in both
// modes and 0.125 gives 0.12 half-even and 0.13 half away from zero. A digit
// finer than those 15 digits leaves the value as it is.
#include <cstdint>

namespace rtl {

enum class TRoundingMode { HalfEven, HalfAwayFromZero };
using enum TRoundingMode;

double RoundTo(double value, int digit);            // half to even (banker's)
double SimpleRoundTo(double value, int digit = -2); // half away from zero
double RoundTo(double value, int digit, TRoundingMode mode);

int64_t Round(double value); // half to even, like the platform; raises EInvalidOp out of range
int64_t Trunc(double value); // towards zero; raises EInvalidOp out of range
double Int(double value);    // whole part, as a real
double Frac(double value);   // value - Int(value), keeps the sign
int64_t Ceil(double value);
int64_t Floor(double value);
double Power(double base, double exponent);
double IntPower(double base, int exponent);

// Comparisons with a tolerance; 0 picks one scaled to the magnitudes.
bool IsZero(double value, double epsilon = 0);
bool SameValue(double a, double b, double epsilon = 0);
int CompareValue(double a, double b, double epsilon = 0); // -1, 0, 1
int Sign(double value);
bool IsNan(double value);
bool IsInfinite(double value);

template <class T> T Max(T a, T b) {
    return a < b ? b : a;
}
template <class T> T Min(T a, T b) {
    return b < a ? b : a;
}

} // namespace rtl
