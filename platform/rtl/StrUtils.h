#pragma once
// More string routines; positions and lengths count UTF-8 characters.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace rtl {

// First match of sub at or after the 1-based character `offset`; 0 when none.
int PosEx(const std::string& sub, const std::string& s, int offset = 1);
std::string LeftStr(const std::string& s, int count);
std::string RightStr(const std::string& s, int count);
std::string MidStr(const std::string& s, int start, int count);
inline std::string AnsiLeftStr(const std::string& s, int count) {
    return LeftStr(s, count);
}
inline std::string AnsiRightStr(const std::string& s, int count) {
    return RightStr(s, count);
}
inline std::string AnsiMidStr(const std::string& s, int start, int count) {
    return MidStr(s, start, count);
}
std::string ReverseString(const std::string& s);
std::string DupeString(const std::string& s, int count);
std::string StuffString(const std::string& s, int start, int length, const std::string& sub);

bool ContainsStr(const std::string& s, const std::string& sub);
bool ContainsText(const std::string& s, const std::string& sub); // case ignored, accents too
bool StartsStr(const std::string& sub, const std::string& s);
bool StartsText(const std::string& sub, const std::string& s);
bool EndsStr(const std::string& sub, const std::string& s);
bool EndsText(const std::string& sub, const std::string& s);
inline bool AnsiContainsStr(const std::string& s, const std::string& sub) {
    return ContainsStr(s, sub);
}
inline bool AnsiContainsText(const std::string& s, const std::string& sub) {
    return ContainsText(s, sub);
}
inline bool AnsiStartsStr(const std::string& sub, const std::string& s) {
    return StartsStr(sub, s);
}
inline bool AnsiStartsText(const std::string& sub, const std::string& s) {
    return StartsText(sub, s);
}
inline bool AnsiEndsStr(const std::string& sub, const std::string& s) {
    return EndsStr(sub, s);
}
inline bool AnsiEndsText(const std::string& sub, const std::string& s) {
    return EndsText(sub, s);
}

std::string ReplaceStr(const std::string& s, const std::string& from, const std::string& to);  // every match
std::string ReplaceText(const std::string& s, const std::string& from, const std::string& to); // case ignored
inline std::string AnsiReplaceStr(const std::string& s, const std::string& from, const std::string& to) {
    return ReplaceStr(s, from, to);
}
inline std::string AnsiReplaceText(const std::string& s, const std::string& from, const std::string& to) {
    return ReplaceText(s, from, to);
}

// Index of s in the list, -1 when absent.
int IndexStr(const std::string& s, std::initializer_list<std::string> values);
int IndexText(const std::string& s, std::initializer_list<std::string> values);
inline bool MatchStr(const std::string& s, std::initializer_list<std::string> values) {
    return IndexStr(s, values) >= 0;
}
inline bool MatchText(const std::string& s, std::initializer_list<std::string> values) {
    return IndexText(s, values) >= 0;
}
inline int AnsiIndexStr(const std::string& s, std::initializer_list<std::string> values) {
    return IndexStr(s, values);
}
inline int AnsiIndexText(const std::string& s, std::initializer_list<std::string> values) {
    return IndexText(s, values);
}
inline bool AnsiMatchStr(const std::string& s, std::initializer_list<std::string> values) {
    return MatchStr(s, values);
}
inline bool AnsiMatchText(const std::string& s, std::initializer_list<std::string> values) {
    return MatchText(s, values);
}

inline std::string IfThen(bool condition, const std::string& whenTrue, const std::string& whenFalse = "") {
    return condition ? whenTrue : whenFalse;
}

// Pieces between any of the delimiter characters (ASCII), empty pieces kept.
std::vector<std::string> SplitString(const std::string& s, const std::string& delimiters);

} // namespace rtl
