#include "platform/rtl/DateUtils.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <vector>

#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

// 1899-12-30 counted from 1970-01-01; constant, since other units encode dates while the program starts.
constexpr int64_t OriginDays = DaysFromCivil(1899, 12, 30);

// The clock tests put in place of the wall clock.
struct ReplacedClock {
    std::mutex mutex;
    std::function<TDateTime()> fn;
};
ReplacedClock& replacedClock() {
    static ReplacedClock clock;
    return clock;
}

TDateTime wallClock() {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    // The platform's clock is local time.
    int64_t localMs = ms + static_cast<int64_t>(local.tm_gmtoff) * 1000;
    int64_t days = localMs / MSecsPerDay;
    int64_t rem = localMs % MSecsPerDay;
    if (rem < 0) {
        rem += MSecsPerDay;
        --days;
    }
    return static_cast<double>(days - OriginDays) + static_cast<double>(rem) / MSecsPerDay;
}

} // namespace

void SplitDateTime(TDateTime dt, int64_t& day, int64_t& msOfDay) {
    // Outside 01/01/0001 .. 31/12/9999 there is no calendar date.
    if (!std::isfinite(dt) || dt <= -693594.0 || dt >= 2958466.0)
        throw EConvertError(std::string(consts::SInvalidDateTimeValue));
    // Negative values keep the date in the whole part and the time, unsigned, in the fraction.
    double whole = std::trunc(dt);
    double frac = std::fabs(dt - whole);
    int64_t ms = std::llround(frac * MSecsPerDay);
    day = static_cast<int64_t>(whole);
    if (ms >= MSecsPerDay) {
        ms -= MSecsPerDay;
        day += dt < 0 ? -1 : 1;
    }
    msOfDay = ms;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInAMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        throw EConvertError(consts::Fmt(consts::SInvalidMonth, std::to_string(month)));
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInAMonth(year, month);
}

bool IsValidTime(int hour, int min, int sec, int msec) {
    return hour >= 0 && hour < 24 && min >= 0 && min < 60 && sec >= 0 && sec < 60 && msec >= 0 && msec < 1000;
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    if (!IsValidDate(year, month, day))
        return false;
    out = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                              OriginDays);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime r = 0;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError(std::string(consts::SDateEncodeError));
    return r;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out) {
    if (!IsValidTime(hour, min, sec, msec))
        return false;
    int64_t ms = ((static_cast<int64_t>(hour) * 60 + min) * 60 + sec) * 1000 + msec;
    out = static_cast<double>(ms) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    TDateTime r = 0;
    if (!TryEncodeTime(hour, min, sec, msec, r))
        throw EConvertError(std::string(consts::STimeEncodeError));
    return r;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec) {
    TDateTime d = EncodeDate(year, month, day);
    TDateTime t = EncodeTime(hour, min, sec, msec);
    return d >= 0 ? d + t : d - t;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
    int64_t d = 0, ms = 0;
    SplitDateTime(dt, d, ms);
    CivilFromDays(d + OriginDays, year, month, day);
}

void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec) {
    int64_t d = 0, ms = 0;
    SplitDateTime(dt, d, ms);
    msec = static_cast<int>(ms % 1000);
    ms /= 1000;
    sec = static_cast<int>(ms % 60);
    ms /= 60;
    min = static_cast<int>(ms % 60);
    hour = static_cast<int>(ms / 60);
}

void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& min, int& sec, int& msec) {
    DecodeDate(dt, year, month, day);
    DecodeTime(dt, hour, min, sec, msec);
}

TDateTime Now() {
    std::function<TDateTime()> fn;
    {
        auto& replaced = replacedClock();
        std::lock_guard lock(replaced.mutex);
        fn = replaced.fn;
    }
    return fn ? fn() : wallClock();
}

TDateTime Date() {
    return DateOf(Now());
}

TDateTime Time() {
    return TimeOf(Now());
}

void SetClock(std::function<TDateTime()> clock) {
    auto& replaced = replacedClock();
    std::lock_guard lock(replaced.mutex);
    replaced.fn = std::move(clock);
}

