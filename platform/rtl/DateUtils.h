#pragma once
// TDateTime arithmetic: days since 1899-12-30, the fraction is the time of day.
// For negative values the whole part is still the day and the fraction,
// taken without its sign, the time: -1.25 is 1899-12-29 06:00.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/rtl/Variant.h"

namespace rtl {

// Proleptic Gregorian calendar arithmetic on day numbers counted from 1970-01-01.
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

constexpr void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

constexpr int HoursPerDay = 24;
constexpr int MinsPerDay = 24 * 60;
constexpr int SecsPerDay = 24 * 60 * 60;
constexpr int MSecsPerDay = 24 * 60 * 60 * 1000;

TDateTime EncodeDate(int year, int month, int day);         // raises EConvertError
TDateTime EncodeTime(int hour, int min, int sec, int msec); // raises EConvertError
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec);
void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& min, int& sec, int& msec);
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int min, int sec, int msec);
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month); // raises EConvertError for a month outside 1..12

// Day number and milliseconds of the day, rounded to the millisecond; a time
// that rounds up to midnight moves to the next day. Raises EConvertError on NaN/inf.
void SplitDateTime(TDateTime dt, int64_t& day, int64_t& msOfDay);

// Fields of a date-time.
TDateTime DateOf(TDateTime dt); // midnight of the day
TDateTime TimeOf(TDateTime dt); // time of day, 0 <= t < 1
int YearOf(TDateTime dt);
int MonthOf(TDateTime dt);
int DayOf(TDateTime dt);
int HourOf(TDateTime dt);
int MinuteOf(TDateTime dt);
int SecondOf(TDateTime dt);
int MilliSecondOf(TDateTime dt);
int DayOfWeek(TDateTime dt);    // 1 = Sunday … 7 = Saturday
int DayOfTheWeek(TDateTime dt); // 1 = Monday … 7 = Sunday (ISO)
int DayOfTheYear(TDateTime dt); // 1 = first of January
int DaysInMonth(TDateTime dt);
TDateTime StartOfTheMonth(TDateTime dt);
TDateTime EndOfTheMonth(TDateTime dt); // last day, 23:59:59.999
TDateTime StartOfTheYear(TDateTime dt);
TDateTime EndOfTheYear(TDateTime dt);
TDateTime RecodeDay(TDateTime dt, int day); // raises EConvertError

// Calendar arithmetic. IncMonth keeps the time and clamps the day to the
// target month's length (31/01 + 1 month = 28/02 or 29/02).
TDateTime IncMonth(TDateTime dt, int months = 1);
TDateTime IncYear(TDateTime dt, int years = 1);
TDateTime IncDay(TDateTime dt, int days = 1);
TDateTime IncHour(TDateTime dt, int64_t hours = 1);
TDateTime IncMinute(TDateTime dt, int64_t minutes = 1);
TDateTime IncSecond(TDateTime dt, int64_t seconds = 1);
// Whole days, months and years between two moments, never negative; n months
// have passed once IncMonth(earlier, n) is reached.
int DaysBetween(TDateTime a, TDateTime b);
int MonthsBetween(TDateTime a, TDateTime b);
int YearsBetween(TDateTime a, TDateTime b);
int64_t SecondsBetween(TDateTime a, TDateTime b);
int64_t MilliSecondsBetween(TDateTime a, TDateTime b);
bool SameDate(TDateTime a, TDateTime b);
int CompareDate(TDateTime a, TDateTime b); // -1, 0, 1 on the day only

// Formats with the platform's masks: c d dd ddd dddd ddddd dddddd m mm mmm mmmm
// yy yyyy h hh n nn s ss z zzz t tt am/pm a/p ampm, "/" the date separator,
// ":" the time separator, '…' and "…" literals; "m" right after an hour is minutes.
std::string FormatDateTime(const std::string& format, TDateTime dt);

// Text to date with the short date format ("dd/mm/yyyy"): day, month and year
// in the format's order; a two-digit year is in 1950..2049; a missing year is this year.
TDateTime StrToDate(const std::string& s); // raises EConvertError
bool TryStrToDate(const std::string& s, TDateTime& out);
TDateTime StrToDateDef(const std::string& s, TDateTime def);
// A date, optionally followed by a time "hh:nn[:ss[.zzz]]".
TDateTime StrToDateTime(const std::string& s); // raises EConvertError
bool TryStrToDateTime(const std::string& s, TDateTime& out);
TDateTime StrToTime(const std::string& s); // raises EConvertError
bool TryStrToTime(const std::string& s, TDateTime& out);
std::string DateToStr(TDateTime dt);
std::string TimeToStr(TDateTime dt);

// The module's clock: wall time (local) unless a test has set it.
TDateTime Now();
TDateTime Date();
TDateTime Time();
void SetClock(std::function<TDateTime()> clock); // empty function restores the wall clock

} // namespace rtl
