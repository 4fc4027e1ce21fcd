// Character-aware string routines: text is UTF-8 and positions count characters.
#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

bool isCont(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Byte length of the character starting at i; 1 for a byte that does not
// start a well-formed sequence.
size_t charLen(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    else
        return 1;
    if (i + n > s.size())
        return 1;
    for (size_t k = 1; k < n; ++k)
        if (!isCont(static_cast<unsigned char>(s[i + k])))
            return 1;
    const auto c1 = static_cast<unsigned char>(s[i + 1]);
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) ||
        (c == 0xF4 && c1 > 0x8F))
        return 1;
    return n;
}

// Byte offset of the 1-based character `index` (clamped to the end).
size_t byteOffset(const std::string& s, int index) {
    size_t i = 0;
    for (int k = 1; k < index && i < s.size(); ++k)
        i += charLen(s, i);
    return i;
}

int charIndexOfByte(const std::string& s, size_t byte) {
    int n = 1;
    for (size_t i = 0; i < byte && i < s.size(); i += charLen(s, i))
        ++n;
    return n;
}

char32_t decodeAt(const std::string& s, size_t i, size_t n) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (n == 1)
        return c; // a stray byte stands for itself
    char32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// The UTF-8 bytes of a code point; answers how many.
int encodeTo(char* out, char32_t cp) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

void encode(std::string& out, char32_t cp) {
    char bytes[4];
    out.append(bytes, static_cast<size_t>(encodeTo(bytes, cp)));
}

// Case pairs of Latin-1 and Latin Extended-A; each pair has the same UTF-8 length.
char32_t upperCp(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c & ~char32_t{1};
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c : c - 1;
    return c;
}

char32_t lowerCp(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c + 1 : c;
    return c;
}

// The bytes AnsiUpperCase writes for a text, a character at a time, without building the copy.
class UpperBytes {
public:
    explicit UpperBytes(const std::string& s) : s_(s) {}
    bool Next(char& c) {
        if (pos_ == len_) {
            if (i_ >= s_.size())
                return false;
            const size_t n = charLen(s_, i_);
            if (n == 1) {
                const char b = s_[i_];
                bytes_[0] = b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : b;
                len_ = 1;
            } else {
                len_ = encodeTo(bytes_, upperCp(decodeAt(s_, i_, n)));
            }
            i_ += n;
            pos_ = 0;
        }
        c = bytes_[pos_++];
        return true;
    }

private:
    const std::string& s_;
    size_t i_ = 0;
    char bytes_[4] = {};
    int len_ = 0, pos_ = 0;
};

// The base letter of an upper-case accented Latin-1 letter, for sorting.
char32_t baseLetter(char32_t c) {
    if (c >= 0xC0 && c <= 0xC5)
        return 'A';
    if (c == 0xC7)
        return 'C';
    if (c >= 0xC8 && c <= 0xCB)
        return 'E';
    if (c >= 0xCC && c <= 0xCF)
        return 'I';
    if (c == 0xD1)
        return 'N';
    if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8)
        return 'O';
    if (c >= 0xD9 && c <= 0xDC)
        return 'U';
    if (c == 0xDD || c == 0x178)
        return 'Y';
    return c;
}

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

int sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

std::u32string Utf8ToCodePoints(const std::string& s) {
    std::u32string r;
    for (size_t i = 0; i < s.size();) {
        size_t n = charLen(s, i);
        r += decodeAt(s, i, n);
        i += n;
    }
    return r;
}

std::string CodePointsToUtf8(const std::u32string& s) {
    std::string r;
    for (char32_t c : s)
        encode(r, c);
    return r;
}

int Length(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); i += charLen(s, i))
        ++n;
    return n;
}

std::string Copy(const std::string& s, int index, int count) {
    if (count <= 0)
        return {};
    if (index < 1)
        index = 1;
    size_t b = byteOffset(s, index);
    size_t e = b;
    for (int k = 0; k < count && e < s.size(); ++k)
        e += charLen(s, e);
    return s.substr(b, e - b);
}