namespace {

TDateTime fromDayAndMs(int64_t day, int64_t ms) {
    // Inverse of SplitDateTime: the time fraction carries the day's sign.
    double t = static_cast<double>(ms) / MSecsPerDay;
    double d = static_cast<double>(day);
    return day < 0 ? d - t : d + t;
}

int64_t dayNumber(TDateTime dt) {
    int64_t d = 0, ms = 0;
    SplitDateTime(dt, d, ms);
    return d;
}

int64_t msOfDay(TDateTime dt) {
    int64_t d = 0, ms = 0;
    SplitDateTime(dt, d, ms);
    return ms;
}

// A moment on one continuous millisecond axis: the time always runs forward
// from the day's midnight, whatever the sign of the day.
int64_t absoluteMs(TDateTime dt) {
    int64_t d = 0, ms = 0;
    SplitDateTime(dt, d, ms);
    return d * MSecsPerDay + ms;
}

TDateTime fromAbsoluteMs(int64_t a) {
    int64_t day = a / MSecsPerDay;
    int64_t ms = a % MSecsPerDay;
    if (ms < 0) {
        ms += MSecsPerDay;
        --day;
    }
    return fromDayAndMs(day, ms);
}

} // namespace

TDateTime DateOf(TDateTime dt) {
    return static_cast<double>(dayNumber(dt));
}

TDateTime TimeOf(TDateTime dt) {
    return static_cast<double>(msOfDay(dt)) / MSecsPerDay;
}

int YearOf(TDateTime dt) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return y;
}

int MonthOf(TDateTime dt) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return m;
}

int DayOf(TDateTime dt) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return d;
}

int HourOf(TDateTime dt) {
    return static_cast<int>(msOfDay(dt) / 3600000);
}
int MinuteOf(TDateTime dt) {
    return static_cast<int>(msOfDay(dt) / 60000 % 60);
}
int SecondOf(TDateTime dt) {
    return static_cast<int>(msOfDay(dt) / 1000 % 60);
}
int MilliSecondOf(TDateTime dt) {
    return static_cast<int>(msOfDay(dt) % 1000);
}

int DayOfWeek(TDateTime dt) {
    // 1899-12-30 was a Saturday.
    int64_t r = (dayNumber(dt) + 6) % 7;
    if (r < 0)
        r += 7;
    return static_cast<int>(r) + 1;
}

int DayOfTheWeek(TDateTime dt) {
    int w = DayOfWeek(dt) - 1;
    return w == 0 ? 7 : w;
}

int DayOfTheYear(TDateTime dt) {
    return static_cast<int>(dayNumber(dt) - dayNumber(StartOfTheYear(dt))) + 1;
}

int DaysInMonth(TDateTime dt) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return DaysInAMonth(y, m);
}

TDateTime StartOfTheMonth(TDateTime dt) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return EncodeDate(y, m, 1);
}

TDateTime EndOfTheMonth(TDateTime dt) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return EncodeDateTime(y, m, DaysInAMonth(y, m), 23, 59, 59, 999);
}

TDateTime StartOfTheYear(TDateTime dt) {
    return EncodeDate(YearOf(dt), 1, 1);
}

TDateTime EndOfTheYear(TDateTime dt) {
    return EncodeDateTime(YearOf(dt), 12, 31, 23, 59, 59, 999);
}

TDateTime RecodeDay(TDateTime dt, int day) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    TDateTime nd = 0;
    if (!TryEncodeDate(y, m, day, nd))
        throw EConvertError(std::string(consts::SDateEncodeError));
    return fromDayAndMs(dayNumber(nd), msOfDay(dt));
}

TDateTime IncMonth(TDateTime dt, int months) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    int64_t ny = total >= 0 ? total / 12 : (total - 11) / 12;
    int nm = static_cast<int>(total - ny * 12) + 1;
    if (ny < 1 || ny > 9999)
        throw EConvertError(std::string(consts::SDateEncodeError));
    int nd = std::min(d, DaysInAMonth(static_cast<int>(ny), nm));
    return fromDayAndMs(dayNumber(EncodeDate(static_cast<int>(ny), nm, nd)), msOfDay(dt));
}

TDateTime IncYear(TDateTime dt, int years) {
    return IncMonth(dt, years * 12);
}

TDateTime IncDay(TDateTime dt, int days) {
    return fromAbsoluteMs(absoluteMs(dt) + static_cast<int64_t>(days) * MSecsPerDay);
}

TDateTime IncHour(TDateTime dt, int64_t hours) {
    return fromAbsoluteMs(absoluteMs(dt) + hours * 3600000);
}

TDateTime IncMinute(TDateTime dt, int64_t minutes) {
    return fromAbsoluteMs(absoluteMs(dt) + minutes * 60000);
}

