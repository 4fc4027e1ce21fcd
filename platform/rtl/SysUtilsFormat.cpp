// Number formatting: FormatFloat masks, FloatToStrF and Format.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

using detail::Decimal;
using detail::HalfMode;

namespace {

std::string group(const std::string& digits, char sep) {
    std::string r;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        r += digits[i];
        size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            r += sep;
    }
    return r;
}

std::string nonFinite(double v) {
    if (std::isnan(v))
        return "NAN";
    return v < 0 ? "-INF" : "INF";
}

std::vector<std::string> splitSections(const std::string& f) {
    std::vector<std::string> r(1);
    char quote = 0;
    for (char c : f) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            r.emplace_back();
            continue;
        }
        r.back() += c;
    }
    return r;
}

struct Mask {
    int intCount = 0;  // placeholders before the point
    int minInt = 0;    // integer digits always shown
    int fracCount = 0; // placeholders after the point
    int minFrac = 0;   // fraction digits always shown
    bool grouping = false;
    bool hasPoint = false;
    bool scientific = false;
    int expDigits = 0;
    bool any = false; // has any placeholder
};

// Scientific marker at i: E+ E- e+ e- followed by a '0'.
bool expMarkerAt(const std::string& s, size_t i) {
    return (s[i] == 'E' || s[i] == 'e') && i + 2 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') &&
           s[i + 2] == '0';
}

Mask analyse(const std::string& s) {
    Mask m;
    char quote = 0;
    bool afterPoint = false;
    int firstZero = -1; // index among integer placeholders
    int lastFracZero = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (!m.scientific && expMarkerAt(s, i)) {
            m.scientific = true;
            i += 2;
            while (i < s.size() && s[i] == '0') {
                ++m.expDigits;
                ++i;
            }
            --i;
            continue;
        }
        if (m.scientific)
            continue; // what follows the exponent is literal
        if (c == '0' || c == '#') {
            m.any = true;
            if (afterPoint) {
                if (c == '0')
                    lastFracZero = m.fracCount;
                ++m.fracCount;
            } else {
                if (c == '0' && firstZero < 0)
                    firstZero = m.intCount;
                ++m.intCount;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            m.hasPoint = true;
        } else if (c == ',' && !afterPoint) {
            m.grouping = true;
        }
    }
    m.minInt = firstZero < 0 ? 0 : m.intCount - firstZero;
    m.minFrac = lastFracZero + 1;
    return m;
}

