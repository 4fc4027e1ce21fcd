#pragma once
// Text helpers the slip-service client applies to its JSON texts.
#include <string>

class TFMXUtils {
public:
    // Each character's code as at least two upper-case hexadecimal digits.
    static std::string StringToHex(const std::string& Texto);
    // Each pair of digits as the character of that code; the first character dropped, the rest cut to 100.
    static std::string HexToString(const std::string& Hex);
    // Every "\uXXXX" escape as the character of that code point (a surrogate pair as one character), in
    // UTF-8; a "\u" not followed by four hexadecimal digits raises EConvertError.
    static std::string ReplaceHexToString(const std::string& Texto);
    // The text without double quotes.
    static std::string ReplaceCommaText(const std::string& Texto);
    // The text in 7-bit ASCII: accented Latin letters as their base letters, anything else outside
    // ASCII as "?".
    static std::string RemoveAcento(const std::string& Texto);
};
