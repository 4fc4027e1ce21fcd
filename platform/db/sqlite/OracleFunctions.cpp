#include "platform/db/sqlite/OracleFunctions.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/Values.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Decimal.h"

namespace db::sqlite {

using rtl::CivilFromDays;
using rtl::DaysFromCivil;
using rtl::TDateTime;
using rtl::Variant;

// ---------------------------------------------------------------- calendar

namespace {

constexpr int64_t kEpoch = rtl::DaysFromCivil(1899, 12, 30);

bool Leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Leap(y) ? 29 : days[m - 1];
}

// Seconds of the day, rounded so that 10:00:00 stays 10:00:00.
int64_t SecondsOfDay(TDateTime dt) {
    double frac = dt - std::floor(dt);
    int64_t s = static_cast<int64_t>(std::llround(frac * 86400.0));
    return s >= 86400 ? 86399 : s;
}

int64_t DayNumber(TDateTime dt) {
    // a time that rounds to midnight belongs to the next day
    double f = std::floor(dt);
    if (std::llround((dt - f) * 86400.0) >= 86400)
        f += 1;
    return static_cast<int64_t>(f);
}

bool Finite(double v) {
    return std::isfinite(v) && std::fabs(v) < 1e9;
}

} // namespace

TDateTime MakeDate(int y, int m, int d) {
    return static_cast<double>(DaysFromCivil(y, m, d) - kEpoch);
}

void SplitDate(TDateTime dt, int& y, int& m, int& d) {
    CivilFromDays(DayNumber(dt) + kEpoch, y, m, d);
}

// ---------------------------------------------------------------- UTF-8

namespace {

size_t CharLen(unsigned char c) {
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    if ((c & 0xF8) == 0xF0)
        return 4;
    return 1;
}

std::vector<std::string> Chars(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = std::min(CharLen(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Where character k starts, from byte `from` (a character `from` starts); the size past the last.
size_t CharOffset(const std::string& s, size_t k, size_t from = 0) {
    size_t i = from;
    for (; i < s.size() && k > 0; --k)
        i += std::min(CharLen(static_cast<unsigned char>(s[i])), s.size() - i);
    return i;
}

std::string JoinChars(const std::vector<std::string>& c, size_t b, size_t e) {
    std::string r;
    for (size_t i = b; i < e && i < c.size(); ++i)
        r += c[i];
    return r;
}

} // namespace

size_t CharLength(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += CharLen(static_cast<unsigned char>(s[i])))
        ++n;
    return n;
}

std::string Substr(const std::string& s, int64_t start, int64_t length, bool hasLength) {
    int64_t n = static_cast<int64_t>(CharLength(s));
    if (start == 0)
        start = 1;
    if (start < 0)
        start = n + start + 1;
    if (start < 1 || start > n)
        return {};
    if (hasLength && length < 1)
        return {};
    int64_t e = hasLength && length < n ? std::min(n, start - 1 + length) : n;
    size_t from = CharOffset(s, static_cast<size_t>(start - 1));
    return s.substr(from, CharOffset(s, static_cast<size_t>(e - start + 1), from) - from);
}

int64_t Instr(const std::string& s, const std::string& sub, int64_t start, int64_t occurrence) {
    if (occurrence < 1)
        throw EngineError(1428,
                          ErrorText(1428, "argument '" + std::to_string(occurrence) + "' is out of range"));
    std::vector<std::string> c = Chars(s), p = Chars(sub);
    int64_t n = static_cast<int64_t>(c.size()), m = static_cast<int64_t>(p.size());
    if (m == 0 || start == 0 || start > n || start < -n)
        return 0;
    auto matchAt = [&](int64_t i) {
        if (i < 0 || i + m > n)
            return false;
        for (int64_t k = 0; k < m; ++k)
            if (c[static_cast<size_t>(i + k)] != p[static_cast<size_t>(k)])
                return false;
        return true;
    };
    int64_t found = 0;
    if (start > 0) {
        for (int64_t i = start - 1; i + m <= n; ++i)
            if (matchAt(i) && ++found == occurrence)
                return i + 1;
    } else {
        for (int64_t i = n + start; i >= 0; --i)
            if (matchAt(i) && ++found == occurrence)
                return i + 1;
    }
    return 0;
}

std::string Pad(const std::string& s, int64_t n, const std::string& pad, bool left) {
    if (n <= 0 || n > 32767)
        return {};
    std::vector<std::string> c = Chars(s), p = Chars(pad);
    if (static_cast<int64_t>(c.size()) >= n)
        return JoinChars(c, 0, static_cast<size_t>(n));
    if (p.empty())
        return {};
    std::string fill;
    for (int64_t k = 0; k < n - static_cast<int64_t>(c.size()); ++k)
        fill += p[static_cast<size_t>(k) % p.size()];
    return left ? fill + s : s + fill;
}

namespace {

// ASCII and the Latin-1 letters Portuguese uses.
std::string MapCase(const std::string& s, bool upper) {
    std::string r = s;
    for (size_t i = 0; i < r.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(r[i]);
        if (upper && c >= 'a' && c <= 'z')
            r[i] = static_cast<char>(c - 32);
        else if (!upper && c >= 'A' && c <= 'Z')
            r[i] = static_cast<char>(c + 32);
        else if (c == 0xC3 && i + 1 < r.size()) {
            unsigned char d = static_cast<unsigned char>(r[i + 1]);
            if (upper && d >= 0xA0 && d <= 0xBE && d != 0xB7)
                r[i + 1] = static_cast<char>(d - 0x20);
            else if (!upper && d >= 0x80 && d <= 0x9E && d != 0x97)
                r[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return r;
}

} // namespace

std::string UpperText(const std::string& s) {
    return MapCase(s, true);
}
std::string LowerText(const std::string& s) {
    return MapCase(s, false);
}

// ---------------------------------------------------------------- numbers

// Both work on the value's decimal digits, so an amount of any size moves
// only where its written digits say it should.
double RoundHalfAway(double v, int digits) {
    if (!std::isfinite(v) || v == 0)
        return v;
    rtl::detail::Decimal d = rtl::detail::ToDecimal(v);
    rtl::detail::RoundAt(d, digits, rtl::detail::HalfMode::AwayFromZero);
    return rtl::detail::ToDouble(d);
}

double TruncDigits(double v, int digits) {
    if (!std::isfinite(v) || v == 0)
        return v;
    rtl::detail::Decimal d = rtl::detail::ToDecimal(v);
    rtl::detail::TruncateAt(d, digits);
    return rtl::detail::ToDouble(d);
}

std::string NumberText(double v, const Nls& nls) {
    if (!std::isfinite(v))
        return v > 0 ? "~" : v < 0 ? "-~" : "NaN";
    // the texts of printf's "%lld" and "%.15g", without its cost: concatenations write numbers on every row
    char buf[40];
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v)).ptr);
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr);
    if (s.find('e') != std::string::npos || s.find('E') != std::string::npos)
        return s;
    if (s.rfind("0.", 0) == 0)
        s = s.substr(1);
    else if (s.rfind("-0.", 0) == 0)
        s = "-" + s.substr(2);
    for (char& c : s)
        if (c == '.')
            c = nls.decimal;
    return s;
}

namespace {

// A number mask read once, so a statement formatting many rows with it reads it only for the first.
struct NumberMask {
    bool fm = false, signLead = false, signTrail = false, minusTrail = false;
    std::string intMask, decMask; // the elements before and after the decimal element
    char point = 0;               // 'D', '.' or 'V'; 0 without one
    size_t width = 0;             // the elements past FM and the signs: an overflow is one '#' more
    int decimals = 0, intDigits = 0;
    size_t firstZero = std::string::npos; // of intMask
    bool decimalZero = false;             // a '0' among the decimal elements
    size_t keepDecimals = 1;              // FM keeps the point and up to the last decimal '0'
    bool onlyDigits = false;              // intMask is all 9s and 0s
    bool readsNls = false;                // a D or a G, written in the session's characters

