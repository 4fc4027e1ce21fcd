#include "platform/soap/XSBuiltIns.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/rtl/DateUtils.h"
#include "platform/soap/SoapConsts.h"

namespace soap {

using rtl::consts::Fmt;

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// n digits at text[p], advanced past them.
bool Digits(std::string_view text, size_t& p, size_t n, int& value) {
    value = 0;
    for (size_t i = 0; i < n; ++i, ++p) {
        if (p >= text.size() || !IsDigit(text[p]))
            return false;
        value = value * 10 + (text[p] - '0');
    }
    return true;
}

bool Expect(std::string_view text, size_t& p, char c) {
    if (p >= text.size() || text[p] != c)
        return false;
    ++p;
    return true;
}

struct TParsedDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
};

std::optional<TParsedDateTime> ParseDateTime(std::string_view text) {
    TParsedDateTime d;
    size_t p = 0;
    // Four or more year digits, no leading zero beyond four.
    size_t start = p;
    for (; p < text.size() && IsDigit(text[p]); ++p)
        if (p - start < 9)
            d.year = d.year * 10 + (text[p] - '0');
    if (p - start < 4 || (p - start > 4 && text[start] == '0'))
        return std::nullopt;
    if (!Expect(text, p, '-') || !Digits(text, p, 2, d.month) || !Expect(text, p, '-') ||
        !Digits(text, p, 2, d.day) || !Expect(text, p, 'T') || !Digits(text, p, 2, d.hour) ||
        !Expect(text, p, ':') || !Digits(text, p, 2, d.minute) || !Expect(text, p, ':') ||
        !Digits(text, p, 2, d.second))
        return std::nullopt;
    if (p < text.size() && text[p] == '.') {
        ++p;
        size_t fs = p;
        int scale = 100;
        while (p < text.size() && IsDigit(text[p])) {
            d.msec += (text[p] - '0') * scale;
            scale /= 10;
            ++p;
        }
        if (p == fs)
            return std::nullopt;
    }
    if (p < text.size()) {
        if (text[p] == 'Z') {
            ++p;
        } else if (text[p] == '+' || text[p] == '-') {
            ++p;
            int zh = 0, zm = 0;
            if (!Digits(text, p, 2, zh) || !Expect(text, p, ':') || !Digits(text, p, 2, zm) || zh > 14 ||
                zm > 59 || (zh == 14 && zm != 0))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (p != text.size())
        return std::nullopt;
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.hour > 23 || d.minute > 59 || d.second > 59)
        return std::nullopt;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.day > kDays[d.month - 1] || (d.month == 2 && d.day == 29 && !leap))
        return std::nullopt;
    return d;
}

std::string FormatDateTime(rtl::TDateTime value, const char* zone) {
    int y, mo, d, h, mi, s, ms;
    rtl::DecodeDateTime(value, y, mo, d, h, mi, s, ms);
    char buf[48];
    if (ms)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%s", y, mo, d, h, mi, s, ms, zone);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%s", y, mo, d, h, mi, s, zone);
    return buf;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

TXSDecimal::TXSDecimal(std::string_view text) {
    SetDecimalString(text);
}

TXSDecimal TXSDecimal::Blank() {
    TXSDecimal d;
    d.text_.clear();
    return d;
}

void TXSDecimal::SetDecimalString(std::string_view text) {
    text = TrimXS(text);
    if (!IsXSDecimal(text))
        throw ESOAPDomConvertError(Fmt(consts::SBadDecimal, text));
    text_ = std::string(text);
}

TXSDateTime::TXSDateTime(std::string_view text) {
    XSToNative(text);
}

void TXSDateTime::XSToNative(std::string_view text) {
    text = TrimXS(text);
    if (!IsXSDateTime(text))
        throw ESOAPDomConvertError(Fmt(consts::SBadDateTime, text));
    text_ = std::string(text);
}

rtl::TDateTime TXSDateTime::AsDateTime() const {
    const auto d = ParseDateTime(text_);
    rtl::TDateTime date = 0, time = 0;
    if (!d || !rtl::TryEncodeDate(d->year, d->month, d->day, date) ||
        !rtl::TryEncodeTime(d->hour, d->minute, d->second, d->msec, time))
        throw ESOAPDomConvertError(Fmt(consts::SBadDateTime, text_));
    return date >= 0 ? date + time : date - time;
}

void TXSDateTime::SetAsDateTime(rtl::TDateTime value) {
    text_ = FormatDateTime(value, "");
}

void TXSDateTime::SetAsUTCDateTime(rtl::TDateTime value) {
    text_ = FormatDateTime(value, "Z");
}

