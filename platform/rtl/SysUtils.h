#pragma once
// Exceptions of the run time. EAbort is the silent abort: it ends an
// operation without a message.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Variant.h"

namespace rtl {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    virtual const char* ClassName() const { return "Exception"; }
    std::string Message;
};

class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    explicit EAbort(std::string message) : Exception(std::move(message)) {}
    const char* ClassName() const override { return "EAbort"; }
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EConvertError"; }
};

class EVariantError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EVariantError"; }
};

#define NOTAS_RTL_EXCEPTION(NAME, BASE)                                                                      \
    class NAME : public BASE {                                                                               \
    public:                                                                                                  \
        using BASE::BASE;                                                                                    \
        const char* ClassName() const override { return #NAME; }                                             \
    };
NOTAS_RTL_EXCEPTION(EInOutError, Exception)
NOTAS_RTL_EXCEPTION(EListError, Exception)
NOTAS_RTL_EXCEPTION(EStringListError, Exception)
NOTAS_RTL_EXCEPTION(EComponentError, Exception)
NOTAS_RTL_EXCEPTION(EStreamError, Exception)
NOTAS_RTL_EXCEPTION(EFOpenError, EStreamError)
NOTAS_RTL_EXCEPTION(EFCreateError, EStreamError)
NOTAS_RTL_EXCEPTION(EIniFileException, Exception)
NOTAS_RTL_EXCEPTION(EInvalidOperation, Exception)
NOTAS_RTL_EXCEPTION(EInvalidCast, Exception)
NOTAS_RTL_EXCEPTION(EArgumentException, Exception)
NOTAS_RTL_EXCEPTION(EMathError, Exception)
NOTAS_RTL_EXCEPTION(EInvalidOp, EMathError)
NOTAS_RTL_EXCEPTION(EZeroDivide, EMathError)
NOTAS_RTL_EXCEPTION(EOverflow, EMathError)
#undef NOTAS_RTL_EXCEPTION

// Locale of the module: Brazilian number and date conventions.
struct TFormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::string CurrencyString = "R$";
    int CurrencyDecimals = 2;
    std::array<std::string, 12> ShortMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                   "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> LongMonthNames = {"janeiro",  "fevereiro", "março",    "abril",
                                                  "maio",     "junho",     "julho",    "agosto",
                                                  "setembro", "outubro",   "novembro", "dezembro"};
    // Sunday first, as DayOfWeek counts.
    std::array<std::string, 7> ShortDayNames = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> LongDayNames = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                               "quinta-feira", "sexta-feira",   "sábado"};
};
// The process's settings: the defaults above, built on first use; the module's start may change them.
TFormatSettings& FormatSettings();

// Conversions used by Variant; the rest of the unit builds on them.
std::string FloatToStr(double v);
double StrToFloat(const std::string& s);               // raises EConvertError
bool TryStrToFloat(const std::string& s, double& out); // accepts ',' or '.' as decimal point
double StrToFloatDef(const std::string& s, double def);
std::string IntToStr(int64_t v);
int64_t StrToInt(const std::string& s); // raises EConvertError; "$FF" and "0xFF" are hexadecimal
bool TryStrToInt(const std::string& s, int64_t& out);
int64_t StrToIntDef(const std::string& s, int64_t def);
int64_t StrToInt64(const std::string& s);
int64_t StrToInt64Def(const std::string& s, int64_t def);
std::string IntToHex(int64_t v, int digits);
bool StrToBool(const std::string& s); // "True"/"False" in any case, or a number; raises EConvertError
bool TryStrToBool(const std::string& s, bool& out);
std::string BoolToStr(bool b, bool useBoolStrs = false); // "-1"/"0", or "True"/"False"
std::string DateTimeToStr(double dt);                    // date, and the time when it is not midnight

// Number formats. FormatFloat takes the platform's masks: '0' a digit always
// shown, '#' a digit shown when significant, '.' the decimal point, ',' anywhere
// in the integer part turns on thousands grouping, "E+00" scientific, '…' and
// "…" literals, other characters literal; up to three sections split by ';' for
// positive, negative and zero values. The value is rounded half away from zero
// in decimal (see Math.h). Output uses FormatSettings: ',' decimal, '.' thousands.
std::string FormatFloat(const std::string& format, double value);
std::string FormatCurr(const std::string& format, double value); // value taken to 4 decimals first

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
using enum TFloatFormat;
// precision: significant digits (general, exponent); digits: decimals (fixed,
// number, currency) or minimum exponent digits (exponent).
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
std::string CurrToStr(double value);
std::string CurrToStrF(double value, TFloatFormat format, int digits);

