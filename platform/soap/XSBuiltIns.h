#pragma once
// The XML Schema built-in values the contracts hold: decimal and dateTime objects that keep their
// lexical text (no double for money, no time-zone change), the text forms of the numbers and Booleans,
// and base64 for byte lists.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace soap {

// Every failure of the SOAP run time is one of these.
class ESOAPError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "ESOAPError"; }
};
// A value that cannot be written or read in its XML form, or an answer that is not a valid SOAP answer.
class ESOAPDomConvertError : public ESOAPError {
public:
    using ESOAPError::ESOAPError;
    const char* ClassName() const override { return "ESOAPDomConvertError"; }
};

// xs:decimal, kept as its text ("-12.50" stays "-12.50").
class TXSDecimal {
public:
    TXSDecimal() = default;
    // Raises ESOAPDomConvertError unless the text is an xs:decimal ([+-]digits[.digits]).
    explicit TXSDecimal(std::string_view text);
    virtual ~TXSDecimal() = default;
    // A decimal whose text is empty, written as an empty element: the way some peers are told "no value".
    static TXSDecimal Blank();
    const std::string& DecimalString() const { return text_; }
    void SetDecimalString(std::string_view text);

private:
    std::string text_ = "0";
};

// xs:dateTime, kept as its text; the zone, when the text has one, is kept as written.
class TXSDateTime {
public:
    TXSDateTime() = default;
    // Raises ESOAPDomConvertError unless the text is an xs:dateTime.
    explicit TXSDateTime(std::string_view text);
    virtual ~TXSDateTime() = default;
    const std::string& NativeToXS() const { return text_; }
    void XSToNative(std::string_view text);
    // The local date and time as written, the zone ignored.
    rtl::TDateTime AsDateTime() const;
    // Written without a zone.
    void SetAsDateTime(rtl::TDateTime value);
    // Written with the zone "Z"; the value is taken as UTC as it stands, nothing is shifted.
    void SetAsUTCDateTime(rtl::TDateTime value);

private:
    std::string text_ = "1899-12-30T00:00:00";
};

bool IsXSDecimal(std::string_view text);
bool IsXSDateTime(std::string_view text);

// The XML Schema text forms.
std::string BoolToXS(bool v);
std::string DoubleToXS(double v); // shortest text that reads back to the same double; INF, -INF, NaN
std::optional<bool> XSToBool(std::string_view text);
std::optional<int64_t> XSToInteger(std::string_view text, int64_t min, int64_t max);
std::optional<double> XSToDouble(std::string_view text);
// A Variant's text and its xsi:type ("xsd:int", ...); Null has none.
std::string VariantToXS(const rtl::Variant& v, std::string& xsiType);
rtl::Variant XSToVariant(std::string_view text, std::string_view xsiType);

// Whitespace around a value, which XML Schema collapses for every non-string type.
std::string_view TrimXS(std::string_view text);

std::string EncodeBase64(const std::vector<uint8_t>& bytes);
// Whitespace is skipped; raises ESOAPDomConvertError (naming `what`) on a bad text or when the bytes
// would exceed maxBytes.
std::vector<uint8_t> DecodeBase64(std::string_view text, size_t maxBytes, std::string_view what);

} // namespace soap