// Formats |value| (already chosen section) and writes the section's literals around it.
std::string render(const std::string& s, const Mask& m, const Decimal& rounded, bool minus, int exp10) {
    const auto& fs = FormatSettings();
    std::string intDigits, fracDigits;
    if (m.scientific) {
        // rounded holds the mantissa digits; intCount (at least 1) of them go before the point.
        int want = std::max(m.intCount, 1);
        Decimal mant = rounded;
        mant.exponent = rounded.IsZero() ? 0 : want;
        intDigits = detail::IntegerDigits(mant);
        fracDigits = detail::FractionDigits(mant, m.fracCount);
    } else {
        intDigits = detail::IntegerDigits(rounded);
        fracDigits = detail::FractionDigits(rounded, m.fracCount);
    }
    while (static_cast<int>(fracDigits.size()) > m.minFrac && fracDigits.back() == '0')
        fracDigits.pop_back();
    while (static_cast<int>(intDigits.size()) < m.minInt)
        intDigits.insert(intDigits.begin(), '0');

    std::string out;
    bool signDone = !minus;
    auto sign = [&] {
        if (!signDone) {
            out += '-';
            signDone = true;
        }
    };
    const int L = static_cast<int>(intDigits.size());
    const int P = m.intCount;
    auto emitIntDigit = [&](int idx) {
        out += intDigits[static_cast<size_t>(idx)];
        int right = L - 1 - idx;
        if (m.grouping && right > 0 && right % 3 == 0)
            out += fs.ThousandSeparator;
    };
    int intSeen = 0, fracSeen = 0;
    bool afterPoint = false, done = false;
    char quote = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (done) {
            out += c;
            continue;
        }
        if (m.scientific && expMarkerAt(s, i)) {
            out += c;
            bool negExp = exp10 < 0;
            if (negExp)
                out += '-';
            else if (s[i + 1] == '+')
                out += '+';
            std::string e = std::to_string(negExp ? -exp10 : exp10);
            while (static_cast<int>(e.size()) < m.expDigits)
                e.insert(e.begin(), '0');
            out += e;
            i += 1 + static_cast<size_t>(m.expDigits);
            done = true;
            continue;
        }
        if ((c == '0' || c == '#') && !afterPoint) {
            if (intSeen == 0) {
                sign();
                for (int idx = 0; idx < L - P; ++idx)
                    emitIntDigit(idx);
            }
            int idx = L - P + intSeen;
            if (idx >= 0)
                emitIntDigit(idx);
            ++intSeen;
        } else if ((c == '0' || c == '#') && afterPoint) {
            if (fracSeen < static_cast<int>(fracDigits.size()))
                out += fracDigits[static_cast<size_t>(fracSeen)];
            ++fracSeen;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            if (P == 0) {
                sign();
                for (int idx = 0; idx < L; ++idx)
                    emitIntDigit(idx);
            }
            if (!fracDigits.empty())
                out += fs.DecimalSeparator;
        } else if (c == ',' && !afterPoint) {
            // the grouping flag, not text
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string FormatFloat(const std::string& format, double value) {
    if (!std::isfinite(value))
        return nonFinite(value);
    if (format.empty())
        return FloatToStr(value);
    std::vector<std::string> sections = splitSections(format);
    auto has = [&](size_t i) { return sections.size() > i && !sections[i].empty(); };
    size_t pick = 0;
    if (value < 0 && has(1))
        pick = 1;
    else if (value == 0 && has(2))
        pick = 2;

    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string& s = sections[pick];
        Mask m = analyse(s);
        if (!m.any)
            return render(s, m, Decimal{}, false, 0);
        Decimal d = detail::ToDecimal(std::fabs(value));
        int exp10 = 0;
        if (m.scientific) {
            int want = std::max(m.intCount, 1);
            detail::RoundSignificant(d, want + m.fracCount, HalfMode::AwayFromZero);
            exp10 = d.IsZero() ? 0 : d.exponent - want;
        } else {
            detail::RoundAt(d, m.fracCount, HalfMode::AwayFromZero);
        }
        // A value that rounds to zero takes the zero section and never shows a minus.
        if (d.IsZero() && value != 0 && pick != 2 && (has(2) || pick == 1)) {
            pick = has(2) ? 2 : 0;
            continue;
        }
        bool minus = value < 0 && pick == 0 && !d.IsZero();
        return render(s, m, d, minus, exp10);
    }
    return {};
}

std::string FormatCurr(const std::string& format, double value) {
    return FormatFloat(format, RoundTo(value, -4));
}

namespace {

std::string exponentText(int e, bool plusSign, int minDigits) {
    std::string r = e < 0 ? "-" : (plusSign ? "+" : "");
    std::string digits = std::to_string(e < 0 ? -e : e);
    while (static_cast<int>(digits.size()) < minDigits)
        digits.insert(digits.begin(), '0');
    return r + digits;
}

std::string fixedText(const Decimal& d, int decimals, bool grouping) {
    std::string intDigits = detail::IntegerDigits(d);
    if (intDigits.empty())
        intDigits = "0";
    std::string r = grouping ? group(intDigits, FormatSettings().ThousandSeparator) : intDigits;
    if (decimals > 0)
        r += FormatSettings().DecimalSeparator + detail::FractionDigits(d, decimals);
    return r;
}

std::string exponentForm(const Decimal& d, int significant, int expDigits, bool plusSign, bool trimZeros) {
    std::string mant = d.IsZero() ? std::string("0") : d.digits;
    mant.resize(static_cast<size_t>(std::max(significant, 1)), '0');
    if (trimZeros)
        while (mant.size() > 1 && mant.back() == '0')
            mant.pop_back();
    std::string r(1, mant[0]);
    if (mant.size() > 1)
        r += FormatSettings().DecimalSeparator + mant.substr(1);
    int e = d.IsZero() ? 0 : d.exponent - 1;
    return r + "E" + exponentText(e, plusSign, expDigits);
}

} // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    if (!std::isfinite(value))
        return nonFinite(value);
    precision = std::clamp(precision, 1, detail::DoubleDigits);
    // Read at full precision, then cut to `precision` digits in decimal, halves away from zero.
    Decimal d = detail::ToDecimal(value);
    detail::RoundSignificant(d, precision, HalfMode::AwayFromZero);
    const bool neg = value < 0;
    std::string body;
    switch (format) {
    case ffGeneral: {
        if (d.IsZero())
            return "0";
        // Fixed while the integer digits fit the precision and the value is not tiny.
        if (d.exponent > precision || d.exponent < -3) {
            body = exponentForm(d, precision, digits, false, true);
        } else {
            std::string intDigits = detail::IntegerDigits(d);
            body = intDigits.empty() ? "0" : intDigits;
            int fracLen = static_cast<int>(d.digits.size()) - d.exponent;
            if (fracLen > 0)
                body += FormatSettings().DecimalSeparator + detail::FractionDigits(d, fracLen);
        }
        break;
    }
    case ffExponent:
        body = exponentForm(d, precision, std::clamp(digits, 0, 4), true, false);
        break;
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
        if (d.exponent > precision) // too many integer digits for the precision
            return FloatToStrF(value, ffGeneral, precision, 0);
        digits = std::clamp(digits, 0, 18);
        detail::RoundAt(d, digits, HalfMode::AwayFromZero);
        body = fixedText(d, digits, format != ffFixed);
        if (format == ffCurrency)
            body = FormatSettings().CurrencyString + " " + body;
        break;
    }
    }
    return neg && !d.IsZero() ? "-" + body : body;
}

