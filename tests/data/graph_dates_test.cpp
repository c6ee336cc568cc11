// The dates a graph starts with, and the conversions between the date boxes and Julian dates.
#include "data/graph_dates.h"

#include "astro/calendar.h"

#include <gtest/gtest.h>

namespace {

constexpr double Today = 2460676.5; // 2025-01-01 0h UT

TEST(GraphDates, KeepsChosenDatesInRangeAndOtherwiseStartsFromToday)
{
    data::Preferences preferences;
    preferences.STARTOFFSET = -3;
    preferences.STARTDAYS = 120;

    const data::GraphDates chosen{2451544.5, 2451909.5};
    const data::GraphDates kept = data::ChooseGraphDates(chosen, Today, preferences);
    EXPECT_EQ(kept.start, chosen.start);
    EXPECT_EQ(kept.finish, chosen.finish);

    // Nothing chosen yet, or one end outside the accepted range: today's window.
    for (const data::GraphDates present : {data::GraphDates{0, 0}, data::GraphDates{2451544.5, 9.9e6},
                                          data::GraphDates{-5, 2451544.5}}) {
        const data::GraphDates fresh = data::ChooseGraphDates(present, Today, preferences);
        EXPECT_EQ(fresh.start, Today - 3);
        EXPECT_EQ(fresh.finish, Today - 3 + 120);
    }
}

TEST(GraphDates, CalendarDatesRoundTripThroughJulianDates)
{
    const struct {
        QDate date;
        double julian;
    } cases[] = {
        {QDate(2000, 1, 1), 2451544.5},
        {QDate(1995, 10, 10), 2450000.5}, // the bridge between the two counts
        // Dates are proleptic Gregorian throughout: 1582 loses no days.
        {QDate(1582, 10, 15), 2299160.5},
        {QDate(1582, 10, 4), 2299149.5},
        {QDate(2024, 2, 29), 2460369.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::JulianOfDate(c.date), c.julian) << c.date.toString().toStdString();
        EXPECT_EQ(data::DateOfJulian(c.julian), c.date) << c.julian;
        EXPECT_EQ(data::DateOfJulian(c.julian + 0.99), c.date) << "late in the day " << c.julian;
    }
}

TEST(GraphDates, BoxTexts)
{
    EXPECT_EQ(data::JulianBoxText(2451544.5), "2451544");
    EXPECT_EQ(data::JulianBoxText(2451544.999), "2451544");
    EXPECT_EQ(data::PickerDateText(QDate(2007, 5, 13)), "13-May-2007");
    EXPECT_EQ(data::PickerDateText(QDate(1400, 12, 2)), "02-Dec-1400");
}

// Dates the user chose on both end days of the accepted range are kept; the first day begins half
// a day before the range's first instant, the day after the last lies outside.
TEST(GraphDates, TheEndDaysOfTheAcceptedRangeAreKept)
{
    const double first = astro::DateToJulian({1311, 4, 18});
    const double last = astro::DateToJulian({2680, 3, 31});
    const data::Preferences preferences;
    const struct {
        data::GraphDates chosen;
        bool kept;
    } cases[] = {
        {{first, first + 30}, true},
        {{last - 30, last}, true},
        {{first - 1, first + 30}, false},
        {{last - 30, last + 1}, false},
    };
    for (const auto& c : cases) {
        const data::GraphDates dates = data::ChooseGraphDates(c.chosen, Today, preferences);
        EXPECT_EQ(dates.start == c.chosen.start && dates.finish == c.chosen.finish, c.kept)
            << c.chosen.start << " to " << c.chosen.finish;
    }
}

} // namespace
