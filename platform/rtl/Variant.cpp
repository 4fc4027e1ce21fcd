#include "platform/rtl/Variant.h"

#include <cmath>

#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

const char* VarTypeName(VarType t) {
    switch (t) {
    case VarType::Null:
        return "Null";
    case VarType::Integer:
        return "Integer";
    case VarType::Real:
        return "Double";
    case VarType::String:
        return "String";
    case VarType::DateTime:
        return "Date";
    case VarType::Boolean:
        return "Boolean";
    }
    return "?";
}

namespace {
[[noreturn]] void castError(VarType from, const char* to) {
    throw EVariantError(consts::Fmt(consts::SVarTypeCastError, VarTypeName(from), to));
}
} // namespace

// Out of line: inlined, GCC 12 cannot tell that a text this long is not in std::string's own buffer, and
// warns of a read past it.
void Variant::setLong(std::string&& v) {
    std::construct_at(&s_, std::move(v));
    long_ = true;
}

std::string Variant::AsString() const {
    switch (Type()) {
    case VarType::Null:
        return "";
    case VarType::Integer:
        return IntToStr(std::bit_cast<int64_t>(bits_));
    case VarType::Real:
        return FloatToStr(real());
    case VarType::String:
        return long_ ? s_ : std::string(chars_, size_);
    case VarType::DateTime:
        return DateTimeToStr(real());
    case VarType::Boolean:
        return (bits_ != 0) ? "True" : "False";
    }
    return "";
}

int64_t Variant::convertInteger() const {
    switch (Type()) {
    case VarType::Integer:
        return std::bit_cast<int64_t>(bits_);
    case VarType::Real:
        return static_cast<int64_t>(std::nearbyint(real()));
    case VarType::DateTime:
        return static_cast<int64_t>(real());
    case VarType::Boolean:
        return (bits_ != 0) ? -1 : 0;
    case VarType::String: {
        const std::string s = AsString();
        int64_t i = 0;
        if (TryStrToInt(s, i))
            return i;
        double d = 0;
        if (TryStrToFloat(s, d))
            return static_cast<int64_t>(std::nearbyint(d));
        castError(VarType::String, "Integer");
    }
    case VarType::Null:
        break;
    }
    castError(VarType::Null, "Integer");
}

double Variant::convertFloat() const {
    switch (Type()) {
    case VarType::Integer:
        return static_cast<double>(std::bit_cast<int64_t>(bits_));
    case VarType::Real:
        return real();
    case VarType::DateTime:
        return real();
    case VarType::Boolean:
        return (bits_ != 0) ? -1.0 : 0.0;
    case VarType::String: {
        double d = 0;
        if (TryStrToFloat(AsString(), d))
            return d;
        castError(VarType::String, "Double");
    }
    case VarType::Null:
        break;
    }
    castError(VarType::Null, "Double");
}

bool Variant::AsBoolean() const {
    switch (Type()) {
    case VarType::Boolean:
        return (bits_ != 0);
    case VarType::Integer:
        return std::bit_cast<int64_t>(bits_) != 0;
    case VarType::Real:
        return real() != 0.0;
    case VarType::String: {
        const std::string_view s = text();
        if (s == "True" || s == "true" || s == "TRUE")
            return true;
        if (s == "False" || s == "false" || s == "FALSE")
            return false;
        double d = 0;
        if (TryStrToFloat(AsString(), d))
            return d != 0.0;
        castError(VarType::String, "Boolean");
    }
    case VarType::DateTime:
        return real() != 0.0;
    case VarType::Null:
        break;
    }
    castError(VarType::Null, "Boolean");
}

int64_t Variant::AsInteger(int64_t def) const {
    if (IsNull())
        return def;
    try {
        return AsInteger();
    } catch (const EVariantError&) {
        return def;
    }
}

double Variant::AsFloat(double def) const {
    if (IsNull())
        return def;
    try {
        return AsFloat();
    } catch (const EVariantError&) {
        return def;
    }
}

bool Variant::operator==(const Variant& o) const {
    VarType a = Type(), b = o.Type();
    if (a == VarType::Null || b == VarType::Null)
        return a == b;
    bool an = a == VarType::Integer || a == VarType::Real || a == VarType::DateTime;
    bool bn = b == VarType::Integer || b == VarType::Real || b == VarType::DateTime;
    if (a == VarType::Integer && b == VarType::Integer)
        return std::bit_cast<int64_t>(bits_) == std::bit_cast<int64_t>(o.bits_);
    if (an && bn)
        return AsFloat() == o.AsFloat();
    if (a == VarType::String && b == VarType::String)
        return text() == o.text();
    if (a == VarType::Boolean && b == VarType::Boolean)
        return (bits_ != 0) == (o.bits_ != 0);
    // Mixed text and number compare as the platform does: the text converted.
    if ((a == VarType::String && bn) || (an && b == VarType::String)) {
        double x = 0, y = 0;
        const Variant& s = a == VarType::String ? *this : o;
        const Variant& n = a == VarType::String ? o : *this;
        if (!TryStrToFloat(s.AsString(), x))
            return false;
        y = n.AsFloat();
        return x == y;
    }
    return AsString() == o.AsString();
}

} // namespace rtl
