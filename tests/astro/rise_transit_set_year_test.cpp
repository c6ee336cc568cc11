// A year of the Sun's daily rises and sets at high latitudes, window after window.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/interpolation.h"
#include "astro/rise_transit_set.h"
#include "event_test_support.h"

namespace {

using eventtest::Crossing;
using eventtest::Minute;

// A scan in fiftieths of a day may step over a dip or peak shorter than this.
constexpr double ShortExcursion = 1.0 / 24;

struct Event {
    double julianDay;
    int direction; // +1 rise, -1 set
};

struct YearOutcome {
    std::vector<Event> events;
    std::set<std::string> codes;
};

std::string CodeOf(const eventtest::EventDay& day, double altitude)
{
    const double latitude = day.context.site.latitude;
    std::string code;
    for (const astro::EquatorialPosition& p : day.positions)
        code += astro::VisibilityClass(p.declination, latitude, altitude);
    return code;
}

// True when a crossing belongs to an excursion beyond the altitude shorter than ShortExcursion.
bool IsShortExcursion(const std::vector<Crossing>& crossings, std::size_t i)
{
    const bool nearPrevious = i > 0 && crossings[i].t - crossings[i - 1].t < ShortExcursion;
    const bool nearNext =
        i + 1 < crossings.size() && crossings[i + 1].t - crossings[i].t < ShortExcursion;
    return nearPrevious || nearNext;
}

// Runs every day of a year and checks each window against a minute-by-minute scan of the same
// altitude curve: a returned time is a true crossing, and every crossing that is not part of a
// short excursion is returned as the window's event of its kind or lies in another window.
YearOutcome RunYear(int year, double latitudeDeg, double westLongitudeDeg, bool dayMode)
{
    const double altitude = eventtest::SunRiseAltitude;
    YearOutcome outcome;
    const double first = astro::DateToJulian({year, 1, 1});
    const double last = astro::DateToJulian({year, 12, 31});
    for (double jd = first; jd <= last; ++jd) {
        const eventtest::EventDay day = eventtest::SunDay(jd, latitudeDeg, westLongitudeDeg);
        const double zone = day.context.zoneHours;
        const double start = (dayMode ? -zone : -zone - 12) / 24;
        const double end = start + 1;
        const astro::RiseTransitSetTimes times =
            astro::RiseTransitSet(day.context, dayMode, altitude, day.positions);
        const std::string what = "latitude " + std::to_string(latitudeDeg) + ", JD " +
                                 std::to_string(jd) + ", code " + CodeOf(day, altitude);
        outcome.codes.insert(CodeOf(day, altitude));
        eventtest::ExpectSoundEvents(day, dayMode, altitude, times, what);

        const eventtest::AltitudeCurve curve(day);
        const std::vector<Crossing> crossings =
            eventtest::ScanCrossings(curve, altitude, start - ShortExcursion, end + ShortExcursion);
        for (const int direction : {+1, -1}) {
            const float returned = direction > 0 ? times.rise : times.set;
            const bool isTime = !eventtest::IsMarker(returned);
            if (isTime)
                outcome.events.push_back({jd + curve.Days(returned), direction});
            for (std::size_t i = 0; i < crossings.size(); ++i) {
                const Crossing& c = crossings[i];
                if (c.direction != direction || c.t < start || c.t > end ||
                    IsShortExcursion(crossings, i))
                    continue;
                EXPECT_TRUE(isTime) << what << ": the " << (direction > 0 ? "rise" : "set")
                                    << " at " << 24 * c.t + zone << " h is missing";
            }
        }
        if (crossings.empty() && times.rise == times.set && eventtest::IsMarker(times.rise)) {
            const bool up = curve.Altitude((start + end) / 2) >= altitude;
            EXPECT_EQ(times.rise, static_cast<float>(up ? astro::AlwaysUp : astro::NeverUp))
                << what << ": the marker contradicts the Sun's altitude";
        }
    }
    return outcome;
}

// Neighbouring windows may both return an event that lies on their common edge.
std::vector<Event> SortedWithoutRepeats(std::vector<Event> events)
{
    std::sort(events.begin(), events.end(),
              [](const Event& a, const Event& b) { return a.julianDay < b.julianDay; });
    std::vector<Event> unique;
    for (const Event& e : events)
        if (unique.empty() || e.direction != unique.back().direction ||
            e.julianDay - unique.back().julianDay > 2 * Minute)
            unique.push_back(e);
    return unique;
}

void ExpectAlternation(const std::vector<Event>& events, const std::string& what)
{
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_NE(events[i].direction, events[i - 1].direction)
            << what << ": two " << (events[i].direction > 0 ? "rises" : "sets")
            << " in a row at JD " << events[i - 1].julianDay << " and " << events[i].julianDay;
}

TEST(RiseTransitSet, AYearOfSunrisesAndSunsetsAlternatesAndSkipsNone)
{
    struct Case {
        double latitudeDeg, westLongitudeDeg;
        bool dayMode;
        int minimumRises;                 // days with a sunrise in the year
        std::set<std::string> codesSeen;  // changes of class the year must go through
    };
    const std::vector<Case> cases{
        {60, -25, false, 365, {"NNN"}},
        {60, -25, true, 365, {"NNN"}},
        {66, -25, false, 340, {"NNC", "NCC", "CCC", "CCN", "CNN"}},
        {67, -25, false, 310, {"NNC", "NCC", "CCC", "CCN", "CNN"}},
        {69, -19, false, 260, {"NNC", "CCC", "CNN", "NNA", "AAA", "AAN"}},
        {-69, 70, false, 260, {"NNC", "CCC", "CNN", "NNA", "AAA", "AAN"}},
    };
    for (const Case& c : cases) {
        const std::string what = "latitude " + std::to_string(c.latitudeDeg) +
                                 (c.dayMode ? ", day mode" : ", night mode");
        const YearOutcome outcome = RunYear(2001, c.latitudeDeg, c.westLongitudeDeg, c.dayMode);
        const std::vector<Event> events = SortedWithoutRepeats(outcome.events);
        ExpectAlternation(events, what);
        const auto rises = std::count_if(events.begin(), events.end(),
                                         [](const Event& e) { return e.direction > 0; });
        EXPECT_GE(rises, c.minimumRises) << what;
        for (const std::string& code : c.codesSeen)
            EXPECT_EQ(outcome.codes.count(code), 1u) << what << ": code " << code << " not met";
    }
}

} // namespace
