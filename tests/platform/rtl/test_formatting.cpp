#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"

using namespace rtl;

namespace {

struct FloatCase {
    const char* format;
    double value;
    const char* expected;
};

class FormatFloatMasks : public testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatMasks, FormatsLikeThePlatform) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatFloat(c.format, c.value), c.expected)
        << "format \"" << c.format << "\" value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, FormatFloatMasks,
    testing::Values(
        // The display formats the windows use.
        FloatCase{"###,###,##0.00", 1234567.891, "1.234.567,89"}, FloatCase{"###,###,##0.00", 0, "0,00"},
        FloatCase{"###,###,##0.00", -1234.5, "-1.234,50"}, FloatCase{"###,###,##0.00", 999.999, "1.000,00"},
        // More integer digits than placeholders: all of them shown and grouped.
        FloatCase{"###,###,##0.00", 1234567890123.45, "1.234.567.890.123,45"},
        FloatCase{",0.00", 1234.5, "1.234,50"}, FloatCase{",0.00", 0.5, "0,50"},
        FloatCase{"##,###,##0.0000", 12.3456789, "12,3457"}, FloatCase{"#0.00", 0.5, "0,50"},
        FloatCase{"#0.00", 7, "7,00"}, FloatCase{",0", 1234567, "1.234.567"},
        FloatCase{"0.00", 185.18505, "185,19"}, FloatCase{"###,###,##0.000", 0.0005, "0,001"},
        // Decimal rounding, halves away from zero: 2.675 is not 2.67499… here.
        FloatCase{"0.00", 2.675, "2,68"}, FloatCase{"0.00", 0.125, "0,13"},
        FloatCase{"0.00", -0.125, "-0,13"}, FloatCase{",0", 0.5, "1"},
        // A negative value that rounds to zero shows no minus.
        FloatCase{",0.00", -0.001, "0,00"}, FloatCase{",0", -0.4, "0"},
        // Literal text, plain and quoted.
        FloatCase{"Total:,0", 42, "Total:42"}, FloatCase{"Total:,0", 12345, "Total:12.345"},
        FloatCase{"R$ ,0.00", 1234.5, "R$ 1.234,50"}, FloatCase{"\"R$\" 0.00", -3, "R$ -3,00"},
        FloatCase{"'#'0", 5, "#5"}, FloatCase{"00-00", 1234, "12-34"},
        // Sections: positive; negative; zero.
        FloatCase{"#,0.00;-#,0.00", -1500, "-1.500,00"}, FloatCase{"#,0.00;-#,0.00", 1500, "1.500,00"},
        FloatCase{"#,0.00;(#,0.00)", -1500, "(1.500,00)"}, FloatCase{"#,0.00;-#,0.00", -0.001, "0,00"},
        FloatCase{"0.00;-0.00;'zero'", 0, "zero"}, FloatCase{"0.00;-0.00;'zero'", 0.001, "zero"},
        FloatCase{"0.00;;'zero'", -2, "-2,00"},
        // Optional digits.
        FloatCase{"####", 1, "1"}, FloatCase{"####", 0, ""}, FloatCase{"#.##", 1, "1"},
        FloatCase{"0.##", 1.5, "1,5"}, FloatCase{"#.00", 0.5, ",50"}, FloatCase{"000", 7, "007"},
        // Scientific.
        FloatCase{"0.00E+00", 1234.5, "1,23E+03"}, FloatCase{"0.00E+00", 0.00012345, "1,23E-04"},
        FloatCase{"0.0E-0", 1500, "1,5E3"},
        // No mask: the general format.
        FloatCase{"", 1.5, "1,5"}));

TEST(FormatFloat, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
}

TEST(FloatToStr, GeneralFormat) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {{1.5, "1,5"},       {0.1 + 0.2, "0,3"},
                 {100, "100"},       {-0.0, "0"},
                 {1e20, "1E20"},     {-0.00001, "-1E-5"},
                 {0.0001, "0,0001"}, {123456789012345678.0, "1,23456789012346E17"},
                 {2.675, "2,675"}};
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
}

TEST(FloatToStrF, FixedNumberCurrencyExponent) {
    EXPECT_EQ(FloatToStrF(1234.5, ffFixed, 15, 2), "1234,50");
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2), "1.234,50");
    EXPECT_EQ(FloatToStrF(-1234.5, ffCurrency, 15, 2), "-R$ 1.234,50");
    EXPECT_EQ(FloatToStrF(1234.5, ffExponent, 4, 2), "1,235E+03");
    EXPECT_EQ(FloatToStrF(2.675, ffFixed, 15, 2), "2,68");
    EXPECT_EQ(FormatCurr(",0.00", 10.005), "10,01");
}

TEST(Format, Directives) {
    struct Case {
        std::string expected;
        std::string actual;
    } cases[] = {
        {"Nota tem 3 itens", Format("%s tem %d itens", {"Nota", 3})},
        {"2,68", Format("%.2f", {2.675})},
        {"1234,50", Format("%f", {1234.5})},
        {"1.234.567,89", Format("%n", {1234567.891})},
        {"   42", Format("%5d", {42})},
        {"ab   |", Format("%-5s|", {"ab"})},
        {"ção |", Format("%-4s|", {"ção"})}, // width counts characters
        {"007", Format("%.3d", {7})},
        {"FF", Format("%x", {255})},
        {"100%", Format("%d%%", {100})},
        {"b a", Format("%1:s %0:s", {"a", "b"})},
        {"-5", Format("%d", {-5})},
        {"x=1 y=2,50", Format("x=%d y=%.2f", 1, 2.5)}, // the variadic form
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, BadArgumentsRaise) {
    EXPECT_THROW(Format("%d", {1.5}), EConvertError);
    EXPECT_THROW(Format("%d %d", {1}), EConvertError);
    EXPECT_THROW(Format("%f", {"abc"}), EConvertError);
    EXPECT_THROW(Format("%", {1}), EConvertError);
    EXPECT_THROW(Format("%q", {1}), EConvertError);
}

TEST(Conversions, IntegersFloatsAndDefaults) {
    EXPECT_EQ(StrToIntDef("12x", 7), 7);
    EXPECT_EQ(StrToIntDef(" 42 ", 0), 42);
    EXPECT_EQ(StrToIntDef("$FF", 0), 255);
    EXPECT_EQ(StrToIntDef("0x1f", 0), 31);
    EXPECT_EQ(StrToIntDef("-9223372036854775808", 0), INT64_MIN);
    EXPECT_EQ(StrToIntDef("9223372036854775808", 1), 1); // out of range
    EXPECT_EQ(StrToIntDef("", 3), 3);
    EXPECT_THROW(StrToInt("1.5"), EConvertError);
    EXPECT_DOUBLE_EQ(StrToFloatDef("1,5", 0), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatDef("abc", -1), -1);
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_TRUE(StrToBool("true"));
    EXPECT_FALSE(StrToBool("0"));
    EXPECT_THROW(StrToBool("talvez"), EConvertError);
}

} // namespace
