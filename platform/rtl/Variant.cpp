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

std::string Variant::AsString() const {
    switch (Type()) {
    case VarType::Null:
        return "";
    case VarType::Integer:
        return IntToStr(std::get<int64_t>(v_));
    case VarType::Real:
        return FloatToStr(std::get<double>(v_));
    case VarType::String:
        return std::get<std::string>(v_);
    case VarType::DateTime:
        return DateTimeToStr(std::get<Date>(v_).value);
    case VarType::Boolean:
        return std::get<bool>(v_) ? "True" : "False";
    }
    return "";
}

int64_t Variant::AsInteger() const {
    switch (Type()) {
    case VarType::Integer:
        return std::get<int64_t>(v_);
    case VarType::Real:
        return static_cast<int64_t>(std::nearbyint(std::get<double>(v_)));
    case VarType::DateTime:
        return static_cast<int64_t>(std::get<Date>(v_).value);
    case VarType::Boolean:
        return std::get<bool>(v_) ? -1 : 0;
    case VarType::String: {
        int64_t i = 0;
        if (TryStrToInt(std::get<std::string>(v_), i))
            return i;
        double d = 0;
        if (TryStrToFloat(std::get<std::string>(v_), d))
            return static_cast<int64_t>(std::nearbyint(d));
        castError(VarType::String, "Integer");
    }
    case VarType::Null:
        break;
    }
    castError(VarType::Null, "Integer");
}

double Variant::AsFloat() const {
    switch (Type()) {
    case VarType::Integer:
        return static_cast<double>(std::get<int64_t>(v_));
    case VarType::Real:
        return std::get<double>(v_);
    case VarType::DateTime:
        return std::get<Date>(v_).value;
    case VarType::Boolean:
        return std::get<bool>(v_) ? -1.0 : 0.0;
    case VarType::String: {
        double d = 0;
        if (TryStrToFloat(std::get<std::string>(v_), d))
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
        return std::get<bool>(v_);
    case VarType::Integer:
        return std::get<int64_t>(v_) != 0;
    case VarType::Real:
        return std::get<double>(v_) != 0.0;
    case VarType::String: {
        const auto& s = std::get<std::string>(v_);
        if (s == "True" || s == "true" || s == "TRUE")
            return true;
        if (s == "False" || s == "false" || s == "FALSE")
            return false;
        double d = 0;
        if (TryStrToFloat(s, d))
            return d != 0.0;
        castError(VarType::String, "Boolean");
    }
    case VarType::DateTime:
        return std::get<Date>(v_).value != 0.0;
    case VarType::Null:
        break;
    }
    castError(VarType::Null, "Boolean");
}

TDateTime Variant::AsDateTime() const {
    if (Type() == VarType::DateTime)
        return std::get<Date>(v_).value;
    return AsFloat();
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
        return std::get<int64_t>(v_) == std::get<int64_t>(o.v_);
    if (an && bn)
        return AsFloat() == o.AsFloat();
    if (a == VarType::String && b == VarType::String)
        return std::get<std::string>(v_) == std::get<std::string>(o.v_);
    if (a == VarType::Boolean && b == VarType::Boolean)
        return std::get<bool>(v_) == std::get<bool>(o.v_);
    // Mixed text and number compare as the platform does: the text converted.
    if ((a == VarType::String && bn) || (an && b == VarType::String)) {
        double x = 0, y = 0;
        const Variant& s = a == VarType::String ? *this : o;
        const Variant& n = a == VarType::String ? o : *this;
        if (!TryStrToFloat(std::get<std::string>(s.v_), x))
            return false;
        y = n.AsFloat();
        return x == y;
    }
    return AsString() == o.AsString();
}

} // namespace rtl
