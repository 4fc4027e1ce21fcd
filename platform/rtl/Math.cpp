#include "platform/rtl/Math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace detail {

Decimal ToDecimal(double v, int significant) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0)
        return d;
    significant = std::clamp(significant, 1, 17);
    char buf[64];
    // The same text as printf's "%.*e", without its cost (display formats run this for every grid cell).
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific,
                                       significant - 1);
    *written.ptr = '\0';
    // buf: d[.ddd]e±xx
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    d.digits = digits;
    d.exponent = exp10 + 1;
    if (d.digits.empty())
        d.negative = false;
    return d;
}

namespace {

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactPowers = 22; // 10^22 is the last power of ten a double holds exactly

constexpr int kMostDecimals = 19; // 10^19 is the last power of ten in 64 bits
constexpr auto kUnitPowers = [] {
    std::array<uint64_t, kMostDecimals + 1> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

} // namespace

bool RoundedUnits(double v, int decimals, uint64_t& units) {
    if (decimals < 0 || decimals > kMostDecimals)
        return false;
    const double a = std::fabs(v);
    // a as reading * 10^-places. A decimal of at most 15 digits that converts to a is a's 15-digit reading
    // (a double holds 15 digits through a round trip), so a division that gives a back proves it.
    uint64_t reading = 0;
    int places = 0;
    if (a < 1e15 && static_cast<double>(static_cast<uint64_t>(a)) == a) {
        reading = static_cast<uint64_t>(a);
    } else {
        for (places = decimals;; ++places) {
            if (places > std::min(decimals + 8, kExactPowers))
                return false;
            const double scaled = a * kPowers[static_cast<size_t>(places)];
            if (!(scaled < 1e15))
                return false;
            reading = static_cast<uint64_t>(scaled + 0.5);
            if (static_cast<double>(reading) / kPowers[static_cast<size_t>(places)] == a)
                break;
        }
    }
    if (places <= decimals) {
        const uint64_t scale = kUnitPowers[static_cast<size_t>(decimals - places)];
        if (reading > UINT64_MAX / scale)
            return false;
        units = reading * scale;
    } else {
        const uint64_t scale = kUnitPowers[static_cast<size_t>(places - decimals)];
        units = reading / scale + (reading % scale >= scale / 2 ? 1 : 0);
    }
    return true;
}

double ToDouble(const Decimal& d) {
    if (d.IsZero())
        return 0.0;
    std::string s = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.exponent);
    return std::strtod(s.c_str(), nullptr);
}

namespace {

// Keeps the first `keep` digits, rounding on the rest.
void roundDigits(Decimal& d, int keep, HalfMode mode) {
    if (d.IsZero() || keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.negative = false;
        return;
    }
    const char first = d.digits[static_cast<size_t>(keep)];
    bool restNonZero = d.digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) != std::string::npos;
    bool up;
    if (first > '5' || (first == '5' && restNonZero))
        up = true;
    else if (first < '5')
        up = false;
    else if (mode == HalfMode::AwayFromZero)
        up = true;
    else // an exact half goes to the even neighbour
        up = keep > 0 && ((d.digits[static_cast<size_t>(keep) - 1] - '0') % 2 == 1);
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.negative = false;
}

} // namespace

void RoundAt(Decimal& d, int decimals, HalfMode mode) {
    roundDigits(d, d.exponent + decimals, mode);
}

void TruncateAt(Decimal& d, int decimals) {
    int keep = d.exponent + decimals;
    if (d.IsZero() || keep >= static_cast<int>(d.digits.size()))
        return;
    d.digits.resize(static_cast<size_t>(std::max(keep, 0)));
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.negative = false;
}

double DecimalValue(double v) {
    // whole numbers a double holds exactly need no decimal reading
    if (!std::isfinite(v) || (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0))
        return v;
    return ToDouble(ToDecimal(v));
}

void RoundSignificant(Decimal& d, int significant, HalfMode mode) {
    roundDigits(d, significant, mode);
}

std::string IntegerDigits(const Decimal& d) {
    if (d.IsZero() || d.exponent <= 0)
        return {};
    std::string r =
        d.digits.substr(0, static_cast<size_t>(std::min<int>(d.exponent, static_cast<int>(d.digits.size()))));
    r.append(static_cast<size_t>(std::max(0, d.exponent - static_cast<int>(d.digits.size()))), '0');
    return r;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string r;
    for (int k = 0; k < count; ++k) {
        int idx = d.exponent + k;
        r += idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(idx)] : '0';
    }
    return r;
}

} // namespace detail

double RoundTo(double value, int digit, TRoundingMode mode) {
    if (!std::isfinite(value) || value == 0)
        return value;
    detail::Decimal d = detail::ToDecimal(value);
    // A digit below the 15 significant ones has nothing to round.
    if (d.exponent - digit >= detail::DoubleDigits)
        return value;
    detail::RoundAt(d, -digit, mode == HalfEven ? detail::HalfMode::Even : detail::HalfMode::AwayFromZero);
    return detail::ToDouble(d);
}

double RoundTo(double value, int digit) {
    return RoundTo(value, digit, HalfEven);
}

double SimpleRoundTo(double value, int digit) {
    return RoundTo(value, digit, HalfAwayFromZero);
}

namespace {

int64_t toInt64(double v, const char* what) {
    // 2^63 is the first double past the range.
    if (!std::isfinite(v) || v >= 9223372036854775808.0 || v < -9223372036854775808.0)
        throw EInvalidOp(consts::Fmt(consts::SInvalidOp, what));
    return static_cast<int64_t>(v);
}

} // namespace

int64_t Round(double value) {
    return toInt64(RoundTo(value, 0, HalfEven), "Round");
}

int64_t Trunc(double value) {
    return toInt64(std::trunc(value), "Trunc");
}

double Int(double value) {
    return std::trunc(value);
}

double Frac(double value) {
    return value - std::trunc(value);
}

int64_t Ceil(double value) {
    return toInt64(std::ceil(value), "Ceil");
}

int64_t Floor(double value) {
    return toInt64(std::floor(value), "Floor");
}

double Power(double base, double exponent) {
    return std::pow(base, exponent);
}

double IntPower(double base, int exponent) {
    return std::pow(base, exponent);
}

namespace {

double tolerance(double a, double b, double epsilon) {
    if (epsilon != 0)
        return epsilon;
    // The platform's default: a few digits short of the double's precision.
    return std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
}

} // namespace

bool IsZero(double value, double epsilon) {
    return std::fabs(value) <= (epsilon != 0 ? epsilon : 1e-12);
}

bool SameValue(double a, double b, double epsilon) {
    if (a == b)
        return true;
    return std::fabs(a - b) <= tolerance(a, b, epsilon);
}

int CompareValue(double a, double b, double epsilon) {
    if (SameValue(a, b, epsilon))
        return 0;
    return a < b ? -1 : 1;
}

int Sign(double value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

bool IsNan(double value) {
    return std::isnan(value);
}

bool IsInfinite(double value) {
    return std::isinf(value);
}

} // namespace rtl