TDateTime IncSecond(TDateTime dt, int64_t seconds) {
    return fromAbsoluteMs(absoluteMs(dt) + seconds * 1000);
}

int64_t MilliSecondsBetween(TDateTime a, TDateTime b) {
    int64_t d = absoluteMs(a) - absoluteMs(b);
    return d < 0 ? -d : d;
}

int64_t SecondsBetween(TDateTime a, TDateTime b) {
    return MilliSecondsBetween(a, b) / 1000;
}

int DaysBetween(TDateTime a, TDateTime b) {
    return static_cast<int>(MilliSecondsBetween(a, b) / MSecsPerDay);
}

int MonthsBetween(TDateTime a, TDateTime b) {
    // Whole calendar months: the later moment must reach the earlier one's day and time.
    if (absoluteMs(a) > absoluteMs(b))
        std::swap(a, b);
    int y1, m1, d1, y2, m2, d2;
    DecodeDate(a, y1, m1, d1);
    DecodeDate(b, y2, m2, d2);
    int months = (y2 - y1) * 12 + (m2 - m1);
    while (months > 0 && absoluteMs(IncMonth(a, months)) > absoluteMs(b))
        --months;
    return months;
}

int YearsBetween(TDateTime a, TDateTime b) {
    return MonthsBetween(a, b) / 12;
}

bool SameDate(TDateTime a, TDateTime b) {
    return dayNumber(a) == dayNumber(b);
}