std::string FloatToStr(double v) {
    return FloatToStrF(v, ffGeneral, detail::DoubleDigits, 0);
}

std::string CurrToStr(double value) {
    return FloatToStrF(RoundTo(value, -4), ffGeneral, detail::DoubleDigits, 0);
}

std::string CurrToStrF(double value, TFloatFormat format, int digits) {
    return FloatToStrF(RoundTo(value, -4), format, 18, digits);
}

// ---- Format ----

namespace {

[[noreturn]] void formatError(const std::string& format) {
    throw EConvertError(consts::Fmt(consts::SInvalidFormat, format));
}

} // namespace

std::string Format(const std::string& format, std::initializer_list<Variant> args) {
    const Variant* argv = args.begin();
    const int argc = static_cast<int>(args.size());
    int next = 0;
    std::string out;
    auto arg = [&](int i) -> const Variant& {
        if (i < 0 || i >= argc)
            formatError(format);
        return argv[i];
    };
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // [index:] [-] [width] [.prec] type
        auto number = [&](int& v) {
            if (i < format.size() && format[i] == '*') {
                v = static_cast<int>(arg(next++).AsInteger(0));
                ++i;
                return true;
            }
            bool any = false;
            v = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                v = v * 10 + (format[i] - '0');
                any = true;
                ++i;
            }
            return any;
        };
        size_t save = i;
        int index = -1;
        if (number(index) && i < format.size() && format[i] == ':') {
            next = index;
            ++i;
        } else {
            i = save;
        }
        bool left = false;
        if (i < format.size() && format[i] == '-') {
            left = true;
            ++i;
        }
        int width = -1, prec = -1;
        if (!number(width))
            width = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (!number(prec))
                prec = 0;
        }
        if (i >= format.size())
            formatError(format);
        char type = static_cast<char>(format[i] | 0x20);
        ++i;
        const Variant& a = arg(next++);
        std::string text;
        auto asFloat = [&]() {
            if (!a.IsNumeric())
                formatError(format);
            return a.AsFloat();
        };
        switch (type) {
        case 'd':
        case 'u': {
            if (a.Type() != VarType::Integer)
                formatError(format);
            int64_t v = a.AsInteger();
            if (type == 'u' && v < 0)
                v = static_cast<int64_t>(static_cast<uint32_t>(v));
            std::string digits = std::to_string(v < 0 ? -v : v);
            while (prec > 0 && static_cast<int>(digits.size()) < prec)
                digits.insert(digits.begin(), '0');
            text = (v < 0 ? "-" : "") + digits;
            break;
        }
        case 'x': {
            if (a.Type() != VarType::Integer)
                formatError(format);
            text = IntToHex(a.AsInteger(), prec > 0 ? prec : 1);
            break;
        }
        case 'f':
            text = FloatToStrF(asFloat(), ffFixed, detail::DoubleDigits, prec < 0 ? 2 : prec);
            break;
        case 'n':
            text = FloatToStrF(asFloat(), ffNumber, detail::DoubleDigits, prec < 0 ? 2 : prec);
            break;
        case 'm':
            text = FloatToStrF(asFloat(), ffCurrency, detail::DoubleDigits,
                               prec < 0 ? FormatSettings().CurrencyDecimals : prec);
            break;
        case 'e':
            text = FloatToStrF(asFloat(), ffExponent, prec < 0 ? detail::DoubleDigits : prec, 3);
            break;
        case 'g':
            text = FloatToStrF(asFloat(), ffGeneral, prec < 0 ? detail::DoubleDigits : prec, 3);
            break;
        case 's':
            text = a.AsString();
            if (prec >= 0 && Length(text) > prec)
                text = Copy(text, 1, prec);
            break;
        default:
            formatError(format);
        }
        int len = Length(text);
        if (width > len)
            text = left ? text + std::string(static_cast<size_t>(width - len), ' ')
                        : std::string(static_cast<size_t>(width - len), ' ') + text;
        out += text;
    }
    return out;
}

} // namespace rtl