std::string Copy(const std::string& s, int index) {
    if (index < 1)
        index = 1;
    return s.substr(byteOffset(s, index));
}

int Pos(const std::string& sub, const std::string& s) {
    if (sub.empty())
        return 0;
    size_t at = s.find(sub);
    // A match must start on a character boundary.
    while (at != std::string::npos && at > 0 && isCont(static_cast<unsigned char>(s[at])))
        at = s.find(sub, at + 1);
    return at == std::string::npos ? 0 : charIndexOfByte(s, at);
}

int AnsiPos(const std::string& sub, const std::string& s) {
    return Pos(sub, s);
}

void Delete(std::string& s, int index, int count) {
    if (index < 1 || count <= 0)
        return;
    size_t b = byteOffset(s, index);
    if (b >= s.size())
        return;
    size_t e = b;
    for (int k = 0; k < count && e < s.size(); ++k)
        e += charLen(s, e);
    s.erase(b, e - b);
}

void Insert(const std::string& sub, std::string& s, int index) {
    if (index < 1)
        index = 1;
    s.insert(byteOffset(s, index), sub);
}

std::string StringOfChar(char c, int count) {
    return count > 0 ? std::string(static_cast<size_t>(count), c) : "";
}

std::string StringOfChar(const std::string& ch, int count) {
    std::string r;
    for (int k = 0; k < count; ++k)
        r += ch;
    return r;
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string TrimLeft(const std::string& s) {
    size_t b = 0;
    while (b < s.size() && isBlank(s[b]))
        ++b;
    return s.substr(b);
}

std::string TrimRight(const std::string& s) {
    size_t e = s.size();
    while (e > 0 && isBlank(s[e - 1]))
        --e;
    return s.substr(0, e);
}

std::string UpperCase(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return r;
}

std::string LowerCase(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return r;
}

std::string AnsiUpperCase(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    UpperBytes bytes(s);
    for (char c = 0; bytes.Next(c);)
        out += c;
    return out;
}

std::string AnsiLowerCase(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = charLen(s, i);
        if (n == 1)
            out += (s[i] >= 'A' && s[i] <= 'Z') ? static_cast<char>(s[i] + 32) : s[i];
        else
            encode(out, lowerCp(decodeAt(s, i, n)));
        i += n;
    }
    return out;
}

int CompareStr(const std::string& a, const std::string& b) {
    return sign(a.compare(b));
}

int CompareText(const std::string& a, const std::string& b) {
    return sign(UpperCase(a).compare(UpperCase(b)));
}

bool SameText(std::string_view a, std::string_view b) {
    // Letter by letter, as UpperCase folds them: no copies, since names are compared this way everywhere.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

namespace {

// Compares letter by letter: first the base letters (accents and case aside),
// then the accents, then - when caseSensitive - the case, lower before upper.
int collate(const std::string& a, const std::string& b, bool caseSensitive) {
    std::u32string x = Utf8ToCodePoints(a), y = Utf8ToCodePoints(b);
    auto level = [&](auto key) {
        size_t n = std::min(x.size(), y.size());
        for (size_t i = 0; i < n; ++i) {
            char32_t p = key(x[i]), q = key(y[i]);
            if (p != q)
                return p < q ? -1 : 1;
        }
        return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
    };
    if (int r = level([](char32_t c) { return baseLetter(upperCp(c)); }))
        return r;
    if (int r = level([](char32_t c) { return upperCp(c); }))
        return r;
    if (!caseSensitive)
        return 0;
    // Lower case first: compare with the case bit flipped.
    return level([](char32_t c) { return upperCp(c) == c && lowerCp(c) != c ? lowerCp(c) : upperCp(c); });
}

} // namespace

int AnsiCompareText(const std::string& a, const std::string& b) {
    return collate(a, b, false);
}

int AnsiCompareStr(const std::string& a, const std::string& b) {
    return collate(a, b, true);
}

bool AnsiSameText(const std::string& a, const std::string& b) {
    // Field, key and section names are looked up by the thousand and are plain ASCII: compared byte by byte,
    // case aside, up to the first other character; from there on the upper-case bytes as they come, without
    // building two copies. Every character has an upper case, so a name that ends first differs.
    const auto upper = [](unsigned char x) { return x >= 'a' && x <= 'z' ? x - 32 : x; };
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(a[i]), d = static_cast<unsigned char>(b[i]);
        if ((c | d) >= 0x80)
            break;
        if (upper(c) != upper(d))
            return false;
    }
    if (i == n)
        return a.size() == b.size();
    UpperBytes x(a), y(b);
    for (char c = 0, d = 0;;) {
        const bool more = x.Next(c);
        if (more != y.Next(d))
            return false;
        if (!more)
            return true;
        if (c != d)
            return false;
    }
}

