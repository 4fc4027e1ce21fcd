#pragma once
// Variant: the dynamically typed value of fields, parameters and lookups.
// Null is distinct from every value; a date-time is a real number of days
// since 1899-12-30 tagged as a date.
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rtl {

using TDateTime = double;

enum class VarType { Null, Integer, Real, String, DateTime, Boolean };

// A tag and either the bits of a scalar or a text. Copies, moves and destruction of a scalar are a
// tag test and one word: datasets move values through their edit buffers on every field write.
class Variant {
public:
    constexpr Variant() noexcept : bits_(0) {}
    Variant(int v) noexcept : Variant(static_cast<long long>(v)) {}
    Variant(long v) noexcept : Variant(static_cast<long long>(v)) {}
    Variant(long long v) noexcept
        : type_(VarType::Integer), bits_(std::bit_cast<uint64_t>(static_cast<int64_t>(v))) {}
    Variant(unsigned v) noexcept : Variant(static_cast<long long>(v)) {}
    Variant(unsigned long v) noexcept : Variant(static_cast<long long>(v)) {}
    Variant(unsigned long long v) noexcept : Variant(static_cast<long long>(v)) {}
    Variant(float v) noexcept : Variant(static_cast<double>(v)) {}
    Variant(double v) noexcept : type_(VarType::Real), bits_(std::bit_cast<uint64_t>(v)) {}
    Variant(bool v) noexcept : type_(VarType::Boolean), bits_(v ? 1 : 0) {}
    Variant(const char* v) : Variant(std::string(v)) {}
    Variant(std::string v) : type_(VarType::String) { std::construct_at(&s_, std::move(v)); }
    Variant(std::string_view v) : Variant(std::string(v)) {}

    Variant(const Variant& o) : type_(o.type_) {
        if (o.type_ == VarType::String)
            std::construct_at(&s_, o.s_);
        else
            bits_ = o.bits_;
    }
    Variant(Variant&& o) noexcept : type_(o.type_) {
        if (o.type_ == VarType::String)
            std::construct_at(&s_, std::move(o.s_));
        else
            bits_ = o.bits_;
    }
    Variant& operator=(const Variant& o) {
        if (type_ == VarType::String && o.type_ == VarType::String) {
            s_ = o.s_;
        } else if (this != &o) {
            reset();
            if (o.type_ == VarType::String)
                std::construct_at(&s_, o.s_);
            else
                bits_ = o.bits_;
            type_ = o.type_;
        }
        return *this;
    }
    Variant& operator=(Variant&& o) noexcept {
        if (type_ == VarType::String && o.type_ == VarType::String) {
            s_ = std::move(o.s_);
        } else if (this != &o) {
            reset();
            if (o.type_ == VarType::String)
                std::construct_at(&s_, std::move(o.s_));
            else
                bits_ = o.bits_;
            type_ = o.type_;
        }
        return *this;
    }
    constexpr ~Variant() {
        if (type_ == VarType::String)
            std::destroy_at(&s_);
    }

    static Variant DateTime(TDateTime d) {
        Variant r(d);
        r.type_ = VarType::DateTime;
        return r;
    }

    VarType Type() const { return type_; }
    bool IsNull() const { return type_ == VarType::Null; }
    bool IsNumeric() const { return type_ == VarType::Integer || type_ == VarType::Real; }

    // Conversions follow the platform: Null reads as "" or raises on numbers.
    std::string AsString() const;
    int64_t AsInteger() const {
        return type_ == VarType::Integer ? std::bit_cast<int64_t>(bits_) : convertInteger();
    }
    double AsFloat() const { return type_ == VarType::Real ? std::bit_cast<double>(bits_) : convertFloat(); }
    bool AsBoolean() const;
    TDateTime AsDateTime() const {
        return type_ == VarType::DateTime || type_ == VarType::Real ? std::bit_cast<double>(bits_)
                                                                    : convertFloat();
    }

    // Like AsX but Null (or an unconvertible text) gives the default.
    int64_t AsInteger(int64_t def) const;
    double AsFloat(double def) const;

    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }

private:
    void reset() noexcept {
        if (type_ == VarType::String)
            std::destroy_at(&s_);
        type_ = VarType::Null;
        bits_ = 0;
    }
    int64_t convertInteger() const;
    double convertFloat() const;
    double real() const { return std::bit_cast<double>(bits_); }

    VarType type_ = VarType::Null;
    union {
        uint64_t bits_; // an integer's or a real's bits, or a Boolean's 0 and 1
        std::string s_;
    };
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