int CompareDate(TDateTime a, TDateTime b) {
    int64_t x = dayNumber(a), y = dayNumber(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// ---- formatting ----

namespace {

std::string pad(int64_t v, int width) {
    std::string s = std::to_string(v);
    while (static_cast<int>(s.size()) < width)
        s.insert(s.begin(), '0');
    return s;
}

bool startsWithNoCase(const std::string& s, size_t i, const char* word) {
    for (size_t k = 0; word[k]; ++k) {
        if (i + k >= s.size())
            return false;
        char a = s[i + k];
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (a != word[k])
            return false;
    }
    return true;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the format shows a 12-hour clock.
bool hasAmPm(const std::string& f) {
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        if (quote) {
            if (f[i] == quote)
                quote = 0;
            continue;
        }
        if (f[i] == '\'' || f[i] == '"') {
            quote = f[i];
            continue;
        }
        if (startsWithNoCase(f, i, "am/pm") || startsWithNoCase(f, i, "a/p") ||
            startsWithNoCase(f, i, "ampm"))
            return true;
    }
    return false;
}

void formatInto(std::string& out, const std::string& f, TDateTime dt, int depth) {
    if (depth > 2)
        return; // a format naming itself through c/ddddd/t would never end
    int64_t day = 0, ms = 0;
    SplitDateTime(dt, day, ms);
    int y, mo, d;
    DecodeDate(dt, y, mo, d);
    const int hour = static_cast<int>(ms / 3600000);
    const int minute = static_cast<int>(ms / 60000 % 60);
    const int sec = static_cast<int>(ms / 1000 % 60);
    const int msec = static_cast<int>(ms % 1000);
    const bool twelve = hasAmPm(f);
    const auto& fs = FormatSettings();
    bool afterHour = false;

    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        char lc = lower(c);
        auto run = [&](char ch) {
            size_t n = 0;
            while (i + n < f.size() && lower(f[i + n]) == ch)
                ++n;
            return n;
        };
        if (c == '\'' || c == '"') {
            size_t end = f.find(c, i + 1);
            if (end == std::string::npos)
                end = f.size();
            out.append(f, i + 1, end - i - 1);
            i = end < f.size() ? end + 1 : end;
            continue;
        }
        if (lc == 'a' && (startsWithNoCase(f, i, "am/pm") || startsWithNoCase(f, i, "a/p") ||
                          startsWithNoCase(f, i, "ampm"))) {
            bool pm = hour >= 12;
            if (startsWithNoCase(f, i, "am/pm")) {
                bool upper = f[i] == 'A';
                std::string t = pm ? "pm" : "am";
                if (upper)
                    t = pm ? "PM" : "AM";
                out += t;
                i += 5;
            } else if (startsWithNoCase(f, i, "a/p")) {
                out += f[i] == 'A' ? (pm ? "P" : "A") : (pm ? "p" : "a");
                i += 3;
            } else {
                out += pm ? fs.TimePMString : fs.TimeAMString;
                i += 4;
            }
            continue;
        }
        switch (lc) {
        case 'c': {
            ++i;
            formatInto(out, fs.ShortDateFormat, dt, depth + 1);
            if (ms != 0) {
                out += ' ';
                formatInto(out, fs.LongTimeFormat, dt, depth + 1);
            }
            break;
        }
        case 'd': {
            size_t n = run('d');
            i += n;
            if (n == 1)
                out += std::to_string(d);
            else if (n == 2)
                out += pad(d, 2);
            else if (n == 3)
                out += fs.ShortDayNames[static_cast<size_t>(DayOfWeek(dt) - 1)];
            else if (n == 4)
                out += fs.LongDayNames[static_cast<size_t>(DayOfWeek(dt) - 1)];
            else if (n == 5)
                formatInto(out, fs.ShortDateFormat, dt, depth + 1);
            else
                formatInto(out, fs.LongDateFormat, dt, depth + 1);
            afterHour = false;
            break;
        }
        case 'm': {
            size_t n = run('m');
            i += n;
            if (afterHour && n <= 2)
                out += n == 1 ? std::to_string(minute) : pad(minute, 2);
            else if (n == 1)
                out += std::to_string(mo);
            else if (n == 2)
                out += pad(mo, 2);
            else if (n == 3)
                out += fs.ShortMonthNames[static_cast<size_t>(mo - 1)];
            else
                out += fs.LongMonthNames[static_cast<size_t>(mo - 1)];
            afterHour = false;
            break;
        }
        case 'y': {
            size_t n = run('y');
            i += n;
            out += n <= 2 ? pad(y % 100, 2) : pad(y, 4);
            afterHour = false;
            break;
        }
        case 'h': {
            size_t n = run('h');
            i += n;
            int h = hour;
            if (twelve) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += n == 1 ? std::to_string(h) : pad(h, 2);
            afterHour = true;
            continue; // keep afterHour across a separator
        }
        case 'n': {
            size_t n = run('n');
            i += n;
            out += n == 1 ? std::to_string(minute) : pad(minute, 2);
            afterHour = false;
            break;
        }
        case 's': {
            size_t n = run('s');
            i += n;
            out += n == 1 ? std::to_string(sec) : pad(sec, 2);
            afterHour = false;
            break;
        }
        case 'z': {
            size_t n = run('z');
            i += n;
            out += n < 3 ? std::to_string(msec) : pad(msec, 3);
            afterHour = false;
            break;
        }
        case 't': {
            size_t n = run('t');
            i += n;
            formatInto(out, n == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, dt, depth + 1);
            afterHour = false;
            break;
        }
        case '/':
            out += fs.DateSeparator;
            ++i;
            break;
        case ':':
            out += fs.TimeSeparator;
            ++i;
            continue; // "hh:mm" keeps the minute reading
        default:
            out += c;
            ++i;
            if (c != ' ')
                afterHour = false;
            break;
        }
    }
}

} // namespace

std::string FormatDateTime(const std::string& format, TDateTime dt) {
    std::string out;
    formatInto(out, format.empty() ? std::string("c") : format, dt, 0);
    return out;
}

std::string DateToStr(TDateTime dt) {
    return FormatDateTime(FormatSettings().ShortDateFormat, dt);
}

std::string TimeToStr(TDateTime dt) {
    return FormatDateTime(FormatSettings().LongTimeFormat, dt);
}

// ---- parsing ----

namespace {

struct Scanner {
    const std::string& s;
    size_t i = 0;

    void skipSpaces() {
        while (i < s.size() && s[i] == ' ')
            ++i;
    }
    bool atEnd() const { return i >= s.size(); }
    // Up to maxDigits digits; false when none.
    bool number(int& out, int& digits, int maxDigits = 4) {
        digits = 0;
        int v = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < maxDigits) {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0)
            return false;
        out = v;
        return true;
    }
    bool separator(char sep) {
        if (i < s.size() && s[i] == sep) {
            ++i;
            return true;
        }
        return false;
    }
};

// Order of day, month and year as the short date format gives them.
std::string dateOrder() {
    std::string order;
    for (char c : FormatSettings().ShortDateFormat) {
        char l = lower(c);
        if ((l == 'd' || l == 'm' || l == 'y') && order.find(l) == std::string::npos)
            order += l;
    }
    if (order.size() != 3)
        order = "dmy";
    return order;
}

bool scanDate(Scanner& sc, TDateTime& out) {
    const char sep = FormatSettings().DateSeparator;
    const std::string order = dateOrder();
    int vals[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    sc.skipSpaces();
    for (; count < 3; ++count) {
        if (count > 0 && !sc.separator(sep))
            break;
        if (!sc.number(vals[count], digits[count]))
            return false;
    }
    if (count < 2)
        return false;
    int y = 0, m = 0, d = 0, yDigits = 0;
    bool haveYear = count == 3;
    if (haveYear) {
        for (int k = 0; k < 3; ++k) {
            if (order[static_cast<size_t>(k)] == 'd')
                d = vals[k];
            else if (order[static_cast<size_t>(k)] == 'm')
                m = vals[k];
            else {
                y = vals[k];
                yDigits = digits[k];
            }
        }
    } else {
        // Two numbers are day and month in the format's order.
        size_t di = order.find('d'), mi = order.find('m');
        bool dayFirst = di < mi;
        d = dayFirst ? vals[0] : vals[1];
        m = dayFirst ? vals[1] : vals[0];
        y = YearOf(Date());
        yDigits = 4;
    }
    if (yDigits <= 2)
        y += y < 50 ? 2000 : 1900;
    return TryEncodeDate(y, m, d, out);
}

bool scanTime(Scanner& sc, TDateTime& out) {
    const char sep = FormatSettings().TimeSeparator;
    int h = 0, mi = 0, s = 0, ms = 0, digits = 0;
    sc.skipSpaces();
    if (!sc.number(h, digits, 2))
        return false;
    if (!sc.separator(sep) || !sc.number(mi, digits, 2))
        return false;
    if (sc.separator(sep)) {
        if (!sc.number(s, digits, 2))
            return false;
        if (sc.separator('.') || sc.separator(',')) {
            int zd = 0;
            if (!sc.number(ms, zd, 3))
                return false;
            if (zd == 1)
                ms *= 100;
            else if (zd == 2)
                ms *= 10;
        }
    }
    sc.skipSpaces();
    if (startsWithNoCase(sc.s, sc.i, "pm") || startsWithNoCase(sc.s, sc.i, "am")) {
        bool pm = lower(sc.s[sc.i]) == 'p';
        if (h < 1 || h > 12)
            return false;
        h %= 12;
        if (pm)
            h += 12;
        sc.i += 2;
    }
    return TryEncodeTime(h, mi, s, ms, out);
}

} // namespace

bool TryStrToDate(const std::string& s, TDateTime& out) {
    Scanner sc{s};
    TDateTime d = 0;
    if (!scanDate(sc, d))
        return false;
    sc.skipSpaces();
    if (!sc.atEnd())
        return false;
    out = d;
    return true;
}

TDateTime StrToDate(const std::string& s) {
    TDateTime d = 0;
    if (!TryStrToDate(s, d))
        throw EConvertError(consts::Fmt(consts::SInvalidDate, s));
    return d;
}

TDateTime StrToDateDef(const std::string& s, TDateTime def) {
    TDateTime d = 0;
    return TryStrToDate(s, d) ? d : def;
}

bool TryStrToTime(const std::string& s, TDateTime& out) {
    Scanner sc{s};
    TDateTime t = 0;
    if (!scanTime(sc, t))
        return false;
    sc.skipSpaces();
    if (!sc.atEnd())
        return false;
    out = t;
    return true;
}

TDateTime StrToTime(const std::string& s) {
    TDateTime t = 0;
    if (!TryStrToTime(s, t))
        throw EConvertError(consts::Fmt(consts::SInvalidTime, s));
    return t;
}

bool TryStrToDateTime(const std::string& s, TDateTime& out) {
    Scanner sc{s};
    TDateTime d = 0, t = 0;
    if (!scanDate(sc, d))
        return false;
    sc.skipSpaces();
    if (!sc.atEnd() && !scanTime(sc, t))
        return false;
    sc.skipSpaces();
    if (!sc.atEnd())
        return false;
    out = fromDayAndMs(static_cast<int64_t>(d), std::llround(t * MSecsPerDay));
    return true;
}

TDateTime StrToDateTime(const std::string& s) {
    TDateTime d = 0;
    if (!TryStrToDateTime(s, d))
        throw EConvertError(consts::Fmt(consts::SInvalidDateTime, s));
    return d;
}

} // namespace rtl