    // What WriteNumber writes into: the text and one character in front for a sign.
    size_t Room() const { return width + 2; }
};

NumberMask ReadNumberMask(const std::string& maskIn) {
    NumberMask m;
    std::string mask = UpperText(maskIn);
    size_t b = 0, e = mask.size();
    if (mask.rfind("FM", 0) == 0) {
        m.fm = true;
        b = 2;
    }
    if (b < e && mask[b] == 'S') {
        m.signLead = true;
        ++b;
    } else if (b < e && mask[e - 1] == 'S') {
        m.signTrail = true;
        --e;
    }
    if (e - b >= 2 && mask.compare(e - 2, 2, "MI") == 0) {
        m.minusTrail = true;
        e -= 2;
    }
    std::string_view body(mask.data() + b, e - b);
    for (char c : body)
        if (c != '9' && c != '0' && c != 'D' && c != 'G' && c != '.' && c != ',' && c != '$' && c != 'V')
            throw EngineError(1481, ErrorText(1481, "invalid number format model"));
    size_t dpos = body.find_first_of("D.V");
    m.intMask = std::string(body.substr(0, dpos));
    if (dpos != std::string_view::npos) {
        m.point = body[dpos];
        m.decMask = std::string(body.substr(dpos + 1));
    }
    m.width = body.size();
    for (char c : m.decMask)
        if (c == '9' || c == '0')
            ++m.decimals;
    for (char c : m.intMask)
        if (c == '9' || c == '0')
            ++m.intDigits;
    if (m.decimals > 40 || m.intDigits > 40)
        throw EngineError(1481, ErrorText(1481, "invalid number format model"));
    m.readsNls = m.point == 'D' || m.intMask.find('G') != std::string::npos;
    if (m.point == 'V') {
        // V writes the value times ten to its digits: they join the integer part
        for (char c : m.decMask)
            if (c == '9' || c == '0')
                m.intMask += c;
        m.intDigits += m.decimals;
    }
    m.onlyDigits = static_cast<int>(m.intMask.size()) == m.intDigits;
    m.firstZero = m.intMask.find('0');
    size_t lastZero = m.decMask.rfind('0');
    m.decimalZero = lastZero != std::string::npos;
    m.keepDecimals = m.decimalZero ? lastZero + 2 : 1;
    return m;
}

// v in the mask, written into `out` (m.Room() characters); empty where FM leaves nothing.
std::string_view WriteNumber(char* out, double v, const NumberMask& m, const Nls& nls) {
    const auto overflow = [&] {
        std::memset(out, '#', m.width + 1);
        return std::string_view(out, m.width + 1);
    };
    if (!std::isfinite(v))
        return overflow();
    // The magnitude rounded at the mask's decimals: its digits, the last `decimals` of them past the point.
    // A value of few digits is counted in units of its last place, the others read through their decimal
    // text.
    char unitText[48];
    std::string decimalText;
    std::string_view digits;
    if (uint64_t units = 0; rtl::detail::RoundedUnits(v, m.decimals, units)) {
        // zeros in front, so the digits past the point are there however small the units
        std::memset(unitText, '0', static_cast<size_t>(m.decimals));
        char* end = std::to_chars(unitText + m.decimals, unitText + sizeof unitText, units).ptr;
        digits = std::string_view(unitText, static_cast<size_t>(end - unitText));
    } else {
        rtl::detail::Decimal rounded = rtl::detail::ToDecimal(std::fabs(v));
        rtl::detail::RoundAt(rounded, m.decimals, rtl::detail::HalfMode::AwayFromZero);
        decimalText = rtl::detail::IntegerDigits(rounded) + rtl::detail::FractionDigits(rounded, m.decimals);
        digits = decimalText;
    }
    const bool neg = v < 0;
    // V writes the digits past the point as integer digits
    const size_t split = m.point == 'V' ? digits.size() : digits.size() - static_cast<size_t>(m.decimals);
    std::string_view ip = digits.substr(0, split), dp = digits.substr(split);
    ip.remove_prefix(std::min(ip.find_first_not_of('0'), ip.size()));
    if (static_cast<int>(ip.size()) > m.intDigits)
        return overflow();
    // integer part, right to left over the mask: one character per element
    char* body = out + 1;
    const std::string& intMask = m.intMask;
    const size_t intEnd = intMask.size();
    size_t first = 0; // no character before it is other than a blank
    if (m.onlyDigits) {
        // blanks, the zeros the mask asks for, the digits
        const size_t shown = std::max(ip.size(), m.firstZero == std::string::npos ? 0 : intEnd - m.firstZero);
        first = intEnd - shown;
        std::memset(body, ' ', first);
        std::memset(body + intEnd - shown, '0', shown - ip.size());
        std::memcpy(body + intEnd - ip.size(), ip.data(), ip.size());
    } else {
        int k = static_cast<int>(ip.size()) - 1;
        for (size_t i = intEnd; i-- > 0;) {
            char mc = intMask[i], c = ' ';
            if (mc == '9' || mc == '0') {
                if (k >= 0)
                    c = ip[static_cast<size_t>(k--)];
                else if (m.firstZero != std::string::npos && i >= m.firstZero)
                    c = '0';
            } else if (mc == 'G' || mc == ',') {
                bool digitsLeft = k >= 0 || (m.firstZero != std::string::npos && i > m.firstZero);
                if (digitsLeft)
                    c = mc == 'G' ? nls.group : ',';
            } else if (mc == '$') {
                c = '$';
            }
            body[i] = c;
        }
    }
    // a lone zero shows when nothing else would
    if (ip.empty() && intEnd > 0 &&
        ((m.decimals == 0 && body[intEnd - 1] == ' ') ||
         (m.decimals > 0 && m.firstZero == std::string::npos && !m.decimalZero &&
          dp.find_first_not_of('0') == std::string_view::npos))) {
        body[intEnd - 1] = '0';
        first = std::min(first, intEnd - 1);
    }
    size_t size = intEnd;
    if (m.point != 0 && m.point != 'V') {
        body[size++] = m.point == 'D' ? nls.decimal : '.';
        std::memcpy(body + size, dp.data(), dp.size());
        size += dp.size();
        if (m.fm) {
            // FM drops trailing zeros that stand in 9 positions
            while (size - intEnd > m.keepDecimals && body[size - 1] == '0')
                --size;
        }
    }
    // the sign goes right before the first character that is not blank: the blanks move one to the left
    while (first < size && body[first] == ' ')
        ++first;
    char* text = body;
    const auto insertBeforeFirst = [&](char sign) {
        out[0] = ' ';
        out[first] = sign;
        text = out;
        ++size;
    };
    if (m.signLead)
        insertBeforeFirst(neg ? '-' : '+');
    else if (m.signTrail)
        body[size++] = neg ? '-' : '+';
    else if (m.minusTrail)
        body[size++] = neg ? '-' : ' ';
    else if (neg)
        insertBeforeFirst('-');
    else if (!m.fm) {
        out[0] = ' ';
        text = out;
        ++size;
    }
    std::string_view written(text, size);
    if (m.fm) {
        // the sign, when one went in front, stands at `first`; blanks only before it
        size_t b = written.find_first_not_of(' ', first);
        if (b == std::string_view::npos)
            return {};
        written = written.substr(b, written.find_last_not_of(' ') - b + 1);
    }
    return written;
}

} // namespace

std::string FormatNumber(double v, const std::string& mask, const Nls& nls) {
    const NumberMask m = ReadNumberMask(mask);
    std::string out(m.Room(), '\0');
    return std::string(WriteNumber(out.data(), v, m, nls));
}

double ParseNumber(const std::string& textIn, const std::string& maskIn, const Nls& nls) {
    std::string text;
    size_t b = textIn.find_first_not_of(" \t\r\n");
    size_t e = textIn.find_last_not_of(" \t\r\n");
    if (b == std::string::npos)
        throw InvalidNumber();
    text = textIn.substr(b, e - b + 1);
    std::string mask = UpperText(maskIn);
    std::string clean;
    if (!mask.empty()) {
        bool hasD = mask.find('D') != std::string::npos;
        bool hasG = mask.find('G') != std::string::npos;
        for (char c : text) {
            if (hasG && c == nls.group)
                continue;
            if (hasD && c == nls.decimal) {
                clean += '.';
                continue;
            }
            if (!hasD && c == ',' && mask.find(',') != std::string::npos)
                continue;
            clean += c;
        }
    } else {
        // without a mask the session's decimal character is the decimal point;
        // a '.' is also taken, as the host's programs write it
        for (char c : text)
            clean += c == nls.decimal ? '.' : c;
    }
    if (!clean.empty() && clean.back() == '-' && clean.find('-') == clean.size() - 1)
        clean = "-" + clean.substr(0, clean.size() - 1);
    if (clean.empty())
        throw InvalidNumber();
    size_t i = 0;
    if (clean[i] == '+' || clean[i] == '-')
        ++i;
    bool digit = false, dot = false;
    for (; i < clean.size(); ++i) {
        char c = clean[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !dot)
            dot = true;
        else if ((c == 'e' || c == 'E') && digit && i + 1 < clean.size()) {
            size_t j = i + 1;
            if (clean[j] == '+' || clean[j] == '-')
                ++j;
            if (j >= clean.size())
                throw InvalidNumber();
            for (; j < clean.size(); ++j)
                if (clean[j] < '0' || clean[j] > '9')
                    throw InvalidNumber();
            break;
        } else
            throw InvalidNumber();
    }
    if (!digit)
        throw InvalidNumber();
    return std::strtod(clean.c_str(), nullptr);
}

// ---------------------------------------------------------------- dates

namespace {

const char* kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                         "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char* kDays[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

// Oracle matches the case of the mask: MON -> JAN, Mon -> Jan, mon -> jan.
std::string CaseLike(const std::string& word, const std::string& maskToken) {
    if (maskToken.size() >= 2 && std::islower(static_cast<unsigned char>(maskToken[1])))
        return std::isupper(static_cast<unsigned char>(maskToken[0]))
                   ? word.substr(0, 1) + LowerText(word.substr(1))
                   : LowerText(word);
    return word;
}

struct MaskToken {
    std::string code; // upper case, or "" for literal text
    std::string raw;
    std::string literal;
};

std::vector<MaskToken> SplitDateMask(const std::string& mask) {
    static const char* codes[] = {"YYYY", "RRRR", "HH24",  "HH12", "MONTH", "MON", "YEAR", "YY", "RR",
                                  "MM",   "DDD",  "DD",    "DAY",  "DY",    "HH",  "MI",   "SS", "AM",
                                  "PM",   "FM",   "SSSSS", "Q",    "D",     "J",   "Y"};
    std::vector<MaskToken> out;
    size_t i = 0;
    std::string up = UpperText(mask);
    while (i < mask.size()) {
        if (mask[i] == '"') {
            size_t e = mask.find('"', i + 1);
            if (e == std::string::npos)
                e = mask.size();
            out.push_back({"", "", mask.substr(i + 1, e - i - 1)});
            i = e + 1;
            continue;
        }
        bool matched = false;
        for (const char* c : codes) {
            size_t n = std::strlen(c);
            if (up.compare(i, n, c) == 0) {
                out.push_back({c, mask.substr(i, n), ""});
                i += n;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        unsigned char ch = static_cast<unsigned char>(mask[i]);
        if (std::isalnum(ch))
            throw EngineError(1821, ErrorText(1821, "date format not recognized"));
        out.push_back({"", "", std::string(1, mask[i])});
        ++i;
    }
    return out;
}

std::string Num(int v, int width, bool fm) {
    char buf[32];
    if (fm)
        std::snprintf(buf, sizeof buf, "%d", v);
    else
        std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

std::string WriteDate(TDateTime dt, const std::vector<MaskToken>& tokens) {
    int y, m, d;
    SplitDate(dt, y, m, d);
    int64_t secs = SecondsOfDay(dt);
    int hh = static_cast<int>(secs / 3600), mi = static_cast<int>(secs / 60 % 60),
        ss = static_cast<int>(secs % 60);
    int64_t dayNo = DayNumber(dt) + kEpoch;                // days since 1970-01-01, a Thursday
    int dow = static_cast<int>(((dayNo % 7) + 7 + 4) % 7); // 0 = Sunday
    bool fm = false;
    std::string out;
    for (const MaskToken& t : tokens) {
        const std::string& c = t.code;
        if (c.empty())
            out += t.literal;
        else if (c == "FM")
            fm = !fm;
        else if (c == "YYYY" || c == "RRRR" || c == "YEAR")
            out += Num(y, 4, fm);
        else if (c == "YY" || c == "RR")
            out += Num(y % 100, 2, fm);
        else if (c == "Y")
            out += Num(y % 10, 1, fm);
        else if (c == "MM")
            out += Num(m, 2, fm);
        else if (c == "MON")
            out += CaseLike(std::string(kMonths[m - 1]).substr(0, 3), t.raw);
        else if (c == "MONTH") {
            std::string w = kMonths[m - 1];
            if (!fm)
                w.resize(9, ' ');
            out += CaseLike(w, t.raw);
        } else if (c == "DD")
            out += Num(d, 2, fm);
        else if (c == "DDD") {
            int doy = static_cast<int>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) -
                                       DaysFromCivil(y, 1, 1)) +
                      1;
            out += Num(doy, 3, fm);
        } else if (c == "D")
            out += std::to_string(dow + 1);
        else if (c == "DY")
            out += CaseLike(std::string(kDays[dow]).substr(0, 3), t.raw);
        else if (c == "DAY") {
            std::string w = kDays[dow];
            if (!fm)
                w.resize(9, ' ');
            out += CaseLike(w, t.raw);
        } else if (c == "HH24")
            out += Num(hh, 2, fm);
        else if (c == "HH" || c == "HH12")
            out += Num(hh % 12 == 0 ? 12 : hh % 12, 2, fm);
        else if (c == "MI")
            out += Num(mi, 2, fm);
        else if (c == "SS")
            out += Num(ss, 2, fm);
        else if (c == "SSSSS")
            out += Num(static_cast<int>(secs), 5, fm);
        else if (c == "AM" || c == "PM")
            out += hh < 12 ? "AM" : "PM";
        else if (c == "Q")
            out += std::to_string((m - 1) / 3 + 1);
        else if (c == "J")
            out += std::to_string(DayNumber(dt) + 2415019);
    }
    return out;
}

} // namespace

std::string FormatDate(TDateTime dt, const std::string& mask) {
    return WriteDate(dt, SplitDateMask(mask));
}

TDateTime ParseDate(const std::string& text, const std::string& mask, TDateTime now) {
    int ny, nm, nd;
    SplitDate(now, ny, nm, nd);
    int y = ny, m = nm, d = 1, hh = 0, mi = 0, ss = 0;
    bool pm = false, hasAmPm = false;
    size_t i = 0;
    auto skipSpace = [&]() {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    auto number = [&](int maxDigits, int& out) {
        skipSpace();
        size_t b = i;
        bool neg = false;
        if (i < text.size() && text[i] == '-' && maxDigits == 4) {
            neg = true;
            ++i;
        }
        int v = 0, n = 0;
        while (i < text.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(text[i]))) {
            v = v * 10 + (text[i] - '0');
            ++i;
            ++n;
        }
        if (n == 0) {
            i = b;
            throw EngineError(
                1858, ErrorText(1858, "a non-numeric character was found where a numeric was expected"));
        }
        out = neg ? -v : v;
        return n;
    };
    for (const MaskToken& t : SplitDateMask(mask)) {
        const std::string& c = t.code;
        if (i >= text.size() && !c.empty() && c != "FM")
            break; // Oracle lets the text end early
        if (c.empty()) {
            for (char lc : t.literal) {
                (void)lc;
                if (i < text.size() && !std::isalnum(static_cast<unsigned char>(text[i])))
                    ++i;
                else if (i < text.size() && lc != ' ')
                    throw EngineError(1861, ErrorText(1861, "literal does not match format string"));
            }
        } else if (c == "FM") {
        } else if (c == "YYYY" || c == "RRRR" || c == "YEAR") {
            int n = number(4, y);
            if (n <= 2 && c == "RRRR")
                y += y < 50 ? 2000 : 1900;
        } else if (c == "YY" || c == "RR") {
            number(2, y);
            y += (c == "RR" ? (y < 50 ? 2000 : 1900) : (ny / 100) * 100);
        } else if (c == "MM") {
            number(2, m);
        } else if (c == "MON" || c == "MONTH") {
            skipSpace();
            std::string rest = UpperText(text.substr(i));
            int found = 0;
            for (int k = 0; k < 12 && !found; ++k) {
                std::string full = kMonths[k];
                if (rest.compare(0, full.size(), full) == 0) {
                    found = k + 1;
                    i += full.size();
                } else if (rest.compare(0, 3, full.substr(0, 3)) == 0) {
                    found = k + 1;
                    i += 3;
                }
            }
            if (!found)
                throw EngineError(1843, ErrorText(1843, "not a valid month"));
            m = found;
        } else if (c == "DD") {
            number(2, d);
        } else if (c == "DY" || c == "DAY") {
            skipSpace();
            while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
                ++i;
        } else if (c == "HH24") {
            number(2, hh);
            if (hh > 23)
                throw EngineError(1850, ErrorText(1850, "hour must be between 0 and 23"));
        } else if (c == "HH" || c == "HH12") {
            number(2, hh);
            if (hh < 1 || hh > 12)
                throw EngineError(1849, ErrorText(1849, "hour must be between 1 and 12"));
        } else if (c == "MI") {
            number(2, mi);
            if (mi > 59)
                throw EngineError(1851, ErrorText(1851, "minutes must be between 0 and 59"));
        } else if (c == "SS") {
            number(2, ss);
            if (ss > 59)
                throw EngineError(1852, ErrorText(1852, "seconds must be between 0 and 59"));
        } else if (c == "AM" || c == "PM") {
            skipSpace();
            std::string w = UpperText(text.substr(i, 2));
            if (w != "AM" && w != "PM")
                throw EngineError(1855, ErrorText(1855, "AM/A.M. or PM/P.M. required"));
            hasAmPm = true;
            pm = w == "PM";
            i += 2;
        } else {
            int skip;
            number(c == "J" ? 7 : c == "SSSSS" ? 5 : 3, skip);
        }
    }
    skipSpace();
    if (i < text.size())
        throw EngineError(1830,
                          ErrorText(1830, "date format picture ends before converting entire input string"));
    if (hasAmPm) {
        if (hh == 12)
            hh = 0;
        if (pm)
            hh += 12;
    }
    if (m < 1 || m > 12)
        throw EngineError(1843, ErrorText(1843, "not a valid month"));
    if (y < 1 || y > 9999)
        throw EngineError(1841, ErrorText(1841, "(full) year must be between -4713 and +9999, and not be 0"));
    if (d < 1 || d > 31)
        throw EngineError(1847, ErrorText(1847, "day of month must be between 1 and last day of month"));
    if (d > DaysInMonth(y, m))
        throw EngineError(1839, ErrorText(1839, "date not valid for month specified"));
    return MakeDate(y, m, d) + (hh * 3600 + mi * 60 + ss) / 86400.0;
}

TDateTime AddMonths(TDateTime dt, int64_t months) {
    int y, m, d;
    SplitDate(dt, y, m, d);
    double time = dt - std::floor(dt);
    bool last = d == DaysInMonth(y, m);
    if (months > 120000 || months < -120000)
        throw EngineError(1841, ErrorText(1841, "(full) year must be between -4713 and +9999, and not be 0"));
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    int ny = static_cast<int>(total / 12), nm = static_cast<int>(total % 12) + 1;
    if (ny < 1 || ny > 9999)
        throw EngineError(1841, ErrorText(1841, "(full) year must be between -4713 and +9999, and not be 0"));
    int nd = last ? DaysInMonth(ny, nm) : std::min(d, DaysInMonth(ny, nm));
    return MakeDate(ny, nm, nd) + time;
}

TDateTime LastDay(TDateTime dt) {
    int y, m, d;
    SplitDate(dt, y, m, d);
    return MakeDate(y, m, DaysInMonth(y, m)) + (dt - std::floor(dt));
}

double MonthsBetween(TDateTime a, TDateTime b) {
    int ya, ma, da, yb, mb, db;
    SplitDate(a, ya, ma, da);
    SplitDate(b, yb, mb, db);
    double months = (ya - yb) * 12.0 + (ma - mb);
    bool lastA = da == DaysInMonth(ya, ma), lastB = db == DaysInMonth(yb, mb);
    if (da == db || (lastA && lastB))
        return months;
    double fa = da + SecondsOfDay(a) / 86400.0, fb = db + SecondsOfDay(b) / 86400.0;
    return months + (fa - fb) / 31.0;
}

TDateTime TruncDate(TDateTime dt, const std::string& fmtIn) {
    std::string f = UpperText(fmtIn);
    int y, m, d;
    SplitDate(dt, y, m, d);
    double day = static_cast<double>(DayNumber(dt));
    if (f.empty() || f == "DD" || f == "DDD" || f == "J")
        return day;
    if (f == "MM" || f == "MON" || f == "MONTH" || f == "RM")
        return MakeDate(y, m, 1);
    if (f == "YYYY" || f == "YEAR" || f == "YY" || f == "Y" || f == "RRRR" || f == "RR" || f == "SYYYY")
        return MakeDate(y, 1, 1);
    if (f == "Q")
        return MakeDate(y, (m - 1) / 3 * 3 + 1, 1);
    if (f == "D" || f == "DY" || f == "DAY") {
        int64_t n = DayNumber(dt) + kEpoch;
        int dow = static_cast<int>(((n % 7) + 7 + 4) % 7);
        return day - dow;
    }
    if (f == "HH" || f == "HH24" || f == "HH12")
        return day + (SecondsOfDay(dt) / 3600) * 3600 / 86400.0;
    if (f == "MI")
        return day + (SecondsOfDay(dt) / 60) * 60 / 86400.0;
    throw EngineError(1898, ErrorText(1898, "too many precision specifiers"));
}

TDateTime RoundDate(TDateTime dt, const std::string& fmtIn) {
    std::string f = UpperText(fmtIn);
    int y, m, d;
    SplitDate(dt, y, m, d);
    if (f.empty() || f == "DD" || f == "DDD" || f == "J")
        return TruncDate(dt + 0.5 / 1.0 - 0.0, "DD") - (SecondsOfDay(dt) >= 43200 ? 0 : 0);
    if (f == "MM" || f == "MON" || f == "MONTH")
        return d >= 16 ? AddMonths(MakeDate(y, m, 1), 1) : MakeDate(y, m, 1);
    if (f == "YYYY" || f == "YEAR" || f == "YY" || f == "Y")
        return m >= 7 ? MakeDate(y + 1, 1, 1) : MakeDate(y, 1, 1);
    return TruncDate(dt, f);
}

// ---------------------------------------------------------------- SQL glue

namespace {

SessionState* State(sqlite3_context* ctx) {
    return static_cast<SessionState*>(sqlite3_user_data(ctx));
}

// The session's decimal and group characters, without its date format: what a number mask writes.
Nls NumericNls(sqlite3_context* ctx, const std::string& override = {}) {
    Nls n;
    std::string chars;
    if (SessionState* st = State(ctx)) {
        // the key made once: every conversion of every row reads it
        static const std::string numericKey = "NLS_NUMERIC_CHARACTERS";
        auto it = st->values.find(numericKey);
        if (it != st->values.end())
            chars = it->second.AsString();
    }
    // "NLS_NUMERIC_CHARACTERS = '.,'" as TO_CHAR's third argument
    if (!override.empty()) {
        size_t q = override.find('\'');
        if (q != std::string::npos && q + 2 < override.size())
            chars = override.substr(q + 1, 2);
    }
    if (chars.size() >= 2) {
        n.decimal = chars[0];
        n.group = chars[1];
    }
    return n;
}

Nls SessionNls(sqlite3_context* ctx, const std::string& override = {}) {
    Nls n = NumericNls(ctx, override);
    if (SessionState* st = State(ctx)) {
        static const std::string dateKey = "NLS_DATE_FORMAT";
        auto df = st->values.find(dateKey);
        if (df != st->values.end() && !df->second.IsNull())
            n.dateFormat = df->second.AsString();
    }
    return n;
}

bool IsNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}
std::string_view TextView(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return p ? std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_value_bytes(v)))
             : std::string_view();
}
std::string Text(sqlite3_value* v) {
    return std::string(TextView(v));
}
bool IsNumber(sqlite3_value* v) {
    int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

double Number(sqlite3_context* ctx, sqlite3_value* v) {
    if (IsNumber(v))
        return sqlite3_value_double(v);
    return ParseNumber(Text(v), "", SessionNls(ctx));
}

int64_t Integer(sqlite3_context* ctx, sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return sqlite3_value_int64(v);
    double d = Number(ctx, v);
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
        throw InvalidNumber();
    return static_cast<int64_t>(std::trunc(d));
}

TDateTime DateArg(sqlite3_context* ctx, sqlite3_value* v) {
    if (IsNumber(v)) {
        double d = sqlite3_value_double(v);
        if (!Finite(d))
            throw EngineError(1841,
                              ErrorText(1841, "(full) year must be between -4713 and +9999, and not be 0"));
        return d;
    }
    std::string s = Text(v);
    Nls n = SessionNls(ctx);
    try {
        return ParseDate(s, n.dateFormat + " HH24:MI:SS", rtl::Now());
    } catch (const EngineError&) {
        // ISO text is read too; when it is not that either, the session format's complaint tells why
        try {
            return ParseDate(s, "YYYY-MM-DD HH24:MI:SS", rtl::Now());
        } catch (const EngineError&) {
        }
        throw;
    }
}

void ResultText(sqlite3_context* ctx, std::string_view s) {
    if (s.empty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void ResultNumber(sqlite3_context* ctx, double d) {
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15)
        sqlite3_result_int64(ctx, static_cast<int64_t>(d));
    else
        sqlite3_result_double(ctx, d);
}

// Text of any value as Oracle's implicit conversion writes it.
std::string AsText(sqlite3_context* ctx, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return NumberText(sqlite3_value_double(v), NumericNls(ctx));
    case SQLITE_NULL:
        return {};
    default:
        return Text(v);
    }
}

using Impl = void (*)(sqlite3_context*, int, sqlite3_value**);

template <Impl F> void Guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    try {
        F(ctx, argc, argv);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (...) {
        sqlite3_result_error(ctx, "ORA-00600: internal error code, arguments: [function]", -1);
    }
}

bool AnyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (IsNull(argv[i]))
            return true;
    return false;
}

void FnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    std::string r;
    for (int i = 0; i < argc; ++i)
        r += AsText(ctx, argv[i]);
    ResultText(ctx, r);
}

// Arithmetic as Oracle's NUMBER does it: text operands convert (ORA-01722
// when they are not numbers), whole numbers stay exact, and a fractional
// result is the decimal one (0.1 + 0.2 is 0.3).
void ResultDecimal(sqlite3_context* ctx, double d) {
    ResultNumber(ctx, rtl::detail::DecimalValue(d));
}

template <char Op> void FnArith(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]) || IsNull(argv[1]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        int64_t a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]), r;
        bool over = Op == '+'   ? __builtin_add_overflow(a, b, &r)
                    : Op == '-' ? __builtin_sub_overflow(a, b, &r)
                                : __builtin_mul_overflow(a, b, &r);
        if (!over)
            return sqlite3_result_int64(ctx, r);
    }
    double a = Number(ctx, argv[0]), b = Number(ctx, argv[1]);
    if (Op == '*')
        return ResultDecimal(ctx, a * b);
    // a sum is exact to the last of the 15 digits of its larger operand, so
    // 100.1 - 100 is 0.1, not the binary difference
    double r = Op == '+' ? a + b : a - b;
    double big = std::max(std::fabs(a), std::fabs(b));
    if (!std::isfinite(r) || r == 0 || big == 0)
        return ResultNumber(ctx, r);
    rtl::detail::Decimal d = rtl::detail::ToDecimal(r);
    rtl::detail::RoundAt(d, rtl::detail::DoubleDigits - rtl::detail::ToDecimal(big, 1).exponent,
                         rtl::detail::HalfMode::Even);
    ResultNumber(ctx, rtl::detail::ToDouble(d));
}

