/*
 * Checks the text forms of the XML Schema built-in types: what each conversion accepts, what it
 * refuses and what it writes back. The decimal, date and Base64 readers refuse bad text with
 * ESOAPDomConvertError, while the number and boolean readers return an empty result.
 */
#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/soap/XSBuiltIns.h"

namespace {

TEST(XSDecimal, KeepsItsTextAndRefusesWhatIsNoDecimal) {
    // The last text has more digits than a double can hold, so a passage through floating point
    // would change it.
    for (const char* ok : {"0", "-12.50", "+1", ".5", "5.", "00012345678901234567890.000000001"})
        EXPECT_EQ(soap::TXSDecimal(ok).DecimalString(), ok);
    // White space is dropped at the ends only; "12 3" below is refused.
    EXPECT_EQ(soap::TXSDecimal(" 1.0\n").DecimalString(), "1.0");
    for (const char* bad : {"", ".", "-", "1e3", "1,5", "1.2.3", "NaN", "12 3"})
        EXPECT_THROW(soap::TXSDecimal{bad}, soap::ESOAPDomConvertError) << bad;
    // Only on purpose is a decimal empty.
    EXPECT_EQ(soap::TXSDecimal::Blank().DecimalString(), "");
}

TEST(XSDateTime, KeepsItsTextAndItsZone) {
    for (const char* ok : {"2026-12-16T10:11:12", "2026-12-16T10:11:12Z", "2026-12-16T10:11:12.123-03:00",
                           "2024-02-29T00:00:00+14:00", "1899-12-30T00:00:00"})
        EXPECT_EQ(soap::TXSDateTime(ok).NativeToXS(), ok);
    // 2025 has no 29 February, whereas 2024 above has; a zone may reach 14:00 but not 15:00.
    for (const char* bad : {"", "2026-12-16", "2026-13-01T00:00:00", "2025-02-29T00:00:00",
                            "2026-12-16T24:00:00", "2026-12-16T10:11:12+15:00", "2026-12-16 10:11:12",
                            "26-12-16T10:11:12", "2026-12-16T10:11:12.", "2026-12-16T10:11:12ZZ"})
        EXPECT_THROW(soap::TXSDateTime{bad}, soap::ESOAPDomConvertError) << bad;
}

TEST(XSDateTime, TheValueIsTheOneWrittenNoZoneShifted) {
    soap::TXSDateTime d("2026-12-16T22:30:05.250-03:00");
    // Shifted to UTC this would read 01:30:05 on the 17th.
    EXPECT_EQ(d.AsDateTime(), rtl::EncodeDateTime(2026, 12, 16, 22, 30, 5, 250));
    d.SetAsUTCDateTime(rtl::EncodeDateTime(2026, 1, 2, 3, 4, 5, 0));
    EXPECT_EQ(d.NativeToXS(), "2026-01-02T03:04:05Z");
    // The local setter drops the Z left by the UTC one, and 60 milliseconds are padded to .060.
    d.SetAsDateTime(rtl::EncodeDateTime(2026, 1, 2, 3, 4, 5, 60));
    EXPECT_EQ(d.NativeToXS(), "2026-01-02T03:04:05.060");
}

TEST(XSNumbers, TextFormsReadAndWriteBack) {
    EXPECT_EQ(soap::DoubleToXS(-0.5), "-0.5");
    EXPECT_EQ(soap::DoubleToXS(1e-7), "1e-07");
    EXPECT_EQ(soap::DoubleToXS(1.0 / 0.0), "INF");
    EXPECT_EQ(*soap::XSToDouble(" 1e-07 "), 1e-7);
    EXPECT_EQ(*soap::XSToDouble("-INF"), -1.0 / 0.0);
    EXPECT_FALSE(soap::XSToDouble("0x10"));
    EXPECT_EQ(*soap::XSToInteger("+42", 0, 100), 42);
    EXPECT_FALSE(soap::XSToInteger("101", 0, 100));
    EXPECT_FALSE(soap::XSToInteger("", 0, 100));
    EXPECT_FALSE(soap::XSToBool("TRUE"));
}

TEST(Base64, EncodesEveryLengthAndRefusesBadText) {
    EXPECT_EQ(soap::EncodeBase64({}), "");
    EXPECT_EQ(soap::EncodeBase64({'M'}), "TQ==");
    EXPECT_EQ(soap::EncodeBase64({'M', 'a'}), "TWE=");
    EXPECT_EQ(soap::EncodeBase64({'M', 'a', 'n'}), "TWFu");
    // TR== has sound length and padding, but R leaves bits set beyond the single byte, where the Q
    // of TQ== leaves zeros.
    for (const char* bad : {"TQ", "TQ=", "T===", "TQ==TQ==", "TW-u", "TR=="})
        EXPECT_THROW(soap::DecodeBase64(bad, 100, "x"), soap::ESOAPDomConvertError) << bad;
}

} // namespace
