/*
 * Converts text between UTF-8, hexadecimal digits, JSON unicode escapes and plain ASCII. Each
 * method builds a new string and shares no state with the others. Where whole characters matter,
 * input is read through nextCodePoint, which tolerates broken UTF-8, and decoded characters are
 * written back through appendUtf8. Bad hexadecimal input raises EConvertError instead of being
 * skipped.
 */
#include "slips/service/U_FMXUtils.h"

#include <cstdint>
#include <cstdio>

#include "platform/rtl/SysUtils.h"

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Gives -1 both when fewer than four characters remain and when one of them is not a digit, so
// callers need a single test.
int hex4(const std::string& t, size_t at) {
    if (at + 4 > t.size())
        return -1;
    int v = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const int d = hexDigit(t[i]);
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

// The branch fixes the byte count, and each following byte carries six bits. U+00E9 takes the
// second branch: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The next code point of UTF-8 text; a stray byte counts as itself (Latin-1).
uint32_t nextCodePoint(const std::string& t, size_t& i) {
    const auto b = static_cast<unsigned char>(t[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A lone continuation byte, or a lead byte whose sequence would run past the end, is consumed
    // alone, so the index moves forward on every call.
    if (extra == 0 || i + extra >= t.size()) {
        ++i;
        return b;
    }
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    uint32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(t[i + k]);
        // Only the lead byte is consumed here, so the byte that broke the sequence is read again
        // as a character of its own.
        if ((c & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// The base letter of an accented Latin-1 letter; 0 when it has none.
char baseLetter(uint32_t cp) {
    static const char* const kBases = // U+00C0 .. U+00FF
        "AAAAAA?CEEEEIIII"            // C0-CF
        "DNOOOOOxOUUUUY??"            // D0-DF
        "aaaaaa?ceeeeiiii"            // E0-EF
        "dnooooo?ouuuuy?y";           // F0-FF
    if (cp < 0xC0 || cp > 0xFF)
        return 0;
    // U+00E9 gives index 41, the tenth letter of the third row, which is "e". A "?" in the table
    // marks a character without a base letter.
    const char c = kBases[cp - 0xC0];
    return c == '?' ? 0 : c;
}

} // namespace

std::string TFMXUtils::StringToHex(const std::string& Texto) {
    std::string r;
    char buf[16];
    for (size_t i = 0; i < Texto.size();) {
        std::snprintf(buf, sizeof buf, "%02X", nextCodePoint(Texto, i));
        r += buf;
    }
    return r;
}

std::string TFMXUtils::HexToString(const std::string& Hex) {
    std::string r;
    // An odd digit at the end is ignored, since a pair is needed.
    for (size_t i = 0; i + 1 < Hex.size(); i += 2) {
        const int a = hexDigit(Hex[i]), b = hexDigit(Hex[i + 1]);
        if (a < 0 || b < 0)
            throw rtl::EConvertError("'" + Hex + "' is not a valid hexadecimal text");
        appendUtf8(r, static_cast<uint32_t>(a * 16 + b));
    }
    // The first character goes, the rest is kept up to 100 characters.
    std::string semPrimeiro;
    size_t i = 0, n = 0;
    // Moves the index past the first character, however many bytes it has: "414243" decodes to
    // "ABC" and returns "BC".
    if (!r.empty())
        nextCodePoint(r, i);
    while (i < r.size() && n < 100) {
        appendUtf8(semPrimeiro, nextCodePoint(r, i));
        ++n;
    }
    return semPrimeiro;
}

std::string TFMXUtils::ReplaceHexToString(const std::string& Texto) {
    std::string r;
    r.reserve(Texto.size());
    for (size_t i = 0; i < Texto.size();) {
        if (Texto[i] != '\\' || i + 1 >= Texto.size() || Texto[i + 1] != 'u') {
            r += Texto[i++];
            continue;
        }
        int cp = hex4(Texto, i + 2);
        if (cp < 0)
            throw rtl::EConvertError("'" + Texto.substr(i, 6) + "' is not a valid escape");
        i += 6;
        // A high surrogate takes the low one that follows it.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 6 <= Texto.size() && Texto[i] == '\\' && Texto[i + 1] == 'u') {
            const int low = hex4(Texto, i + 2);
            // If the second escape is not a low surrogate the index stays put, and the next round
            // handles that escape by itself.
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half adds ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is
                // 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 6;
            }
        }
        appendUtf8(r, static_cast<uint32_t>(cp));
    }
    return r;
}

std::string TFMXUtils::ReplaceCommaText(const std::string& Texto) {
    std::string r;
    for (char c : Texto)
        if (c != '"')
            r += c;
    return r;
}

std::string TFMXUtils::RemoveAcento(const std::string& Texto) {
    std::string r;
    for (size_t i = 0; i < Texto.size();) {
        const uint32_t cp = nextCodePoint(Texto, i);
        if (cp < 0x80)
            r += static_cast<char>(cp);
        else if (const char b = baseLetter(cp))
            r += b;
        else
            r += '?';
    }
    return r;
}