void FnDiv(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]) || IsNull(argv[1]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        int64_t a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
        if (b == 0)
            throw DivisorIsZero();
        if (b != -1 && a % b == 0)
            return sqlite3_result_int64(ctx, a / b);
    }
    double a = Number(ctx, argv[0]), b = Number(ctx, argv[1]);
    if (b == 0)
        throw DivisorIsZero();
    ResultDecimal(ctx, a / b);
}

// A value stored into NUMBER(precision, scale): rounded to the scale, refused
// when its whole part needs more digits than the precision leaves.
void FnStoreNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    int precision = static_cast<int>(sqlite3_value_int64(argv[1]));
    int scale = static_cast<int>(sqlite3_value_int64(argv[2]));
    const auto tooLarge = [] {
        return EngineError(1438,
                           ErrorText(1438, "value larger than specified precision allowed for this column"));
    };
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && scale >= 0) {
        // a whole number needs no rounding, only room for its digits
        int64_t v = sqlite3_value_int64(argv[0]);
        int digits = 0;
        for (uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); m; m /= 10)
            ++digits;
        if (digits > precision - scale)
            throw tooLarge();
        return sqlite3_result_int64(ctx, v);
    }
    rtl::detail::Decimal d = rtl::detail::ToDecimal(Number(ctx, argv[0]));
    rtl::detail::RoundAt(d, scale, rtl::detail::HalfMode::AwayFromZero);
    if (!d.IsZero() && d.exponent > precision - scale)
        throw tooLarge();
    ResultNumber(ctx, rtl::detail::ToDouble(d));
}