bool IsXSDecimal(std::string_view text) {
    size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        ++p;
    size_t digits = 0;
    while (p < text.size() && IsDigit(text[p]))
        ++p, ++digits;
    if (p < text.size() && text[p] == '.') {
        ++p;
        while (p < text.size() && IsDigit(text[p]))
            ++p, ++digits;
    }
    return digits > 0 && p == text.size();
}

bool IsXSDateTime(std::string_view text) {
    return ParseDateTime(text).has_value();
}

std::string_view TrimXS(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string BoolToXS(bool v) {
    return v ? "true" : "false";
}

std::string DoubleToXS(double v) {
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "INF" : "-INF";
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    // "1e+20" is not an XML Schema double; the exponent takes no plus sign.
    if (auto e = s.find("e+"); e != std::string::npos)
        s.erase(e + 1, 1);
    return s;
}

std::optional<bool> XSToBool(std::string_view text) {
    text = TrimXS(text);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

std::optional<int64_t> XSToInteger(std::string_view text, int64_t min, int64_t max) {
    text = TrimXS(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int64_t v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || v < min || v > max)
        return std::nullopt;
    return v;
}

std::optional<double> XSToDouble(std::string_view text) {
    text = TrimXS(text);
    if (text == "INF" || text == "+INF")
        return HUGE_VAL;
    if (text == "-INF")
        return -HUGE_VAL;
    if (text == "NaN")
        return std::nan("");
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // from_chars would take "inf" and "nan", which XML Schema spells otherwise.
    for (char c : text)
        if (!IsDigit(c) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
            return std::nullopt;
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}

std::string VariantToXS(const rtl::Variant& v, std::string& xsiType) {
    switch (v.Type()) {
    case rtl::VarType::Null:
        xsiType.clear();
        return "";
    case rtl::VarType::Integer: {
        const int64_t i = v.AsInteger();
        xsiType = (i >= INT32_MIN && i <= INT32_MAX) ? "xsd:int" : "xsd:long";
        return std::to_string(i);
    }
    case rtl::VarType::Real:
        xsiType = "xsd:double";
        return DoubleToXS(v.AsFloat());
    case rtl::VarType::Boolean:
        xsiType = "xsd:boolean";
        return BoolToXS(v.AsBoolean());
    case rtl::VarType::DateTime:
        xsiType = "xsd:dateTime";
        return FormatDateTime(v.AsDateTime(), "");
    case rtl::VarType::String:
        break;
    }
    xsiType = "xsd:string";
    return v.AsString();
}

rtl::Variant XSToVariant(std::string_view text, std::string_view xsiType) {
    // The prefix is the answer's own; the local name decides.
    if (auto colon = xsiType.find(':'); colon != std::string_view::npos)
        xsiType.remove_prefix(colon + 1);
    if (xsiType == "int" || xsiType == "long" || xsiType == "short" || xsiType == "byte" ||
        xsiType == "unsignedByte" || xsiType == "unsignedShort" || xsiType == "unsignedInt") {
        if (auto i = XSToInteger(text, INT64_MIN, INT64_MAX))
            return rtl::Variant(static_cast<long long>(*i));
    } else if (xsiType == "double" || xsiType == "float" || xsiType == "decimal") {
        if (auto d = XSToDouble(text))
            return rtl::Variant(*d);
    } else if (xsiType == "boolean") {
        if (auto b = XSToBool(text))
            return rtl::Variant(*b);
    } else if (xsiType == "dateTime") {
        if (IsXSDateTime(TrimXS(text)))
            return rtl::Variant::DateTime(TXSDateTime(text).AsDateTime());
    }
    return rtl::Variant(std::string(text));
}

std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += kBase64[(n >> 6) & 63];
        out += kBase64[n & 63];
    }
    if (i < bytes.size()) {
        const uint32_t n = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0);
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::vector<uint8_t> DecodeBase64(std::string_view text, size_t maxBytes, std::string_view what) {
    std::vector<uint8_t> out;
    uint32_t acc = 0;
    int bits = 0, pad = 0;
    size_t symbols = 0;
    for (char c : text) {
        if (IsXmlSpace(c))
            continue;
        if (c == '=') {
            ++pad;
            ++symbols;
            continue;
        }
        const int v = Base64Value(c);
        if (v < 0 || pad)
            throw ESOAPDomConvertError(Fmt(consts::SBadBase64, what));
        ++symbols;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            if (out.size() >= maxBytes)
                throw ESOAPDomConvertError(Fmt(consts::SBase64TooLarge, what, std::to_string(maxBytes)));
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // Whole quadruples only, at most two pad signs, and no stray bits set.
    if (symbols % 4 != 0 || pad > 2 || (acc & ((1u << bits) - 1)) != 0)
        throw ESOAPDomConvertError(Fmt(consts::SBadBase64, what));
    return out;
}

} // namespace soap
