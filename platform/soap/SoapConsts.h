/*
 * Supplies the wording of the errors raised while SOAP calls are set up, written and read. The
 * templates are compile-time string views, so nothing has to be initialised before an error can be
 * raised. Code that raises an error passes one text argument per placeholder, from left to right,
 * so the number and order of the placeholders are a contract with the callers. Templates without a
 * placeholder are copied into a std::string as they stand.
 */
#pragma once
// The error texts of the SOAP run time, in one place; "%s" is filled by rtl::consts::Fmt.
#include <string_view>

#include "platform/rtl/RtlConsts.h"

namespace soap::consts {

// Settings and registration
inline constexpr std::string_view SBadSetting =
    "The SOAP setting %s holds a line break or a control character";
inline constexpr std::string_view SBadAddress = "'%s' is not an http or https address";
inline constexpr std::string_view SNoTimeOut = "SOAP time-outs must be positive";
inline constexpr std::string_view SNotRegistered = "The port type %s is not registered";
inline constexpr std::string_view SNoMethod = "The port type has no operation %s";
inline constexpr std::string_view SNotDocument = "The port type %s is not registered for document style";
// Takes the operation, then the expected count rather than the given one: one argument for a
// two-parameter operation reports "takes 2 parameters".
inline constexpr std::string_view SArgCount = "The operation %s takes %s parameters";
// Takes the parameter first and the operation second.
inline constexpr std::string_view SArgType = "The parameter %s of %s is given a value of another type";
// Writing
inline constexpr std::string_view SBadUtf8 = "The text of %s is not valid UTF-8";
inline constexpr std::string_view SBadChar = "The text of %s holds a character XML does not allow";
inline constexpr std::string_view SBadDecimal = "'%s' is not a decimal value";
inline constexpr std::string_view SBadDateTime = "'%s' is not a date-time value";
inline constexpr std::string_view SBadEnum = "The value of %s is outside its enumeration";
// Reading
inline constexpr std::string_view SMalformed = "The SOAP answer is not well-formed XML: %s";
inline constexpr std::string_view STooLarge = "The SOAP answer is larger than %s bytes";
inline constexpr std::string_view STooDeep = "The SOAP answer nests elements deeper than %s levels";
inline constexpr std::string_view SDtd =
    "The SOAP answer holds a document type declaration, which is refused";
inline constexpr std::string_view SNoEnvelope = "The answer is not a SOAP 1.1 envelope";
inline constexpr std::string_view SNoBody = "The SOAP answer has no body";
inline constexpr std::string_view SNoResponse = "The SOAP answer holds no element %s";
// Takes the offending text, which the reader shortens, then the member or element it was meant
// for.
inline constexpr std::string_view SBadValue = "'%s' is not a valid value for %s";
inline constexpr std::string_view SBadBase64 = "The base64 text of %s is not valid";
inline constexpr std::string_view SBase64TooLarge = "The base64 text of %s decodes to more than %s bytes";
// The transport
inline constexpr std::string_view SEmptyAnswer = "The SOAP service answered with an empty body";

} // namespace soap::consts
