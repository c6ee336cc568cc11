/*
 * Checks how typed dates become Julian day numbers: calendar text in each field order, the
 * two-digit year window and its 29 February exception, texts refused as no date, the accepted
 * range, Julian-number entry, the date-type setting, and the split of a Julian number back into
 * year, month and day text. Calendar and Julian wrap ParseDateEntry with its rules: a Julian flag,
 * a field order and the present year. A result carries either a Julian number or a message
 * beginning with a space, with julian -1.
 */
#include "data/date_entry.h"

#include "astro/calendar.h"

#include <limits>
#include <gtest/gtest.h>

namespace {

using data::DateOrder;

// Short names for the three orders keep each case on one line.
constexpr DateOrder DMY = DateOrder::DayMonthYear;
constexpr DateOrder MDY = DateOrder::MonthDayYear;
constexpr DateOrder YMD = DateOrder::YearMonthDay;

// The present year defaults to 2007 and decides where two-digit years land.
data::DateEntryResult Calendar(const char* text, DateOrder order = DMY, int presentYear = 2007)
{
    // The rules are filled as Julian flag, order, present year; false asks for calendar text.
    return data::ParseDateEntry(QString::fromUtf8(text), {false, order, presentYear});
}

data::DateEntryResult Julian(const char* text)
{
    // true asks for a Julian day number instead of calendar text.
    return data::ParseDateEntry(QString::fromUtf8(text), {true, DMY, 2007});
}

TEST(DateEntry, CalendarDatesInEachOrder)
{
    const struct {
        const char* text;
        DateOrder order;
        int presentYear;
        astro::CalendarDate date;
    } cases[] = {
        {"13/05/2007", DMY, 2007, {2007, 5, 13}},
        {" 13.5.2007 ", DMY, 2007, {2007, 5, 13}},
        {"5/13/2007", MDY, 2007, {2007, 5, 13}},
        {"2007/05/13", YMD, 2007, {2007, 5, 13}},
        {"07-05-13", YMD, 2007, {2007, 5, 13}},
        // A first field of four digits is a year whatever the system's order.
        {"2007-05-13", DMY, 2007, {2007, 5, 13}},
        {"2007-05-13", MDY, 2007, {2007, 5, 13}},
        // Month names, English or the system's, beside day and year.
        {"13-May-2007", DMY, 2007, {2007, 5, 13}},
        {"13 may 07", DMY, 2007, {2007, 5, 13}},
        {"May 13, 2007", MDY, 2007, {2007, 5, 13}},
        {"September 1 2007", DMY, 2007, {2007, 9, 1}},
        {"2007 Sep 1", DMY, 2007, {2007, 9, 1}},
        {"07 Sep 01", YMD, 2007, {2007, 9, 1}},
        // Short years: read in the 1930 to 2029 window, then moved to within 50 years of the present.
        {"13/05/50", DMY, 2007, {2050, 5, 13}},
        {"13/05/29", DMY, 2007, {2029, 5, 13}},
        {"13/05/57", DMY, 2007, {1957, 5, 13}},
        {"13/05/56", DMY, 2007, {2056, 5, 13}},
        {"1/1/5", DMY, 2007, {2005, 1, 1}},
        {"1/1/80", DMY, 2060, {2080, 1, 1}},
        {"1/1/0050", DMY, 2007, {50, 1, 1}},
        // 29 February of year 00 is 2000 even when the window would give 2100.
        {"29/02/00", DMY, 2007, {2000, 2, 29}},
        {"29/02/00", DMY, 2060, {2000, 2, 29}},
        {"02/29/00", MDY, 2060, {2000, 2, 29}},
        {"28/02/00", DMY, 2060, {2100, 2, 28}},
        {"29/02/2008", DMY, 2007, {2008, 2, 29}},
    };
    // Worked short years with present year 2007: 57 is read as 1957, 50 years back, and kept. 56
    // is read as 1956, 51 years back, so it moves to 2056. 50 is read as 1950, which is too far
    // back and becomes 2050. With present year 2060, 80 is read as 1980 and moves to 2080.
    for (const auto& c : cases) {
        const auto result = Calendar(c.text, c.order, c.presentYear);
        // Dates before 1311 may be refused as out of range, so only accepted results are compared
        // with DateToJulian; 1/1/0050 shows that a four-digit field is taken as written.
        EXPECT_TRUE(result.accepted() || c.date.year < 1311) << c.text << ": " << result.message.toStdString();
        if (result.accepted())
            EXPECT_EQ(result.julian, astro::DateToJulian(c.date)) << c.text;
        else
            EXPECT_EQ(result.message, " outside date range") << c.text;
    }
    // Two anchors that do not lean on the calendar conversion.
    EXPECT_EQ(Calendar("10/10/1995").julian, 2450000.5);
    // Year 00 becomes 2100 under the 2060 window, yet a 29 February there stays in 2000, which has
    // that day; 28/02/00 does move to 2100.
    EXPECT_EQ(Calendar("29/02/00").julian, 2451603.5);
}

TEST(DateEntry, TextsThatAreNoDate)
{
    const struct {
        const char* text;
        DateOrder order;
    } cases[] = {
        {"31/02/2007", DMY}, {"29/02/2007", DMY}, {"29/02/1900", DMY}, {"13/5/07", MDY}, {"0/5/2007", DMY},
        {"13/0/2007", DMY}, {"13/13/2007", DMY}, {"32/1/2007", DMY}, {"100/1/2007", DMY}, {"1/1/12345", DMY},
        {"1/1/0000", DMY}, {"13/05", DMY}, {"13/05/2007/1", DMY}, {"13 Mai 2007", DMY}, {"13 May June", DMY},
        {"", DMY}, {"   ", DMY}, {"today", DMY}, {"2454567", DMY},
        // Both "00" and "29" in the text, yet no 29 February of year 00.
        {"29/13/00", DMY}, {"00/29/05", DMY}, {"29/01/2900x", DMY},
    };
    // Every refused text gets the same message and -1: impossible days such as 29/02/1900, month
    // 13 read in MDY order, too few or too many fields, an unknown month name, and a bare number,
    // which calendar entry does not take as a Julian day.
    for (const auto& c : cases) {
        const auto result = Calendar(c.text, c.order);
        EXPECT_EQ(result.message, " not a valid date") << c.text;
        EXPECT_EQ(result.julian, -1) << c.text;
    }
}

TEST(DateEntry, AcceptedRangeRunsFromTheDateOfTheFirstToThatOfTheLastJulianDay)
{
    // 18/04/1311 is the first accepted date and gives 2199999.5; 31/03/2680 is the last. The year
    // texts state the same bounds.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"17/04/1311", false}, {"18/04/1311", true}, {"31/03/2680", true}, {"01/04/2680", false}, {"01/01/1000", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Calendar(c.text).accepted(), c.accepted) << c.text;
    EXPECT_EQ(Calendar("01/04/2680").message, " outside date range");
    EXPECT_EQ(Calendar("18/04/1311").julian, 2199999.5);
    EXPECT_EQ(data::EarliestYearText(), "1311");
    EXPECT_EQ(data::LatestYearText(), "2680");
}

TEST(DateEntry, JulianDates)
{
    const struct {
        const char* text;
        double julian; // -1 when refused
        const char* message;
    } cases[] = {
        {"2454567", 2454567.5, ""},
        {"2454567.5", 2454567.5, ""},
        {"2454567.998", 2454567.5, ""},
        {"2454567.9991", 2454568.5, ""},
        {" 2454567 ", 2454567.5, ""},
        {"2200000", 2200000.5, ""},
        {"2699999.9", 2699999.5, ""},
        {"2700000", -1, " outside date range"},
        {"2100000", -1, " outside date range"},
        {"-2454567", -1, " outside date range"},
        {"1e300", -1, " outside date range"},
        {"nan", -1, " must be numeric"},
        {"inf", -1, " must be numeric"},
        {"1e999", -1, " must be numeric"},
        {"", -1, " must be numeric"},
        {"13/05/2007", -1, " must be numeric"},
        {"JD 2454567", -1, " must be numeric"},
    };
    // The result is the whole part plus .5: 2454567 and 2454567.998 both give 2454567.5, while
    // 2454567.9991 gives 2454568.5. NaN, infinity, the overflowing 1e999 and non-numeric text must
    // be numeric; finite numbers outside 2200000 to below 2700000 are out of range.
    for (const auto& c : cases) {
        const auto result = Julian(c.text);
        EXPECT_EQ(result.julian, c.julian) << c.text;
        EXPECT_EQ(result.message, QString::fromLatin1(c.message)) << c.text;
    }
}

TEST(DateEntry, DateTypeSetting)
{
    // Only the exact word Julian selects Julian entry; surrounding spaces are allowed but case
    // matters.
    EXPECT_TRUE(data::IsJulianDateType("Julian"));
    EXPECT_TRUE(data::IsJulianDateType(" Julian  "));
    EXPECT_FALSE(data::IsJulianDateType("julian"));
    EXPECT_FALSE(data::IsJulianDateType("Calendar"));
    EXPECT_FALSE(data::IsJulianDateType(""));
}

TEST(JulianToParts, DateAndFractionOfTheDay)
{
    const struct {
        double julian;
        const char* year;
        const char* month;
        const char* day;
    } cases[] = {
        {2454567.5, "2008", "04", "11."},
        {2454567.75, "2008", "04", "11.25"},
        {2454568.0, "2008", "04", "11.5"},
        {2454567.5 + 0.123456, "2008", "04", "11.1235"},
        {2450000.5, "1995", "10", "10."},
        {2451603.5 + 20.5, "2000", "03", "20.5"},
        {2200000.0, "1311", "04", "18.5"},
        // Within 0.0001 day of midnight: the next day, not the earlier one with no fraction.
        {2454568.49995, "2008", "04", "12."},
        {2454568.49992, "2008", "04", "12."},
        {2454568.4998, "2008", "04", "11.9998"},
    };
    // Months have two digits, and the day ends in a point followed by its fraction to four places,
    // so 0.123456 shows as .1235. 2454568.49995 is day 11 plus 0.99995, which rounds to 12.0000
    // and so shows as 12. rather than 11.
    for (const auto& c : cases) {
        const auto parts = data::JulianToParts(c.julian);
        EXPECT_EQ(parts.year, c.year) << c.julian;
        EXPECT_EQ(parts.month, c.month) << c.julian;
        EXPECT_EQ(parts.day, c.day) << c.julian;
    }
    // NaN gives three empty texts.
    const auto none = data::JulianToParts(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(none.year.isEmpty() && none.month.isEmpty() && none.day.isEmpty());
}

} // namespace