// A text stored into VARCHAR2(n): at most n characters.
void FnStoreText(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    std::string s = AsText(ctx, argv[0]);
    size_t max = static_cast<size_t>(sqlite3_value_int64(argv[1]));
    size_t n = s.size() <= max ? s.size() : CharLength(s);
    if (n > max)
        throw EngineError(12899, ErrorText(12899, "value too large for column " + Text(argv[2]) +
                                                      " (actual: " + std::to_string(n) +
                                                      ", maximum: " + std::to_string(max) + ")"));
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT)
        return sqlite3_result_value(ctx, argv[0]);
    ResultText(ctx, s);
}

// The decimal reading of an aggregate's sum or mean.
void FnDecimal(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT)
        return ResultDecimal(ctx, sqlite3_value_double(argv[0]));
    sqlite3_result_value(ctx, argv[0]);
}

// TO_CHAR's masks as read, by their text: the masks of one statement run once per row, or of a statement
// run for every note, are read once a thread. A thread that meets very many starts afresh.
struct MaskText {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
template <class Mask> const Mask& ReadMask(std::string_view text, Mask (*read)(const std::string&)) {
    using Masks = std::unordered_map<std::string, Mask, MaskText, std::equal_to<>>;
    thread_local Masks masks;
    // the mask of the call before, most often the same one: found without hashing its text
    thread_local const typename Masks::value_type* last = nullptr;
    if (last && last->first == text)
        return last->second;
    auto it = masks.find(text);
    if (it == masks.end()) {
        std::string key(text);
        Mask mask = read(key);
        if (masks.size() >= 256) {
            last = nullptr;
            masks.clear();
        }
        it = masks.emplace(std::move(key), std::move(mask)).first;
    }
    last = &*it;
    return it->second;
}

void FnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    std::string_view mask = argc > 1 && !IsNull(argv[1]) ? TextView(argv[1]) : std::string_view();
    bool isDate = argc > 2 && sqlite3_value_int(argv[2]) != 0;
    const std::string nlsText = argc > 3 && !IsNull(argv[3]) ? Text(argv[3]) : std::string();
    if (!isDate && !mask.empty())
        isDate = std::none_of(mask.begin(), mask.end(), [](char c) { return c == '9' || c == '0'; });
    if (isDate) {
        if (!IsNumber(argv[0]))
            return ResultText(ctx, TextView(argv[0]));
        TDateTime dt = DateArg(ctx, argv[0]);
        if (mask.empty())
            return ResultText(ctx, FormatDate(dt, SessionNls(ctx, nlsText).dateFormat));
        return ResultText(ctx, WriteDate(dt, ReadMask(mask, SplitDateMask)));
    }
    if (mask.empty())
        return ResultText(ctx, AsText(ctx, argv[0]));
    double v = Number(ctx, argv[0]);
    const NumberMask& m = ReadMask(mask, ReadNumberMask);
    char room[128];
    std::string large; // for a mask longer than any written in practice
    char* out = room;
    if (m.Room() > sizeof room) {
        large.resize(m.Room());
        out = large.data();
    }
    // the session's characters are looked up only for a mask that writes them
    ResultText(ctx, WriteNumber(out, v, m, m.readsNls ? NumericNls(ctx, nlsText) : Nls()));
}

void FnToNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (IsNumber(argv[0]))
        return sqlite3_result_value(ctx, argv[0]);
    std::string mask = argc > 1 && !IsNull(argv[1]) ? Text(argv[1]) : std::string();
    std::string nlsText = argc > 2 && !IsNull(argv[2]) ? Text(argv[2]) : std::string();
    ResultNumber(ctx, ParseNumber(Text(argv[0]), mask, SessionNls(ctx, nlsText)));
}

void FnToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (IsNumber(argv[0]))
        return sqlite3_result_double(ctx, DateArg(ctx, argv[0]));
    if (argc > 1 && !IsNull(argv[1]))
        return sqlite3_result_double(ctx, ParseDate(Text(argv[0]), Text(argv[1]), rtl::Now()));
    sqlite3_result_double(ctx, DateArg(ctx, argv[0]));
}

void FnTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    int n = argc > 1 ? static_cast<int>(Integer(ctx, argv[1])) : 0;
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && n >= 0)
        return sqlite3_result_value(ctx, argv[0]);
    ResultNumber(ctx, TruncDigits(Number(ctx, argv[0]), n));
}

void FnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    int n = argc > 1 ? static_cast<int>(Integer(ctx, argv[1])) : 0;
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && n >= 0)
        return sqlite3_result_value(ctx, argv[0]);
    ResultNumber(ctx, RoundHalfAway(Number(ctx, argv[0]), n));
}

void FnTruncDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, TruncDate(DateArg(ctx, argv[0]), argc > 1 ? Text(argv[1]) : std::string()));
}

void FnRoundDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    TDateTime d = DateArg(ctx, argv[0]);
    std::string f = argc > 1 ? Text(argv[1]) : std::string();
    if (f.empty() || UpperText(f) == "DD")
        return sqlite3_result_double(ctx, std::floor(d + 0.5));
    sqlite3_result_double(ctx, RoundDate(d, f));
}

void FnAddMonths(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(2, argv))
        return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, AddMonths(DateArg(ctx, argv[0]), Integer(ctx, argv[1])));
}

void FnLastDay(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, LastDay(DateArg(ctx, argv[0])));
}

void FnMonthsBetween(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(2, argv))
        return sqlite3_result_null(ctx);
    ResultNumber(ctx, MonthsBetween(DateArg(ctx, argv[0]), DateArg(ctx, argv[1])));
}

void FnExtract(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[1]))
        return sqlite3_result_null(ctx);
    std::string f = Text(argv[0]);
    TDateTime d = DateArg(ctx, argv[1]);
    int y, m, dd;
    SplitDate(d, y, m, dd);
    int64_t s = SecondsOfDay(d);
    int64_t v = f == "YEAR"     ? y
                : f == "MONTH"  ? m
                : f == "DAY"    ? dd
                : f == "HOUR"   ? s / 3600
                : f == "MINUTE" ? s / 60 % 60
                                : s % 60;
    sqlite3_result_int64(ctx, v);
}

void FnSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    // DATE keeps whole seconds
    TDateTime now = rtl::Now();
    double day = std::floor(now);
    double secs = std::floor((now - day) * 86400.0 + 1e-6);
    sqlite3_result_double(ctx, day + secs / 86400.0);
}

void FnUser(sqlite3_context* ctx, int, sqlite3_value**) {
    SessionState* st = State(ctx);
    ResultText(ctx, st ? st->user : std::string());
}

// UID without a lookup registered: the number the host set for the session.
void FnUid(sqlite3_context* ctx, int, sqlite3_value**) {
    SessionState* st = State(ctx);
    if (st) {
        auto it = st->values.find("UID");
        if (it != st->values.end() && !it->second.IsNull())
            return ResultVariant(ctx, it->second);
    }
    throw EngineError(904, ErrorText(904, "\"UID\": invalid identifier (the session has no user id)"));
}

void FnSessionTimeZone(sqlite3_context* ctx, int, sqlite3_value**) {
    SessionState* st = State(ctx);
    if (st) {
        auto it = st->values.find("TIME_ZONE");
        if (it != st->values.end() && !it->second.IsNull())
            return ResultText(ctx, it->second.AsString());
    }
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    long off = lt.tm_gmtoff / 60;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", off < 0 ? '-' : '+', std::labs(off) / 60,
                  std::labs(off) % 60);
    ResultText(ctx, buf);
}

void FnLpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    ResultText(ctx,
               Pad(AsText(ctx, argv[0]), Integer(ctx, argv[1]), argc > 2 ? AsText(ctx, argv[2]) : " ", true));
}

void FnRpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    ResultText(
        ctx, Pad(AsText(ctx, argv[0]), Integer(ctx, argv[1]), argc > 2 ? AsText(ctx, argv[2]) : " ", false));
}

void FnInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx,
                         Instr(AsText(ctx, argv[0]), AsText(ctx, argv[1]),
                               argc > 2 ? Integer(ctx, argv[2]) : 1, argc > 3 ? Integer(ctx, argv[3]) : 1));
}

void FnSubstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    ResultText(ctx, Substr(AsText(ctx, argv[0]), Integer(ctx, argv[1]), argc > 2 ? Integer(ctx, argv[2]) : 0,
                           argc > 2));
}

void FnLength(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    std::string s = AsText(ctx, argv[0]);
    if (s.empty())
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, static_cast<int64_t>(CharLength(s)));
}

void FnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    ResultText(ctx, UpperText(AsText(ctx, argv[0])));
}

void FnLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    ResultText(ctx, LowerText(AsText(ctx, argv[0])));
}

void FnInitcap(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    std::vector<std::string> c = Chars(AsText(ctx, argv[0]));
    std::string r;
    bool start = true;
    for (auto& ch : c) {
        bool alnum = ch.size() > 1 || std::isalnum(static_cast<unsigned char>(ch[0]));
        r += start ? UpperText(ch) : LowerText(ch);
        start = !alnum;
    }
    ResultText(ctx, r);
}

std::string TrimSet(const std::string& s, const std::string& set, bool left, bool right) {
    std::vector<std::string> c = Chars(s), k = Chars(set);
    auto in = [&](const std::string& ch) {
        for (auto& x : k)
            if (x == ch)
                return true;
        return false;
    };
    size_t b = 0, e = c.size();
    if (left)
        while (b < e && in(c[b]))
            ++b;
    if (right)
        while (e > b && in(c[e - 1]))
            --e;
    return JoinChars(c, b, e);
}

void FnLtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    ResultText(ctx, TrimSet(AsText(ctx, argv[0]), argc > 1 ? AsText(ctx, argv[1]) : " ", true, false));
}

void FnRtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    ResultText(ctx, TrimSet(AsText(ctx, argv[0]), argc > 1 ? AsText(ctx, argv[1]) : " ", false, true));
}

void FnTrim(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    std::string set = IsNull(argv[1]) ? " " : AsText(ctx, argv[1]);
    if (CharLength(set) != 1)
        throw EngineError(30001, ErrorText(30001, "trim set should have only one character"));
    std::string mode = Text(argv[2]);
    ResultText(ctx, TrimSet(AsText(ctx, argv[0]), set, mode != "TRAILING", mode != "LEADING"));
}

void FnReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    std::string s = AsText(ctx, argv[0]);
    std::string from = AsText(ctx, argv[1]);
    std::string to = argc > 2 ? AsText(ctx, argv[2]) : std::string();
    if (from.empty())
        return ResultText(ctx, s);
    std::string r;
    size_t p = 0;
    for (;;) {
        size_t f = s.find(from, p);
        if (f == std::string::npos) {
            r += s.substr(p);
            break;
        }
        r += s.substr(p, f - p) + to;
        p = f + from.size();
    }
    ResultText(ctx, r);
}

void FnTranslate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(3, argv))
        return sqlite3_result_null(ctx);
    std::vector<std::string> s = Chars(AsText(ctx, argv[0])), f = Chars(AsText(ctx, argv[1])),
                             t = Chars(AsText(ctx, argv[2]));
    std::string r;
    for (auto& ch : s) {
        size_t k = 0;
        while (k < f.size() && f[k] != ch)
            ++k;
        if (k == f.size())
            r += ch;
        else if (k < t.size())
            r += t[k];
    }
    ResultText(ctx, r);
}

void FnAbs(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_int64(argv[0]) != INT64_MIN)
        return sqlite3_result_int64(ctx, std::llabs(sqlite3_value_int64(argv[0])));
    ResultNumber(ctx, std::fabs(Number(ctx, argv[0])));
}

void FnMod(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(2, argv))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        int64_t a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
        return sqlite3_result_int64(ctx, b == 0 ? a : b == -1 ? 0 : a % b);
    }
    double a = Number(ctx, argv[0]), b = Number(ctx, argv[1]);
    ResultNumber(ctx, b == 0 ? a : a - b * std::trunc(a / b));
}

void FnSign(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    double v = Number(ctx, argv[0]);
    sqlite3_result_int(ctx, v > 0 ? 1 : v < 0 ? -1 : 0);
}

void FnFloor(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
        return sqlite3_result_value(ctx, argv[0]);
    ResultNumber(ctx, std::floor(Number(ctx, argv[0])));
}

void FnCeil(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
        return sqlite3_result_value(ctx, argv[0]);
    ResultNumber(ctx, std::ceil(Number(ctx, argv[0])));
}

void FnPower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(2, argv))
        return sqlite3_result_null(ctx);
    ResultNumber(ctx, std::pow(Number(ctx, argv[0]), Number(ctx, argv[1])));
}

void FnSqrt(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    double v = Number(ctx, argv[0]);
    if (v < 0)
        throw EngineError(1428, ErrorText(1428, "argument '" + NumberText(v, Nls()) + "' is out of range"));
    ResultNumber(ctx, std::sqrt(v));
}

