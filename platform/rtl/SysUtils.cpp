#include "platform/rtl/SysUtils.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/RtlConsts.h"

namespace rtl {

TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

std::string IntToStr(int64_t v) {
    return std::to_string(v);
}

bool TryStrToInt(const std::string& s, int64_t& out) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    if (b == e)
        return false;
    size_t i = b;
    bool neg = false;
    if (s[i] == '+' || s[i] == '-') {
        neg = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < e && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < e && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == e)
        return false;
    // Accumulate negatively so the most negative value fits.
    int64_t v = 0;
    const int64_t limit = INT64_MIN;
    for (size_t k = i; k < e; ++k) {
        char c = s[k];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        if (v < (limit + digit) / base)
            return false;
        v = v * base - digit;
    }
    if (!neg) {
        if (v == limit)
            return false;
        v = -v;
    }
    out = v;
    return true;
}

int64_t StrToIntDef(const std::string& s, int64_t def) {
    int64_t v = 0;
    return TryStrToInt(s, v) ? v : def;
}

int64_t StrToInt64(const std::string& s) {
    return StrToInt(s);
}

int64_t StrToInt64Def(const std::string& s, int64_t def) {
    return StrToIntDef(s, def);
}

std::string IntToHex(int64_t v, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    auto u = static_cast<uint64_t>(v);
    std::string r;
    do {
        r.insert(r.begin(), hex[u & 0xF]);
        u >>= 4;
    } while (u != 0);
    while (static_cast<int>(r.size()) < digits)
        r.insert(r.begin(), '0');
    return r;
}

bool TryStrToBool(const std::string& s, bool& out) {
    std::string t = UpperCase(Trim(s));
    if (t == "TRUE") {
        out = true;
        return true;
    }
    if (t == "FALSE") {
        out = false;
        return true;
    }
    double d = 0;
    if (TryStrToFloat(t, d)) {
        out = d != 0;
        return true;
    }
    return false;
}

bool StrToBool(const std::string& s) {
    bool b = false;
    if (!TryStrToBool(s, b))
        throw EConvertError(consts::Fmt(consts::SInvalidBoolean, s));
    return b;
}

std::string BoolToStr(bool b, bool useBoolStrs) {
    if (useBoolStrs)
        return b ? "True" : "False";
    return b ? "-1" : "0";
}

int64_t StrToInt(const std::string& s) {
    int64_t v = 0;
    if (!TryStrToInt(s, v))
        throw EConvertError(consts::Fmt(consts::SInvalidInteger, s));
    return v;
}

bool TryStrToFloat(const std::string& s, double& out) {
    std::string t;
    t.reserve(s.size());
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    if (b == e)
        return false;
    bool sep = false;
    for (size_t k = b; k < e; ++k) {
        char c = s[k];
        if (c == ',' || c == '.') {
            if (sep)
                return false;
            sep = true;
            t.push_back('.');
        } else if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E') {
            t.push_back(c);
        } else {
            return false;
        }
    }
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

double StrToFloatDef(const std::string& s, double def) {
    double v = 0;
    return TryStrToFloat(s, v) ? v : def;
}

double StrToFloat(const std::string& s) {
    double v = 0;
    if (!TryStrToFloat(s, v))
        throw EConvertError(consts::Fmt(consts::SInvalidFloat, s));
    return v;
}

std::string DateTimeToStr(double dt) {
    return FormatDateTime("c", dt);
}

} // namespace rtl