bool AnsiSameStr(const std::string& a, const std::string& b) {
    return a == b;
}

std::string StringReplace(const std::string& s, const std::string& oldPattern, const std::string& newPattern,
                          TReplaceFlags flags) {
    if (oldPattern.empty())
        return s;
    const bool ignoreCase = flags.Contains(rfIgnoreCase);
    const bool all = flags.Contains(rfReplaceAll);
    // Case folding keeps byte lengths, so positions in the folded text hold in s.
    const std::string hay = ignoreCase ? AnsiUpperCase(s) : s;
    const std::string needle = ignoreCase ? AnsiUpperCase(oldPattern) : oldPattern;
    std::string out;
    size_t from = 0;
    while (true) {
        size_t at = hay.find(needle, from);
        while (at != std::string::npos && at > 0 && isCont(static_cast<unsigned char>(hay[at])))
            at = hay.find(needle, at + 1);
        if (at == std::string::npos)
            break;
        out.append(s, from, at - from);
        out += newPattern;
        from = at + needle.size();
        if (!all)
            break;
    }
    out.append(s, from, std::string::npos);
    return out;
}

std::string AnsiQuotedStr(const std::string& s, char quote) {
    std::string r(1, quote);
    for (char c : s) {
        r += c;
        if (c == quote)
            r += quote;
    }
    r += quote;
    return r;
}

std::string QuotedStr(const std::string& s) {
    return AnsiQuotedStr(s, '\'');
}

std::string AnsiDequotedStr(const std::string& s, char quote) {
    if (s.size() < 2 || s.front() != quote || s.back() != quote)
        return s;
    std::string r;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == quote) {
            if (i + 2 < s.size() && s[i + 1] == quote) {
                r += quote;
                ++i;
                continue;
            }
            return s; // a lone quote inside: not a quoted string
        }
        r += s[i];
    }
    return r;
}

bool IsDelimiter(const std::string& delimiters, const std::string& s, int index) {
    if (index < 1 || index > Length(s))
        return false;
    std::string ch = Copy(s, index, 1);
    return ch.size() == 1 && delimiters.find(ch[0]) != std::string::npos;
}

int LastDelimiter(const std::string& delimiters, const std::string& s) {
    size_t at = s.find_last_of(delimiters);
    return at == std::string::npos ? 0 : charIndexOfByte(s, at);
}

std::string AdjustLineBreaks(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            r += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else {
            r += s[i];
        }
    }
    return r;
}

std::string WrapText(const std::string& line, int maxCol) {
    if (maxCol <= 0)
        return line;
    std::string out, current;
    int currentLen = 0;
    size_t i = 0;
    while (i < line.size()) {
        size_t sp = line.find(' ', i);
        std::string word = line.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        int wl = Length(word);
        if (currentLen > 0 && currentLen + 1 + wl > maxCol) {
            out += current + "\n";
            current.clear();
            currentLen = 0;
        }
        if (currentLen > 0) {
            current += ' ';
            ++currentLen;
        }
        current += word;
        currentLen += wl;
        if (sp == std::string::npos)
            break;
        i = sp + 1;
    }
    return out + current;
}

} // namespace rtl
