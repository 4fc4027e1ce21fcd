#pragma once
// Variant: the dynamically typed value of fields, parameters and lookups.
// Null is distinct from every value; a date-time is a real number of days
// since 1899-12-30 tagged as a date.
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace rtl {

using TDateTime = double;

enum class VarType { Null, Integer, Real, String, DateTime, Boolean };

// A tag and either the bits of a scalar or a text. Copies, moves and destruction of a scalar are a
// tag test and one word: datasets move values through their edit buffers on every field write. A text of
// up to kShortText bytes is kept in the value itself, so a field's value or a copy of it takes no
// allocation; a longer one is a std::string.
class Variant {
public:
    static constexpr size_t kShortText = 32;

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
    Variant(const std::string& v) : Variant(std::string_view(v)) {}
    Variant(std::string&& v) : type_(VarType::String) {
        if (v.size() <= kShortText)
            setShort(v.data(), v.size());
        else
            setLong(std::move(v));
    }
    Variant(std::string_view v) : type_(VarType::String) {
        if (v.size() <= kShortText)
            setShort(v.data(), v.size());
        else
            setLong(std::string(v));
    }

    Variant(const Variant& o) : bits_(0) { copyFrom(o); }
    Variant(Variant&& o) noexcept : bits_(0) { moveFrom(o); }
    Variant& operator=(const Variant& o) {
        if (long_ && o.long_) {
            s_ = o.s_;
        } else if (this != &o) {
            reset();
            copyFrom(o);
        }
        return *this;
    }
    Variant& operator=(Variant&& o) noexcept {
        if (long_ && o.long_) {
            s_ = std::move(o.s_);
        } else if (this != &o) {
            reset();
            moveFrom(o);
        }
        return *this;
    }
    constexpr ~Variant() {
        if (long_)
            std::destroy_at(&s_);
    }

    static Variant DateTime(TDateTime d) {
        Variant r(d);
        r.type_ = VarType::DateTime;
        return r;
    }

    VarType Type() const { return type_; }
    bool IsNull() const { return type_ == VarType::Null; }
    // A text value's bytes without a copy, valid while the value stands; empty for the other kinds.
    std::string_view TextView() const { return type_ == VarType::String ? text() : std::string_view(); }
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
    // The whole buffer is written, so that a copy takes it as one block.
    void setShort(const char* p, size_t n) noexcept {
        std::memset(chars_, 0, kShortText);
        if (n > 0) // an empty view may carry no address, which memcpy must not be given
            std::memcpy(chars_, p, n);
        size_ = static_cast<uint16_t>(n);
    }
    void setLong(std::string&& v);
    // Takes `o`'s value; *this holds none.
    void copyFrom(const Variant& o) {
        if (o.long_)
            std::construct_at(&s_, o.s_);
        takeInline(o);
    }
    // As copyFrom; a text left behind is empty, as a moved std::string is.
    void moveFrom(Variant& o) noexcept {
        if (o.long_)
            std::construct_at(&s_, std::move(o.s_));
        takeInline(o);
        o.size_ = 0;
    }
    // What a copy and a move take alike: the kind, and the value held in place (all but a long text).
    void takeInline(const Variant& o) noexcept {
        if (o.type_ == VarType::String) {
            if (!o.long_)
                std::memcpy(chars_, o.chars_, kShortText);
        } else {
            bits_ = o.bits_;
        }
        type_ = o.type_;
        size_ = o.size_;
        long_ = o.long_;
    }
    void reset() noexcept {
        if (long_)
            std::destroy_at(&s_);
        type_ = VarType::Null;
        size_ = 0;
        long_ = false;
        bits_ = 0;
    }
    std::string_view text() const { return long_ ? std::string_view(s_) : std::string_view(chars_, size_); }
    int64_t convertInteger() const;
    double convertFloat() const;
    double real() const { return std::bit_cast<double>(bits_); }

    VarType type_ = VarType::Null;
    uint16_t size_ = 0; // a short text's length
    bool long_ = false; // the text is s_
    union {
        uint64_t bits_; // an integer's or a real's bits, or a Boolean's 0 and 1
        char chars_[kShortText];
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