// Format with %s %d %u %x %f %n %e %g %m %% and the platform's width, precision,
// '-' and "index:" parts, e.g. "%-10s", "%.2f", "%5.3d", "%1:s". %n groups
// thousands; %f and %n show 2 decimals unless told. A missing or mistyped
// argument raises EConvertError.
std::string Format(const std::string& format, std::initializer_list<Variant> args);
template <class... Args> std::string Format(const std::string& format, const Args&... args) {
    return Format(format, {Variant(args)...});
}

// Strings are UTF-8; lengths and 1-based positions count characters, not bytes.
// A byte that is not part of a well-formed sequence counts as one character.
int Length(const std::string& s);
std::string Copy(const std::string& s, int index, int count); // 1-based
std::string Copy(const std::string& s, int index);            // to the end
int Pos(const std::string& sub, const std::string& s);        // 0 when absent
void Delete(std::string& s, int index, int count);
void Insert(const std::string& sub, std::string& s, int index);
std::string StringOfChar(char c, int count);
std::string StringOfChar(const std::string& ch, int count);
// Each code point of a string, and back.
std::u32string Utf8ToCodePoints(const std::string& s);
std::string CodePointsToUtf8(const std::u32string& s);

// Trim removes blanks and control characters (<= ' ').
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
// ASCII letters only, like the platform's UpperCase/LowerCase.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// Also the accented letters of Latin-1 (ç, ã, é, …); the byte length never changes.
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
int CompareStr(const std::string& a, const std::string& b);  // byte order
int CompareText(const std::string& a, const std::string& b); // ASCII case ignored
bool SameText(std::string_view a, std::string_view b);
// Accents sort with their base letter; equal only when equal ignoring case.
int AnsiCompareText(const std::string& a, const std::string& b);
int AnsiCompareStr(const std::string& a, const std::string& b);
bool AnsiSameText(const std::string& a, const std::string& b);
bool AnsiSameStr(const std::string& a, const std::string& b);
int AnsiPos(const std::string& sub, const std::string& s);

enum class TReplaceFlag { rfReplaceAll = 1, rfIgnoreCase = 2 };
using enum TReplaceFlag;
class TReplaceFlags {
public:
    TReplaceFlags() = default;
    TReplaceFlags(std::initializer_list<TReplaceFlag> flags) {
        for (auto f : flags)
            bits_ |= static_cast<int>(f);
    }
    bool Contains(TReplaceFlag f) const { return (bits_ & static_cast<int>(f)) != 0; }

private:
    int bits_ = 0;
};
std::string StringReplace(const std::string& s, const std::string& oldPattern, const std::string& newPattern,
                          TReplaceFlags flags);

std::string QuotedStr(const std::string& s); // 'it''s'
std::string AnsiQuotedStr(const std::string& s, char quote);
std::string AnsiDequotedStr(const std::string& s, char quote); // s unchanged when not quoted
bool IsDelimiter(const std::string& delimiters, const std::string& s, int index);
int LastDelimiter(const std::string& delimiters, const std::string& s);
std::string AdjustLineBreaks(const std::string& s); // any line break becomes "\n"
std::string WrapText(const std::string& line, int maxCol);

// Files. Paths accept '/' and '\\' as delimiters (paths kept in the database
// come from Windows machines); new delimiters are '/'.
inline constexpr char PathDelim = '/';
std::string ExtractFilePath(const std::string& fileName); // with the trailing delimiter
std::string ExtractFileDir(const std::string& fileName);  // without it
std::string ExtractFileName(const std::string& fileName);
std::string ExtractFileExt(const std::string& fileName); // with the dot; "" when none
std::string ChangeFileExt(const std::string& fileName, const std::string& ext);
std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);
std::string ExpandFileName(const std::string& fileName);
bool FileExists(const std::string& fileName); // a regular file
bool DirectoryExists(const std::string& dir);
bool ForceDirectories(const std::string& dir); // creates every missing level; false on failure
bool CreateDir(const std::string& dir);
bool RemoveDir(const std::string& dir);
bool DeleteFile(const std::string& fileName);
bool RenameFile(const std::string& oldName, const std::string& newName);
int64_t FileSize(const std::string& fileName); // -1 when it cannot be read
std::string GetCurrentDir();
std::string GetTempDir();                                       // with the trailing delimiter
std::string GetTempFileName(const std::string& prefix = "tmp"); // creates the empty file
std::string GetEnvironmentVariable(const std::string& name);

// Waits on the calling thread. Tests install a hook that records the wait instead (and may advance the
// clock); an empty hook restores the real wait.
void Sleep(int milliseconds);
void SetSleepHook(std::function<void(int milliseconds)> hook);

// Raises the silent abort.
[[noreturn]] inline void Abort() {
    throw EAbort();
}

} // namespace rtl
