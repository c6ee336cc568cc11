#include "astro/rise_transit_set.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/site.h"
#include "event_test_support.h"
#include "support/expect_near.h"

namespace {

using astro::AlwaysUp;
using astro::DegToRad;
using astro::NeverUp;
using eventtest::EventDay;
using eventtest::SunDay;
using testsupport::ExpectNear;

constexpr double HourMinute = 1.0 / 60.0; // an hour's minute, for tolerances on hours

double Hours(int h, int m, int s = 0) { return h + m / 60.0 + s / 3600.0; }

float Marker(double marker) { return static_cast<float>(marker); }

TEST(RiseTransitSet, VenusAtBostonAsInMeeusExample15a)
{
    // Meeus, Astronomical Algorithms, example 15.a: Venus at Boston (42.3333 N, 71.0833 W),
    // 1988 March 20, h0 = -0.5667 deg; rise 12h25m26s, transit 19h40m30s, set 2h54m40s UT (the
    // set on the evening of March 19 in local time). The same events in Eastern Standard Time
    // (zone -5) come out 5 hours earlier; the evening set then lies before the zone's midnight.
    EventDay venus;
    venus.context = {astro::MakeSiteQuantities(42.3333, 71.0833, -5), 0, 177.74208 * DegToRad};
    venus.positions = {{{40.68021 * DegToRad, 18.04761 * DegToRad},
                        {41.73129 * DegToRad, 18.44092 * DegToRad},
                        {42.78204 * DegToRad, 18.82742 * DegToRad}}};

    struct Case {
        double zoneHours;
        bool dayMode;
        double rise, transit, set; // hours of zone time; NaN: not checked
        const char* what;
    };
    constexpr double Unchecked = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases{
        {0, true, Hours(12, 25, 26), Hours(19, 40, 30), Hours(2, 54, 40),
         "UT, midnight to midnight"},
        {-5, false, Hours(12, 25, 26) - 5, Unchecked, Hours(2, 54, 40) - 5, "EST, noon to noon"},
    };
    for (const Case& c : cases) {
        EventDay day = venus;
        day.context.zoneHours = c.zoneHours;
        const astro::RiseTransitSetTimes times = astro::RiseTransitSet(
            day.context, c.dayMode, eventtest::StarRiseAltitude, day.positions);
        const std::string what = std::string("Venus 1988-03-20, ") + c.what;
        ExpectNear(times.rise, c.rise, 1 * HourMinute, what + ", rise", HourMinute, " min");
        ExpectNear(times.set, c.set, 1 * HourMinute, what + ", set", HourMinute, " min");
        if (!std::isnan(c.transit))
            ExpectNear(times.transit, c.transit, 1 * HourMinute, what + ", transit", HourMinute,
                       " min");
        eventtest::ExpectSoundEvents(day, c.dayMode, eventtest::StarRiseAltitude, times, what);
    }
}

struct SunCase {
    astro::CalendarDate date;
    double latitudeDeg, westLongitudeDeg;
    bool dayMode;
    double rise, set; // hours of the site's zone time
    const char* source;
};

void ExpectSunTimes(const std::vector<SunCase>& cases, double altitude, double tolerance)
{
    for (const SunCase& c : cases) {
        const EventDay day = SunDay(astro::DateToJulian(c.date), c.latitudeDeg, c.westLongitudeDeg);
        const astro::RiseTransitSetTimes times =
            astro::RiseTransitSet(day.context, c.dayMode, altitude, day.positions);
        const std::string what =
            std::string(c.source) + (c.dayMode ? " (day mode)" : " (night mode)");
        ExpectNear(times.rise, c.rise, tolerance, what + ", rise", HourMinute, " min");
        ExpectNear(times.set, c.set, tolerance, what + ", set", HourMinute, " min");
        eventtest::ExpectSoundEvents(day, c.dayMode, altitude, times, what);
    }
}

TEST(RiseTransitSet, SunAgreesWithPublishedTimes)
{
    // Published sunrise and sunset, rounded to the minute, at London (51.5081 N, 0.1278 W, zone 0)
    // and Sydney (33.8688 S, 151.2093 E, zone +10; clock times in summer are one hour later).
    // Night mode returns the evening before as negative hours.
    const std::vector<SunCase> cases{
        {{2000, 6, 21}, 51.5081, 0.1278, true, Hours(3, 43), Hours(20, 21),
         "London 2000-06-21: 04:43 and 21:21 BST"},
        {{2000, 12, 21}, 51.5081, 0.1278, true, Hours(8, 4), Hours(15, 53),
         "London 2000-12-21: 08:04 and 15:53 GMT"},
        {{2000, 3, 20}, 51.5081, 0.1278, true, Hours(6, 3), Hours(18, 14),
         "London 2000-03-20: 06:03 and 18:14 GMT"},
        {{2000, 3, 20}, 51.5081, 0.1278, false, Hours(6, 3), Hours(18, 12) - 24,
         "London 2000-03-20: 06:03, set on the 19th 18:12 GMT"},
        {{2000, 12, 21}, -33.8688, -151.2093, true, Hours(4, 41), Hours(19, 6),
         "Sydney 2000-12-21: 05:41 and 20:06 AEDT"},
        {{2000, 6, 21}, -33.8688, -151.2093, true, Hours(7, 0), Hours(16, 54),
         "Sydney 2000-06-21: 07:00 and 16:54 AEST"},
        {{2000, 6, 21}, -33.8688, -151.2093, false, Hours(7, 0), Hours(16, 54) - 24,
         "Sydney 2000-06-21: 07:00, set on the 20th 16:54 AEST"},
    };
    ExpectSunTimes(cases, eventtest::SunRiseAltitude, 2 * HourMinute);
}

TEST(RiseTransitSet, TwilightAtLondonAtMidsummer)
{
    // Dawn and dusk at London on 2000-06-21 (dusk of the 20th in night mode), from the Sun of
    // Meeus' low-accuracy formulas (ch. 25) scanned independently, to the minute.
    const std::vector<SunCase> civil{
        {{2000, 6, 21}, 51.5081, 0.1278, true, Hours(2, 55), Hours(21, 9), "London civil, -6 deg"},
        {{2000, 6, 21}, 51.5081, 0.1278, false, Hours(2, 55), Hours(21, 9) - 24,
         "London civil, -6 deg"},
    };
    const std::vector<SunCase> nautical{
        {{2000, 6, 21}, 51.5081, 0.1278, true, Hours(1, 41), Hours(22, 24),
         "London nautical, -12 deg"},
        {{2000, 6, 21}, 51.5081, 0.1278, false, Hours(1, 41), Hours(22, 24) - 24,
         "London nautical, -12 deg"},
    };
    ExpectSunTimes(civil, -6 * DegToRad, 1.5 * HourMinute);
    ExpectSunTimes(nautical, -12 * DegToRad, 1.5 * HourMinute);
}

TEST(RiseTransitSet, AstronomicalTwilightNeverEndsAtLondonInMidsummer)
{
    // At 51.5 N the Sun stays above -18 deg while its declination exceeds 20.5 deg (late May to
    // late July): no dawn, no dusk, and the transit, when the window holds one, is the meridian.
    const double first = astro::DateToJulian({2000, 6, 1});
    for (double jd = first; jd < first + 40; ++jd) {
        const EventDay day = SunDay(jd, 51.5081, 0.1278);
        for (const bool dayMode : {true, false}) {
            const astro::RiseTransitSetTimes times =
                astro::RiseTransitSet(day.context, dayMode, -18 * DegToRad, day.positions);
            const std::string what = "JD " + std::to_string(jd) + (dayMode ? " day" : " night");
            EXPECT_EQ(times.rise, Marker(AlwaysUp)) << what;
            EXPECT_EQ(times.set, Marker(AlwaysUp)) << what;
            eventtest::ExpectSoundEvents(day, dayMode, -18 * DegToRad, times, what);
            if (dayMode) {
                EXPECT_NE(times.transit, Marker(NeverUp)) << what << ": noon lies in the window";
            }
        }
    }
}

TEST(RiseTransitSet, PolarDayAndPolarNight)
{
    struct Case {
        astro::CalendarDate date;
        double latitudeDeg;
        double riseAndSet;
        bool transitExpected;
    };
    const std::vector<Case> cases{
        {{2000, 6, 21}, 70, AlwaysUp, true},   {{2000, 12, 21}, 70, NeverUp, false},
        {{2000, 12, 21}, -70, AlwaysUp, true}, {{2000, 6, 21}, -70, NeverUp, false},
        {{2001, 1, 1}, 70, NeverUp, false},    {{2000, 7, 1}, 70, AlwaysUp, true},
    };
    for (const Case& c : cases) {
        const EventDay day = SunDay(astro::DateToJulian(c.date), c.latitudeDeg, -20);
        const double altitude = eventtest::SunRiseAltitude;
        const astro::RiseTransitSetTimes times =
            astro::RiseTransitSet(day.context, true, altitude, day.positions);
        const std::string what = std::to_string(c.date.year) + "-" + std::to_string(c.date.month) +
                                 "-" + std::to_string(c.date.day) + " at " +
                                 std::to_string(c.latitudeDeg) + " deg";
        EXPECT_EQ(times.rise, Marker(c.riseAndSet)) << what;
        EXPECT_EQ(times.set, Marker(c.riseAndSet)) << what;
        EXPECT_EQ(times.transit != Marker(NeverUp), c.transitExpected) << what;
        eventtest::ExpectSoundEvents(day, true, altitude, times, what);
    }
}

TEST(RiseTransitSet, DayWindowWestOfGreenwichIsClassifiedAtItsEnd)
{
    // Zone -5, day mode: the window ends at 1.2083 days. The body is circumpolar at 0h UT of all
    // three days but its declination, falling 3 deg a day, passes the limit (30 deg at 60 N,
    // altitude 0) at 1.067 days; its lower culmination at 1.15 days then dips below the horizon.
    // Classified by the window's end the dip is found; by the day after alone it would be lost.
    EventDay day;
    const double westLongitude = 75 * DegToRad;
    const double lowerCulmination = 1.15;
    day.context = {astro::MakeSiteQuantities(60, 75, -5), -5,
                   astro::Pi + westLongitude - astro::SiderealRate * lowerCulmination};
    day.positions = {{{0, 36.2 * DegToRad}, {0, 33.2 * DegToRad}, {0, 30.2 * DegToRad}}};

    const astro::RiseTransitSetTimes dayLine =
        astro::RiseTransitSet(day.context, true, 0, day.positions);
    eventtest::ExpectSoundEvents(day, true, 0, dayLine, "day mode");
    ExpectNear(dayLine.set, 24 * 1.13 - 5, 0.3, "set in the dip");
    ExpectNear(dayLine.rise, 24 * 1.17 - 5, 0.3, "rise after the dip");

    // The night window ends at 0.708 days, before the change: circumpolar throughout.
    const astro::RiseTransitSetTimes nightLine =
        astro::RiseTransitSet(day.context, false, 0, day.positions);
    EXPECT_EQ(nightLine.rise, Marker(AlwaysUp));
    EXPECT_EQ(nightLine.set, Marker(AlwaysUp));
}

TEST(RiseTransitSet, CircumpolarTransitLateInTheDayWindowIsFound)
{
    // A site 7.4 deg east of Greenwich keeps zone 0, so its meridian passages fall earlier than
    // the zone's. With the sidereal time at 0h near 2 pi and the right ascension 0, the only
    // passage of the day falls at 23:45, reached from the day after's position two days on.
    EventDay day;
    day.context = {astro::MakeSiteQuantities(60, -7.4, 0), 0, 6.2};
    day.positions = {{{0, 80 * DegToRad}, {0, 80 * DegToRad}, {0, 80 * DegToRad}}};
    const double expected =
        24 * (2 * astro::TwoPi - 6.2 + day.context.site.longitude) / astro::SiderealRate;

    const astro::RiseTransitSetTimes times =
        astro::RiseTransitSet(day.context, true, eventtest::StarRiseAltitude, day.positions);
    EXPECT_EQ(times.rise, Marker(AlwaysUp));
    EXPECT_EQ(times.set, Marker(AlwaysUp));
    ExpectNear(times.transit, expected, 1.5 * HourMinute, "transit", HourMinute, " min");
}

TEST(RiseTransitSet, MissingPositionsGiveMarkersNotNaN)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    EventDay day = SunDay(astro::DateToJulian({2000, 3, 20}), 51.5, 0);
    day.positions[1] = {NaN, NaN};
    for (const bool dayMode : {true, false}) {
        const astro::RiseTransitSetTimes times =
            astro::RiseTransitSet(day.context, dayMode, eventtest::SunRiseAltitude, day.positions);
        EXPECT_EQ(times.rise, Marker(NeverUp));
        EXPECT_EQ(times.transit, Marker(NeverUp));
        EXPECT_EQ(times.set, Marker(NeverUp));
    }
}

} // namespace
