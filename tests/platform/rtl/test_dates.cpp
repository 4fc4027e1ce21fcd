#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

using namespace rtl;

namespace {

struct DateCase {
    int y, m, d;
    double serial;
};

TEST(Dates, EncodeAndDecodeAroundTheOriginAndLeapYears) {
    const DateCase cases[] = {{1899, 12, 30, 0},   {1899, 12, 31, 1},    {1900, 1, 1, 2},
                              {1900, 3, 1, 61}, // 1900 is not leap
                              {1899, 12, 29, -1},  {2000, 2, 29, 36585}, {2024, 2, 29, 45351},
                              {2024, 3, 1, 45352}, {1, 1, 1, -693593},   {9999, 12, 31, 2958465},
                              {1970, 1, 1, 25569}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        int y, m, d;
        DecodeDate(c.serial, y, m, d);
        EXPECT_EQ(std::tie(y, m, d), std::tie(c.y, c.m, c.d)) << c.serial;
    }
}

TEST(Dates, InvalidDatesAndTimesRaise) {
    const int bad[][3] = {{1900, 2, 29}, {2023, 2, 29}, {2100, 2, 29}, {2024, 4, 31}, {2024, 0, 1},
                          {2024, 13, 1}, {0, 1, 1},     {10000, 1, 1}, {2024, 1, 0}};
    for (const auto& b : bad)
        EXPECT_THROW(EncodeDate(b[0], b[1], b[2]), EConvertError) << b[0] << "-" << b[1] << "-" << b[2];
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(Dates, TimeOfDayIncludingNegativeDatesAndRoundingToMidnight) {
    int h, n, s, ms;
    DecodeTime(EncodeTime(12, 30, 15, 500), h, n, s, ms);
    EXPECT_EQ(std::tie(h, n, s, ms), std::make_tuple(12, 30, 15, 500));
    // Before the origin the time is the unsigned fraction: -1.25 is 29/12/1899 06:00.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", -1.25), "29/12/1899 06:00");
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    // A hair before midnight rounds to the next day, date and time together.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", 45351.99999999999), "01/03/2024 00:00:00");
}

TEST(Dates, CalendarArithmetic) {
    const TDateTime noon = 0.5;
    struct Case {
        TDateTime from;
        int months;
        TDateTime expected;
    } cases[] = {
        {EncodeDate(2024, 1, 31), 1, EncodeDate(2024, 2, 29)},
        {EncodeDate(2023, 1, 31), 1, EncodeDate(2023, 2, 28)},
        {EncodeDate(2023, 3, 31), -1, EncodeDate(2023, 2, 28)},
        {EncodeDate(2023, 12, 15), 1, EncodeDate(2024, 1, 15)},
        {EncodeDate(2024, 1, 31), -13, EncodeDate(2022, 12, 31)},
        {EncodeDate(2024, 5, 10) + noon, 12, EncodeDate(2025, 5, 10) + noon},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(IncMonth(c.from, c.months), c.expected)
            << FormatDateTime("dd/mm/yyyy", c.from) << " + " << c.months;

    TDateTime d = EncodeDateTime(2024, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(DayOf(d), 29);
    EXPECT_EQ(MonthOf(d), 2);
    EXPECT_EQ(YearOf(d), 2024);
    EXPECT_EQ(HourOf(d), 13);
    EXPECT_EQ(DayOfWeek(d), 5); // Thursday, Sunday = 1
    EXPECT_EQ(DayOfWeek(0), 7); // 30/12/1899 was a Saturday
    EXPECT_EQ(DayOfTheYear(d), 60);
    EXPECT_DOUBLE_EQ(DateOf(d), EncodeDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(StartOfTheMonth(d), EncodeDate(2024, 2, 1));
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", EndOfTheMonth(d)), "29/02/2024 23:59:59.999");
    EXPECT_EQ(DaysBetween(EncodeDate(2024, 3, 1), EncodeDate(2024, 2, 1)), 29);
    EXPECT_EQ(MonthsBetween(EncodeDate(2024, 1, 31), EncodeDate(2024, 2, 29)), 1); // as IncMonth counts
    EXPECT_EQ(MonthsBetween(EncodeDate(2024, 1, 15), EncodeDate(2024, 3, 15)), 2);
    EXPECT_EQ(YearsBetween(EncodeDate(2000, 2, 29), EncodeDate(2024, 2, 28)), 23);
    EXPECT_DOUBLE_EQ(IncDay(EncodeDate(2024, 2, 28), 2), EncodeDate(2024, 3, 1));
    // Across the origin the time still runs forward from each day's midnight.
    EXPECT_DOUBLE_EQ(IncHour(-1.25, 24), 0.25); // 29/12 06:00 -> 30/12 06:00
    EXPECT_DOUBLE_EQ(IncHour(0.25, -12), EncodeDateTime(1899, 12, 29, 18, 0, 0, 0));
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 18, 0, 0, 0), -1.75);
    EXPECT_EQ(SecondsBetween(-1.25, 0.25), 24 * 3600);
}

TEST(FormatDateTime, Masks) {
    const TDateTime d = EncodeDateTime(2024, 2, 29, 13, 5, 9, 250);
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"dd/mm/yyyy", "29/02/2024"},
        {"d/m/yy", "29/2/24"},
        {"hh:nn:ss", "13:05:09"},
        {"hh:mm", "13:05"}, // m right after an hour is minutes
        {"dd 'de' mmmm 'de' yyyy", "29 de fevereiro de 2024"},
        {"ddd dddd mmm", "qui quinta-feira fev"},
        {"h:nn am/pm", "1:05 pm"},
        {"yyyymmddhhnnss", "20240229130509"},
        {"zzz", "250"},
        {"c", "29/02/2024 13:05:09"},
        {"ddddd", "29/02/2024"},
        {"\"dia\" d", "dia 29"},
        {"DD/MM/YYYY", "29/02/2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(c.format, d), c.expected) << c.format;
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 2, 29)), "29/02/2024");
    EXPECT_EQ(DateTimeToStr(d), "29/02/2024 13:05:09");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 2, 29)), "29/02/2024");
    EXPECT_EQ(DateToStr(d), "29/02/2024");
}

