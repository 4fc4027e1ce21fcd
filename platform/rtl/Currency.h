#pragma once
// The platform's Currency: a fixed-point amount with four decimals, held as a
// whole number of ten-thousandths so that sums and cents are exact.
#include <compare>
#include <cstdint>

namespace rtl {

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int value) : units_(static_cast<int64_t>(value) * Scale) {}
    // Rounded half away from zero at the fourth decimal, in decimal (2.00005 is 2.0001);
    // a value out of the type's range raises EOverflow.
    Currency(double value);

    static constexpr Currency FromUnits(int64_t units) {
        Currency c;
        c.units_ = units;
        return c;
    }
    constexpr int64_t Units() const { return units_; }
    double AsDouble() const { return static_cast<double>(units_) / Scale; }
    // Whole cents, half away from zero: 0.125 is 13 cents, -0.125 is -13.
    int64_t RoundedCents() const;

    constexpr Currency operator-() const { return FromUnits(-units_); }
    constexpr Currency operator+(Currency o) const { return FromUnits(units_ + o.units_); }
    constexpr Currency operator-(Currency o) const { return FromUnits(units_ - o.units_); }
    Currency& operator+=(Currency o) {
        units_ += o.units_;
        return *this;
    }
    Currency& operator-=(Currency o) {
        units_ -= o.units_;
        return *this;
    }
    constexpr bool operator==(const Currency&) const = default;
    constexpr auto operator<=>(const Currency&) const = default;

private:
    int64_t units_ = 0;
};

} // namespace rtl
