#include "astro/moon_phases.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/earth_sun.h"
#include "astro/moon_position.h"
#include "support/expect_near.h"

namespace {

using astro::LunarPhase;
using testsupport::Arcsecond;
using testsupport::ExpectNear;
using testsupport::SecondOfDay;

constexpr double Minute = 60.0 * SecondOfDay;
constexpr double DeltaT2000 = 63.8 * SecondOfDay; // TD - UT at 2000.0

// 1900 January to 2100 January, in lunations from 2000 January 6.
constexpr int FirstLunation = -1238;
constexpr int LastLunation = 1236;

TEST(PhaseJulian, AgreesWithPublishedInstants)
{
    struct Case {
        int lunation;
        LunarPhase phase;
        double expected; // Julian day, dynamical time
        double tolerance;
        const char* source;
    };
    // Meeus prints his examples to 1e-5 day (0.9 s). The almanac instants are UT to the minute;
    // the formula gives dynamical time.
    const std::vector<Case> cases{
        {-283, LunarPhase::NewMoon, 2443192.65118, 2.0 * SecondOfDay,
         "Meeus example 49.a, new moon 1977 Feb 18 3h 37m 42s TD"},
        {544, LunarPhase::LastQuarter, 2467636.49186, 2.0 * SecondOfDay,
         "Meeus example 49.b, last quarter 2044 Jan 21 23h 48m 17s TD"},
        {0, LunarPhase::NewMoon, 2451550.25972 + DeltaT2000, Minute,
         "almanac: new moon 2000 Jan 6 18:14 UT"},
        {0, LunarPhase::FirstQuarter, 2451558.06528 + DeltaT2000, Minute,
         "almanac: first quarter 2000 Jan 14 13:34 UT"},
        {0, LunarPhase::FullMoon, 2451564.69444 + DeltaT2000, Minute,
         "almanac: full moon 2000 Jan 21 04:40 UT"},
        {0, LunarPhase::LastQuarter, 2451571.83125 + DeltaT2000, Minute,
         "almanac: last quarter 2000 Jan 28 07:57 UT"},
    };
    for (const Case& c : cases) {
        ExpectNear(astro::PhaseJulian(c.lunation, c.phase), c.expected, c.tolerance, c.source,
                   SecondOfDay, " s");
    }
}

// The phases of two centuries follow one another in order, none skipped or doubled, and the
// lunation count of a date finds the lunation whose new moon it is.
TEST(PhaseJulian, PhasesAlternateAndLunationsCountThem)
{
    // Observed extremes 1900-2100: quarter to quarter 6.6 to 8.2 days, new moon to new moon
    // 29.27 to 29.83 days.
    double previous = astro::PhaseJulian(FirstLunation - 1, LunarPhase::LastQuarter);
    for (int lunation = FirstLunation; lunation <= LastLunation; ++lunation) {
        const double newMoon = astro::PhaseJulian(lunation, LunarPhase::NewMoon);
        const double nextNewMoon = astro::PhaseJulian(lunation + 1, LunarPhase::NewMoon);
        EXPECT_EQ(astro::LunationOf(newMoon), lunation) << "new moon " << newMoon;
        const double length = nextNewMoon - newMoon;
        ASSERT_TRUE(length > 29.25 && length < 29.85) << "lunation " << lunation << ": " << length;
        for (int phase = 0; phase < 4; ++phase) {
            const double instant = astro::PhaseJulian(lunation, static_cast<LunarPhase>(phase));
            const double gap = instant - previous;
            ASSERT_TRUE(gap > 6.4 && gap < 8.4) << "lunation " << lunation << " phase " << phase
                                                << ": " << gap << " days after " << previous;
            previous = instant;
        }
    }
}

// At a principal phase the Moon's longitude leads the Sun's apparent longitude by 0, 90, 180 or 270
// degrees. The Sun's geometric longitude is referred to J2000.0: general precession brings it to
// the equinox of date (Lieske's p), and aberration (-20.5") makes it apparent. Expected agreement:
// the phase series' 20 s (10" of the Moon's motion relative to the Sun) and the truncated lunar
// series' 10".
TEST(PhaseJulian, InstantsAgreeWithTheMoonAndSunPositions)
{
    constexpr double Aberration = -20.5 * Arcsecond;
    for (int lunation = FirstLunation; lunation <= LastLunation; lunation += 7) {
        for (int phase = 0; phase < 4; ++phase) {
            const double j = astro::PhaseJulian(lunation, static_cast<LunarPhase>(phase));
            const double t = (j - astro::J2000) / 36525.0;
            const double precession = (5029.0966 * t + 1.11113 * t * t) * Arcsecond;
            const double sunApparent = astro::SunPosition(j).longitude + precession + Aberration;
            const double lead = astro::NormSignedRadians(astro::MoonPosition(j).longitude -
                                                         sunApparent - phase * astro::Pi / 2.0);
            ExpectNear(lead, 0.0, 25.0 * Arcsecond,
                       "lunation " + std::to_string(lunation) + " phase " + std::to_string(phase),
                       Arcsecond, "\"");
        }
    }
}

TEST(MoonAge, CountsDaysFromTheLatestNewMoon)
{
    const double newMoon = astro::PhaseJulian(0, LunarPhase::NewMoon);
    const double nextNewMoon = astro::PhaseJulian(1, LunarPhase::NewMoon);
    constexpr double Brisbane = 10.0 / 24.0; // hours from UT over 24
    constexpr double BrisbaneSummer = 11.0 / 24.0;
    struct Case {
        double localDay;
        double offset;
        double expected;
        const char* what;
    };
    const std::vector<Case> cases{
        {newMoon, 0.0, 0.0, "at the new moon"},
        {newMoon + 1.0, 0.0, 1.0, "one day after"},
        {newMoon - 1e-6, 0.0, newMoon - 1e-6 - astro::PhaseJulian(-1, LunarPhase::NewMoon),
         "just before: the age of the lunation before"},
        {nextNewMoon - 0.01, 0.0, nextNewMoon - 0.01 - newMoon, "just before the next new moon"},
        {newMoon + 1.0 + Brisbane, Brisbane, 1.0, "local clock 10 hours ahead of UT"},
        {newMoon + 0.2 + BrisbaneSummer, BrisbaneSummer, 0.2, "local summer time"},
        {2443192.65118 + 3.5, 0.0, 3.5, "1977 Feb 21, 3.5 days after Meeus 49.a"},
    };
    for (const Case& c : cases) {
        ExpectNear(astro::MoonAge(c.localDay, c.offset), c.expected, SecondOfDay, c.what,
                   SecondOfDay, " s");
    }
}

// Day after day the age grows by one day and drops back only when a new moon has passed, never
// reaching 29.9 days.
TEST(MoonAge, RestartsAtEachNewMoonAndNeverExceedsALunation)
{
    constexpr double Start = 2451544.5; // 2000 January 1
    constexpr double End = 2458849.5;   // 2020 January 1
    int lunation = -1;                  // its new moon, 1999 December 7, is the latest before Start
    double previousAge = astro::MoonAge(Start - 1.0, 0.0);
    for (double j = Start; j <= End; j += 1.0) {
        const double age = astro::MoonAge(j, 0.0);
        ASSERT_TRUE(age >= 0.0 && age < 29.9) << "Julian day " << j << ": age " << age;
        const bool newMoonPassed = astro::PhaseJulian(lunation + 1, LunarPhase::NewMoon) <= j;
        if (newMoonPassed) {
            ++lunation;
            ASSERT_LT(age, 1.0) << "Julian day " << j;
        } else {
            ASSERT_NEAR(age, previousAge + 1.0, 1e-9) << "Julian day " << j;
        }
        previousAge = age;
    }
}

} // namespace
