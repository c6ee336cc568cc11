/*
 * Checks the conversions between Julian days and Gregorian dates, month lengths and month bounds,
 * weekday numbers and names, month abbreviations and the Julian day of a catalogue equinox. A
 * date's 0h instant is a Julian day ending in .5, and every instant up to the next .5 belongs to
 * that date, so most cases sit on or just beside such a boundary. Conversions are compared
 * exactly, and the whole accepted range is walked day by day, so a single skipped or repeated date
 * anywhere fails.
 */
#include "astro/calendar.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "support/expect_near.h"

namespace {

using astro::CalendarDate;
using testsupport::ExpectNear;

// Formats a date for failure messages only, without zero padding, so {2000, 1, 1} reads 2000-1-1.
std::string Describe(const CalendarDate& date)
{
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
           std::to_string(date.day);
}

TEST(JulianDays, AgreeWithPublishedDates)
{
    struct Case {
        CalendarDate date;
        double julianDayAtZeroHours;
        const char* source;
    };
    const std::vector<Case> cases{
        {{1995, 10, 10}, 2450000.5, "the base date"},
        {{2000, 1, 1}, 2451544.5, "Meeus, Astronomical Algorithms, table 7.a"},
        {{1957, 10, 4}, 2436115.5, "Meeus example 7.a (1957 Oct 4.81 = 2436116.31)"},
        {{1987, 1, 27}, 2446822.5, "Meeus table 7.a"},
        {{1988, 1, 27}, 2447187.5, "Meeus table 7.a"},
        {{1900, 1, 1}, 2415020.5, "Meeus table 7.a"},
        {{1600, 1, 1}, 2305447.5, "Meeus table 7.a"},
        {{1600, 12, 31}, 2305812.5, "Meeus table 7.a"},
        {{1311, 4, 18}, 2199999.5, "first date of the accepted range"},
        {{2680, 3, 31}, 2699999.5, "last date of the accepted range"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(astro::DateToJulian(c.date), c.julianDayAtZeroHours)
            << Describe(c.date) << " (" << c.source << ")";
        EXPECT_EQ(astro::JulianToDate(c.julianDayAtZeroHours), c.date)
            << c.julianDayAtZeroHours << " (" << c.source << ")";
    }
}

// 2451544.49 lies just before 2451544.5, the 0h of 2000-01-01, so it still belongs to 1999-12-31;
// likewise 2450000.4999 falls on the day before the base date.
TEST(JulianDays, AnInstantBelongsToTheDateThatContainsIt)
{
    struct Case {
        double julianDay;
        CalendarDate date;
    };
    const std::vector<Case> cases{
        {2451545.0, {2000, 1, 1}},   // noon belongs to the date
        {2451544.49, {1999, 12, 31}},
        {2450000.4999, {1995, 10, 9}},
        {astro::EarliestJulian, {1311, 4, 18}},
        {astro::LatestJulian, {2680, 3, 31}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(astro::JulianToDate(c.julianDay), c.date) << std::to_string(c.julianDay);
    }
}

// Walks every day of the accepted range: each date converts back to its own Julian day and follows
// its predecessor by exactly one calendar day, so no day is skipped or repeated anywhere.
TEST(JulianDays, RoundTripDayByDayOverTheWholeRange)
{
    // Rounds EarliestJulian down to the 0h (.5) Julian day of the date that contains it, so every
    // j below is a whole date's start and can be compared exactly with DateToJulian.
    const double first = std::floor(astro::EarliestJulian - 0.5) + 0.5;
    // Starting from the day before the range makes the first iteration check the step into the
    // range as well.
    CalendarDate previous = astro::JulianToDate(first - 1.0);
    // The bound reaches a day past LatestJulian, so the step out of the last accepted date is
    // checked too.
    for (double j = first; j <= astro::LatestJulian + 1.0; j += 1.0) {
        const CalendarDate date = astro::JulianToDate(j);
        ASSERT_EQ(astro::DateToJulian(date), j) << Describe(date);
        CalendarDate expected = previous;
        // The month length is read at j - 1, the predecessor's own day, so it decides whether the
        // day number rolls over; after 2024-2-29 the length 29 is reached and the next date must
        // be 2024-3-1.
        if (previous.day < astro::DaysInMonth(j - 1.0)) {
            ++expected.day;
        } else if (previous.month < 12) {
            expected = {previous.year, previous.month + 1, 1};
        } else {
            expected = {previous.year + 1, 1, 1};
        }
        ASSERT_EQ(date, expected) << "after " << Describe(previous);
        previous = date;
    }
}

TEST(JulianDays, NonFiniteInputGivesTheBaseDateInsteadOfUndefinedBehaviour)
{
    // NaN must give the base date, and infinity a date after the range's last year; either way a
    // real date comes back.
    EXPECT_EQ(astro::JulianToDate(std::numeric_limits<double>::quiet_NaN()), astro::JulianBaseDate);
    EXPECT_GT(astro::JulianToDate(std::numeric_limits<double>::infinity()).year, 2680);
}

TEST(Months, LengthsFollowTheGregorianRule)
{
    struct Case {
        CalendarDate date;
        int days;
    };
    const std::vector<Case> cases{
        {{1900, 2, 10}, 28}, {{2100, 2, 1}, 28},  {{2000, 2, 29}, 29}, {{2024, 2, 15}, 29},
        {{2023, 2, 28}, 28}, {{2023, 4, 30}, 30}, {{2023, 12, 1}, 31}, {{1600, 2, 1}, 29},
    };
    for (const Case& c : cases) {
        // Adding 0.3 day (7h12m) reads each month well inside the date, away from the 0h boundary;
        // the years cover the century rule, 1900 and 2100 with 28 days against 1600 and 2000 with
        // 29.
        EXPECT_EQ(astro::DaysInMonth(astro::DateToJulian(c.date) + 0.3), c.days) << Describe(c.date);
    }
}

// A year is leap when divisible by 4, except century years not divisible by 400, as 1700, 1900 and
// 2100 show.
TEST(Months, LeapYears)
{
    for (int year : {1600, 2000, 2024, 2400}) {
        EXPECT_TRUE(astro::IsLeapYear(year)) << year;
    }
    for (int year : {1700, 1900, 2023, 2100}) {
        EXPECT_FALSE(astro::IsLeapYear(year)) << year;
    }
}

// Month start and end are the first and last dates' 0h plus the input's own fraction of day; at 6h
// on 2024-02-10 both carry + 0.25, and 2024 being leap puts the end on the 29th.
TEST(Months, StartAndEndKeepTheFractionOfDay)
{
    struct Case {
        double julianDay;
        double start;
        double end;
        const char* what;
    };
    const double feb10 = astro::DateToJulian({2024, 2, 10});
    const double jan31 = astro::DateToJulian({2024, 1, 31});
    const double dec31 = astro::DateToJulian({2023, 12, 31});
    const std::vector<Case> cases{
        {feb10, astro::DateToJulian({2024, 2, 1}), astro::DateToJulian({2024, 2, 29}),
         "2024-02-10, 0h"},
        {feb10 + 0.25, astro::DateToJulian({2024, 2, 1}) + 0.25,
         astro::DateToJulian({2024, 2, 29}) + 0.25, "2024-02-10, 6h"},
        // In the last minutes of a month the month must not be read twice with different answers.
        {jan31 + 0.9995, astro::DateToJulian({2024, 1, 1}) + 0.9995, jan31 + 0.9995,
         "2024-01-31, 23:59:17"},
        {dec31, astro::DateToJulian({2023, 12, 1}), dec31, "2023-12-31"},
    };
    for (const Case& c : cases) {
        ExpectNear(astro::MonthStartJulian(c.julianDay), c.start, 1e-9,
                   std::string(c.what) + ", month start");
        ExpectNear(astro::MonthEndJulian(c.julianDay), c.end, 1e-9,
                   std::string(c.what) + ", month end");
    }
}

TEST(Weekdays, NumbersRunFromMondayToSunday)
{
    EXPECT_EQ(astro::WeekdayNumber(2451544.5), 6);                          // 2000-01-01, Saturday
    EXPECT_EQ(astro::WeekdayNumber(astro::DateToJulian({1954, 6, 30})), 3); // Meeus 7.e, Wednesday
    EXPECT_EQ(astro::WeekdayNumber(astro::DateToJulian({2024, 3, 31}) + 0.99), 7); // Sunday

    // Meeus 7: the weekday is (JD + 1.5) mod 7 with 0 = Sunday, at every date of the range.
    for (double j = astro::EarliestJulian - 0.5; j <= astro::LatestJulian; j += 1.0) {
        // For 2451544.5, fmod(2451546, 7) = 6, Saturday, matching the first check above; a
        // remainder of 0 is Sunday and is mapped to 7.
        const int fromSunday = static_cast<int>(std::fmod(j + 1.5, 7.0));
        const int expected = fromSunday == 0 ? 7 : fromSunday;
        ASSERT_EQ(astro::WeekdayNumber(j), expected) << "Julian day " << j;
    }
}

// The width selects a style rather than a letter count: Friday at width 5 and Wednesday at width 7
// are full names, width 6 forms are not plain prefixes, -1 gives the full name and 0 the number
// itself. Days 8 to 14 act as 1 to 7, while 0, negatives and 15 give an empty string.
TEST(Weekdays, NamesInEveryWidth)
{
    struct Case {
        int day;
        int width;
        const char* expected;
    };
    const std::vector<Case> cases{
        {1, 1, "M"},         {2, 1, "T"},        {7, 1, "S"},        {3, 2, "We"},
        {9, 3, "Tue"},       {4, 4, "Thur"},     {14, 4, "Sund"},    {1, 6, "Mondy"},
        {6, 6, "Saturdy"},   {3, 6, "Wednes"},   {5, 5, "Friday"},   {3, 7, "Wednesday"},
        {13, -1, "Saturday"}, {15, 3, ""},        {0, 2, ""},         {-1, 9, ""},
        {5, 0, "5"},         {12, 0, "12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(astro::WeekdayName(c.day, c.width), c.expected)
            << "day " << c.day << ", width " << c.width;
    }
}

TEST(Months, Abbreviations)
{
    EXPECT_EQ(astro::MonthAbbreviation(1), "Jan");
    EXPECT_EQ(astro::MonthAbbreviation(9), "Sep");
    EXPECT_EQ(astro::MonthAbbreviation(12), "Dec");
    // Numbers outside 1 to 12 give an empty string.
    EXPECT_EQ(astro::MonthAbbreviation(0), "");
    EXPECT_EQ(astro::MonthAbbreviation(13), "");
}

// Each year counts 365.2422 days from 2451545.0, so 1950 gives 2451545 - 50 × 365.2422 =
// 2433282.89 and 2050 the same amount later; years 0 and 99 both give 2451545.0 itself.
TEST(EquinoxJulian, CountsTropicalYearsFromJ2000)
{
    struct Case {
        double year;
        double expected;
    };
    const std::vector<Case> cases{
        {2000, 2451545.0}, {1950, 2433282.89}, {2050, 2469807.11}, {0, 2451545.0}, {99, 2451545.0},
    };
    for (const Case& c : cases) {
        ExpectNear(astro::EquinoxJulian(c.year), c.expected, 1e-6,
                   "equinox " + std::to_string(c.year));
    }
}

} // namespace