class ClockTest : public testing::Test {
protected:
    void TearDown() override { SetClock({}); }
};

TEST_F(ClockTest, StrToDateReadsTheShortDateFormat) {
    SetClock([] { return EncodeDateTime(2024, 6, 10, 9, 0, 0, 0); });
    struct Case {
        const char* text;
        TDateTime expected;
    } good[] = {
        {"29/02/2024", EncodeDate(2024, 2, 29)},  {"1/2/24", EncodeDate(2024, 2, 1)},
        {" 05/06/2023 ", EncodeDate(2023, 6, 5)}, {"01/01/49", EncodeDate(2049, 1, 1)},
        {"01/01/50", EncodeDate(1950, 1, 1)},     {"29/02", EncodeDate(2024, 2, 29)}, // this year
    };
    for (const auto& c : good)
        EXPECT_DOUBLE_EQ(StrToDate(c.text), c.expected) << c.text;
    const char* bad[] = {"31/02/2024", "2024-02-29",      "", "29/02/2024x", "29/13/2024",
                         "ab/cd/efgh", "29/02/2024 10:00"};
    for (const char* b : bad)
        EXPECT_THROW(StrToDate(b), EConvertError) << b;
    EXPECT_DOUBLE_EQ(StrToDateDef("xx", -1), -1);

    EXPECT_DOUBLE_EQ(StrToDateTime("29/02/2024 13:05:09"), EncodeDateTime(2024, 2, 29, 13, 5, 9, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime("29/02/2024"), EncodeDate(2024, 2, 29));
    EXPECT_THROW(StrToDateTime("29/02/2024 25:00"), EConvertError);
    EXPECT_DOUBLE_EQ(StrToTime("13:05"), EncodeTime(13, 5, 0, 0));
}

TEST_F(ClockTest, TestsCanSetTheClock) {
    const TDateTime fixed = EncodeDateTime(2024, 2, 29, 13, 5, 9, 0);
    SetClock([=] { return fixed; });
    EXPECT_DOUBLE_EQ(Now(), fixed);
    EXPECT_DOUBLE_EQ(Date(), EncodeDate(2024, 2, 29));
    SetClock({});
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1)); // the wall clock again
}

} // namespace
