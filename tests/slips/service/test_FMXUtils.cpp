// The text helpers of the slip service's JSON: escapes decoded whole, accents to plain letters.
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"
#include "slips/service/U_FMXUtils.h"

TEST(FMXUtils, EscapesBecomeTheirWholeCharacter) {
    EXPECT_EQ(TFMXUtils::ReplaceHexToString("\\u00e1gua"), "água");
    EXPECT_EQ(TFMXUtils::ReplaceHexToString("R\\u20ac 5 \\u20AC"), "R€ 5 €");
    EXPECT_EQ(TFMXUtils::ReplaceHexToString("\\ud83d\\ude00"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(TFMXUtils::ReplaceHexToString("sem escape"), "sem escape");
    EXPECT_THROW(TFMXUtils::ReplaceHexToString("a\\uZZ12"), rtl::EConvertError);
    EXPECT_THROW(TFMXUtils::ReplaceHexToString("fim\\u00"), rtl::EConvertError);
}

TEST(FMXUtils, AccentsBecomePlainLettersAndTheRestAQuestionMark) {
    EXPECT_EQ(TFMXUtils::RemoveAcento("ÁÉÍÓÚ àèìòù âêô ãõ ç Ç ñ"), "AEIOU aeiou aeo ao c C n");
    EXPECT_EQ(TFMXUtils::RemoveAcento("€ 10, ß"), "? 10, ?");
}

TEST(FMXUtils, HexHelpers) {
    EXPECT_EQ(TFMXUtils::StringToHex("AB"), "4142");
    EXPECT_EQ(TFMXUtils::HexToString("41424344"), "BCD");
    EXPECT_EQ(TFMXUtils::HexToString(std::string(204, '4')).size(), 100u);
    EXPECT_EQ(TFMXUtils::ReplaceCommaText("\"a\"b\""), "ab");
}
