#include "platform/rtl/StrUtils.h"

namespace rtl {

int PosEx(const std::string& sub, const std::string& s, int offset) {
    if (offset < 1 || sub.empty())
        return 0;
    std::string tail = Copy(s, offset);
    int p = Pos(sub, tail);
    return p == 0 ? 0 : p + offset - 1;
}

std::string LeftStr(const std::string& s, int count) {
    return Copy(s, 1, count);
}

std::string RightStr(const std::string& s, int count) {
    if (count <= 0)
        return {};
    int len = Length(s);
    return count >= len ? s : Copy(s, len - count + 1);
}

std::string MidStr(const std::string& s, int start, int count) {
    return Copy(s, start, count);
}

std::string ReverseString(const std::string& s) {
    std::u32string cps = Utf8ToCodePoints(s);
    return CodePointsToUtf8(std::u32string(cps.rbegin(), cps.rend()));
}

std::string DupeString(const std::string& s, int count) {
    return StringOfChar(s, count);
}

std::string StuffString(const std::string& s, int start, int length, const std::string& sub) {
    return Copy(s, 1, start - 1) + sub + Copy(s, start + length);
}

bool ContainsStr(const std::string& s, const std::string& sub) {
    return s.find(sub) != std::string::npos;
}

bool ContainsText(const std::string& s, const std::string& sub) {
    return AnsiUpperCase(s).find(AnsiUpperCase(sub)) != std::string::npos;
}

bool StartsStr(const std::string& sub, const std::string& s) {
    return s.compare(0, sub.size(), sub) == 0;
}

bool StartsText(const std::string& sub, const std::string& s) {
    return StartsStr(AnsiUpperCase(sub), AnsiUpperCase(s));
}

bool EndsStr(const std::string& sub, const std::string& s) {
    return s.size() >= sub.size() && s.compare(s.size() - sub.size(), sub.size(), sub) == 0;
}

bool EndsText(const std::string& sub, const std::string& s) {
    return EndsStr(AnsiUpperCase(sub), AnsiUpperCase(s));
}

std::string ReplaceStr(const std::string& s, const std::string& from, const std::string& to) {
    return StringReplace(s, from, to, {rfReplaceAll});
}

std::string ReplaceText(const std::string& s, const std::string& from, const std::string& to) {
    return StringReplace(s, from, to, {rfReplaceAll, rfIgnoreCase});
}

int IndexStr(const std::string& s, std::initializer_list<std::string> values) {
    int i = 0;
    for (const auto& v : values) {
        if (v == s)
            return i;
        ++i;
    }
    return -1;
}

int IndexText(const std::string& s, std::initializer_list<std::string> values) {
    int i = 0;
    for (const auto& v : values) {
        if (AnsiSameText(v, s))
            return i;
        ++i;
    }
    return -1;
}

std::vector<std::string> SplitString(const std::string& s, const std::string& delimiters) {
    std::vector<std::string> r;
    size_t b = 0;
    while (true) {
        size_t e = s.find_first_of(delimiters, b);
        if (e == std::string::npos) {
            r.push_back(s.substr(b));
            break;
        }
        r.push_back(s.substr(b, e - b));
        b = e + 1;
    }
    return r;
}

} // namespace rtl
