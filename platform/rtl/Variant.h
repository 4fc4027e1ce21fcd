#pragma once
// Variant: the dynamically typed value of fields, parameters and lookups.
// Null is distinct from every value; a date-time is a real number of days
// since 1899-12-30 tagged as a date.
#include <cstdint>
#include <string>
#include <variant>

namespace rtl {

using TDateTime = double;

enum class VarType { Null, Integer, Real, String, DateTime, Boolean };

class Variant {
public:
    Variant() = default;
    Variant(int v) : v_(static_cast<int64_t>(v)) {}
    Variant(long v) : v_(static_cast<int64_t>(v)) {}
    Variant(long long v) : v_(static_cast<int64_t>(v)) {}
    Variant(unsigned v) : v_(static_cast<int64_t>(v)) {}
    Variant(unsigned long v) : v_(static_cast<int64_t>(v)) {}
    Variant(unsigned long long v) : v_(static_cast<int64_t>(v)) {}
    Variant(float v) : v_(static_cast<double>(v)) {}
    Variant(double v) : v_(v) {}
    Variant(bool v) : v_(v) {}
    Variant(const char* v) : v_(std::string(v)) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(std::string_view v) : v_(std::string(v)) {}

    static Variant DateTime(TDateTime d) {
        Variant r;
        r.v_ = Date{d};
        return r;
    }

    // The alternatives stand in VarType's order.
    VarType Type() const { return static_cast<VarType>(v_.index()); }
    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsNumeric() const { return Type() == VarType::Integer || Type() == VarType::Real; }

    // Conversions follow the platform: Null reads as "" or raises on numbers.
    std::string AsString() const;
    int64_t AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    TDateTime AsDateTime() const;

    // Like AsX but Null (or an unconvertible text) gives the default.
    int64_t AsInteger(int64_t def) const;
    double AsFloat(double def) const;

    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }

private:
    struct Date {
        TDateTime value;
    };
    std::variant<std::monostate, int64_t, double, std::string, Date, bool> v_;
};

inline constexpr Variant Null{};

inline bool VarIsNull(const Variant& v) {
    return v.IsNull();
}
inline std::string VarToStr(const Variant& v) {
    return v.AsString();
}
const char* VarTypeName(VarType t);

} // namespace rtl