void FnChr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    int64_t n = Integer(ctx, argv[0]);
    std::string r;
    if (n < 0 || n > 0x10FFFF)
        throw EngineError(1428, ErrorText(1428, "argument '" + std::to_string(n) + "' is out of range"));
    if (n < 0x80)
        r += static_cast<char>(n);
    else if (n < 0x800) {
        r += static_cast<char>(0xC0 | (n >> 6));
        r += static_cast<char>(0x80 | (n & 0x3F));
    } else if (n < 0x10000) {
        r += static_cast<char>(0xE0 | (n >> 12));
        r += static_cast<char>(0x80 | ((n >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (n & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (n >> 18));
        r += static_cast<char>(0x80 | ((n >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((n >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (n & 0x3F));
    }
    if (n == 0)
        return sqlite3_result_text(ctx, "\0", 1, SQLITE_TRANSIENT);
    ResultText(ctx, r);
}

void FnAscii(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    std::string s = AsText(ctx, argv[0]);
    if (s.empty())
        return sqlite3_result_null(ctx);
    unsigned char c = static_cast<unsigned char>(s[0]);
    size_t n = std::min(CharLen(c), s.size());
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t i = 1; i < n; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    sqlite3_result_int64(ctx, cp);
}

// GREATEST/LEAST compare as the first argument's kind: numbers or texts.
void Extreme(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool greatest) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    int best = 0;
    if (IsNumber(argv[0])) {
        double b = Number(ctx, argv[0]);
        for (int i = 1; i < argc; ++i) {
            double v = Number(ctx, argv[i]);
            if (greatest ? v > b : v < b) {
                b = v;
                best = i;
            }
        }
        if (IsNumber(argv[best]))
            return sqlite3_result_value(ctx, argv[best]);
        return ResultNumber(ctx, b);
    }
    std::string b = AsText(ctx, argv[0]);
    for (int i = 1; i < argc; ++i) {
        std::string v = AsText(ctx, argv[i]);
        if (greatest ? v > b : v < b) {
            b = v;
            best = i;
        }
    }
    ResultText(ctx, b);
}
void FnGreatest(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Extreme(ctx, argc, argv, true);
}
void FnLeast(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Extreme(ctx, argc, argv, false);
}

// ---- sequences: a catalog table; CURRVAL is the session's.

// "NAME@LINK" names a sequence of a linked database: the catalog of that schema.
std::string SequenceCatalog(const std::string& name) {
    const size_t at = name.find('@');
    return at == std::string::npos ? std::string("\"ORA$SEQUENCES\"")
                                   : "\"" + name.substr(at + 1) + "\".\"ORA$SEQUENCES\"";
}

struct SequenceRow {
    int64_t last = 0, inc = 1, minv = 0, maxv = 0;
    int cycle = 0, started = 0;
};

// Reads the sequence's row from `catalog` on `db`; false when there is none.
bool ReadSequence(sqlite3* db, const std::string& catalog, const std::string& name, SequenceRow* row) {
    const std::string select = "SELECT LAST_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE, STARTED FROM " +
                               catalog + " WHERE NAME = ?1";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, select.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    const bool found = sqlite3_step(s) == SQLITE_ROW;
    if (found) {
        row->last = sqlite3_column_int64(s, 0);
        row->inc = sqlite3_column_int64(s, 1);
        row->minv = sqlite3_column_int64(s, 2);
        row->maxv = sqlite3_column_int64(s, 3);
        row->cycle = sqlite3_column_int(s, 4);
        row->started = sqlite3_column_int(s, 5);
    }
    sqlite3_finalize(s);
    return found;
}

std::string ResolveSequence(SessionState* st, const std::string& qualified, SequenceRow* row) {
    const size_t at = qualified.find('@');
    const std::string name = qualified.substr(0, at);
    std::vector<std::string> names{name};
    if (name.find('.') == std::string::npos && !st->user.empty())
        names.push_back(st->user + "." + name);
    for (const auto& n : names)
        if (ReadSequence(st->db, SequenceCatalog(qualified), n, row))
            return at == std::string::npos ? n : n + qualified.substr(at);
    throw EngineError(2289, ErrorText(2289, "sequence does not exist"));
}

// The value after `row`'s, as Oracle gives it (ORA-08004 past its bound without CYCLE).
int64_t NextOf(const SequenceRow& row, const std::string& full) {
    if (!row.started)
        return row.last;
    const __int128 wanted = static_cast<__int128>(row.last) + row.inc;
    if (row.inc > 0 ? wanted > row.maxv : wanted < row.minv) {
        if (!row.cycle)
            throw EngineError(8004, ErrorText(8004, "sequence " + full + ".NEXTVAL exceeds " +
                                                        (row.inc > 0 ? "MAXVALUE" : "MINVALUE") +
                                                        " and cannot be instantiated"));
        return row.inc > 0 ? row.minv : row.maxv;
    }
    return row.last + row.inc;
}

void StoreSequence(sqlite3* db, const std::string& catalog, const std::string& name, int64_t value) {
    const std::string update = "UPDATE " + catalog + " SET LAST_VALUE = ?1, STARTED = 1 WHERE NAME = ?2";
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, update.c_str(), -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_int64(s, 1, value);
        sqlite3_bind_text(s, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(s);
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE)
        throw MapSqliteError(db, sqlite3_errmsg(db));
}

// The session's own handle on the file that holds a sequence catalog, opened on first use. A number is
// taken there in a transaction of its own, as Oracle's sequences stand outside the caller's: it waits for
// another user's save instead of failing on the caller's older snapshot, and it is never given twice.
sqlite3* SequenceHandle(SessionState* st, const std::string& file) {
    auto it = st->sequenceHandles.find(file);
    if (it != st->sequenceHandles.end())
        return it->second;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(file.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const std::string why = h ? sqlite3_errmsg(h) : "out of memory";
        sqlite3_close(h);
        throw EngineError(0, "cannot open the sequences of " + file + ": " + why);
    }
    sqlite3_busy_timeout(h, st->busyTimeoutMs);
    st->sequenceHandles[file] = h;
    return h;
}

// Only a write-ahead log lets another handle save while this one reads; under a rollback journal the
// statement that asks for the number would hold the other handle's save up.
bool LogsAhead(SessionState* st, const std::string& schema) {
    auto it = st->writeAheadLog.find(schema);
    if (it != st->writeAheadLog.end())
        return it->second;
    bool wal = false;
    sqlite3_stmt* s = nullptr;
    const std::string pragma = "PRAGMA \"" + schema + "\".journal_mode";
    if (sqlite3_prepare_v2(st->db, pragma.c_str(), -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        wal = sqlite3_strnicmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal", 4) == 0;
    sqlite3_finalize(s);
    st->writeAheadLog[schema] = wal;
    return wal;
}

int64_t NextInOwnTransaction(SessionState* st, const std::string& file, const std::string& stored,
                             const std::string& full) {
    sqlite3* h = SequenceHandle(st, file);
    if (sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw MapSqliteError(h, sqlite3_errmsg(h));
    try {
        SequenceRow row;
        if (!ReadSequence(h, "\"ORA$SEQUENCES\"", stored, &row))
            throw EngineError(2289, ErrorText(2289, "sequence does not exist"));
        const int64_t next = NextOf(row, full);
        StoreSequence(h, "\"ORA$SEQUENCES\"", stored, next);
        if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw MapSqliteError(h, sqlite3_errmsg(h));
        return next;
    } catch (...) {
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace

SessionState::~SessionState() {
    for (auto& [file, handle] : sequenceHandles)
        sqlite3_close(handle);
}

namespace {

void FnNextval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    SessionState* st = State(ctx);
    std::string name = Text(argv[0]);
    SequenceRow row;
    const std::string full = ResolveSequence(st, name, &row);
    const size_t at = full.find('@');
    const std::string stored = full.substr(0, at);
    const std::string schema = at == std::string::npos ? "main" : full.substr(at + 1);
    const char* file = sqlite3_db_filename(st->db, schema.c_str());
    int64_t next;
    // A session that already writes holds the file's lock: the number is taken in its transaction.
    // A file of no name (in memory, temporary) has no other user.
    if (sqlite3_txn_state(st->db, schema.c_str()) == SQLITE_TXN_WRITE || !file || !*file ||
        !LogsAhead(st, schema)) {
        next = NextOf(row, full);
        StoreSequence(st->db, SequenceCatalog(full), stored, next);
    } else {
        next = NextInOwnTransaction(st, file, stored, full);
    }
    st->currval[full] = next;
    st->currval[name] = next;
    sqlite3_result_int64(ctx, next);
}

void FnCurrval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    SessionState* st = State(ctx);
    std::string name = Text(argv[0]);
    auto it = st->currval.find(name);
    if (it == st->currval.end()) {
        SequenceRow row;
        std::string full = ResolveSequence(st, name, &row);
        it = st->currval.find(full);
        if (it == st->currval.end())
            throw EngineError(
                8002, ErrorText(8002, "sequence " + full + ".CURRVAL is not yet defined in this session"));
    }
    sqlite3_result_int64(ctx, it->second);
}

struct FnDef {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

} // namespace

void RegisterOracleFunctions(sqlite3* db, SessionState* state) {
    static const FnDef defs[] = {
        {"ORA_CONCAT", -1, Guarded<FnConcat>, false},
        {"ORA_DIV", 2, Guarded<FnDiv>, true},
        {"ORA_ADD", 2, Guarded<FnArith<'+'>>, true},
        {"ORA_SUB", 2, Guarded<FnArith<'-'>>, true},
        {"ORA_MUL", 2, Guarded<FnArith<'*'>>, true},
        {"ORA_DECIMAL", 1, Guarded<FnDecimal>, true},
        {"ORA_STORE_NUMBER", 3, Guarded<FnStoreNumber>, true},
        {"ORA_STORE_TEXT", 3, Guarded<FnStoreText>, true},
        {"ORA_TO_CHAR", -1, Guarded<FnToChar>, false},
        {"ORA_TO_NUMBER", -1, Guarded<FnToNumber>, false},
        {"ORA_TO_DATE", -1, Guarded<FnToDate>, false},
        {"ORA_TRUNC", -1, Guarded<FnTrunc>, true},
        {"ORA_ROUND", -1, Guarded<FnRound>, true},
        {"ORA_TRUNC_DATE", -1, Guarded<FnTruncDate>, false},
        {"ORA_ROUND_DATE", -1, Guarded<FnRoundDate>, false},
        {"ORA_ADD_MONTHS", 2, Guarded<FnAddMonths>, false},
        {"ORA_LAST_DAY", 1, Guarded<FnLastDay>, false},
        {"ORA_MONTHS_BETWEEN", 2, Guarded<FnMonthsBetween>, false},
        {"ORA_EXTRACT", 2, Guarded<FnExtract>, false},
        {"ORA_SYSDATE", 0, Guarded<FnSysdate>, false},
        {"ORA_USER", 0, Guarded<FnUser>, false},
        {"ORA_UID", 0, Guarded<FnUid>, false},
        {"ORA_SESSIONTIMEZONE", 0, Guarded<FnSessionTimeZone>, false},
        {"ORA_LPAD", -1, Guarded<FnLpad>, false},
        {"ORA_RPAD", -1, Guarded<FnRpad>, false},
        {"ORA_INSTR", -1, Guarded<FnInstr>, false},
        {"ORA_SUBSTR", -1, Guarded<FnSubstr>, false},
        {"ORA_LENGTH", 1, Guarded<FnLength>, false},
        {"ORA_UPPER", 1, Guarded<FnUpper>, false},
        {"ORA_LOWER", 1, Guarded<FnLower>, false},
        {"ORA_INITCAP", 1, Guarded<FnInitcap>, false},
        {"ORA_LTRIM", -1, Guarded<FnLtrim>, false},
        {"ORA_RTRIM", -1, Guarded<FnRtrim>, false},
        {"ORA_TRIM", 3, Guarded<FnTrim>, false},
        {"ORA_REPLACE", -1, Guarded<FnReplace>, false},
        {"ORA_TRANSLATE", 3, Guarded<FnTranslate>, false},
        {"ORA_ABS", 1, Guarded<FnAbs>, false},
        {"ORA_MOD", 2, Guarded<FnMod>, false},
        {"ORA_SIGN", 1, Guarded<FnSign>, false},
        {"ORA_FLOOR", 1, Guarded<FnFloor>, false},
        {"ORA_CEIL", 1, Guarded<FnCeil>, false},
        {"ORA_POWER", 2, Guarded<FnPower>, false},
        {"ORA_SQRT", 1, Guarded<FnSqrt>, false},
        {"ORA_CHR", 1, Guarded<FnChr>, false},
        {"ORA_ASCII", 1, Guarded<FnAscii>, false},
        {"ORA_GREATEST", -1, Guarded<FnGreatest>, false},
        {"ORA_LEAST", -1, Guarded<FnLeast>, false},
        {"ORA_NEXTVAL", 1, Guarded<FnNextval>, false},
        {"ORA_CURRVAL", 1, Guarded<FnCurrval>, false},
    };
    for (const FnDef& d : defs) {
        // Innocuous: the schema's DEFAULT and CHECK clauses use them.
        int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (d.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, d.name, d.args, flags, state, d.fn, nullptr, nullptr, nullptr);
    }
}

} // namespace db::sqlite
