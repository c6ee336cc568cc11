#include "astro/moon_illumination.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/daily_ephemeris.h"
#include "astro/earth_sun.h"
#include "astro/moon_phases.h"
#include "astro/moon_position.h"
#include "support/expect_near.h"

namespace {

using astro::DegToRad;
using astro::LunarPhase;
using astro::Pi;
using testsupport::ExpectNear;

// Meeus example 48.a, 1992 April 12 0h TD. Meeus's k = 0.6786 takes the Sun's finite distance
// into account (phase angle 69.0756 degrees); the elongation alone, psi = 110.7929 degrees, gives
// (1 - cos psi)/2 = 0.67750.
TEST(MoonIllumination, ReproducesMeeusExample48a)
{
    const astro::EquatorialPosition moon{134.6885 * DegToRad, 13.7684 * DegToRad};
    const astro::EquatorialPosition sun{20.6579 * DegToRad, 8.6964 * DegToRad};
    const astro::MoonIlluminationResult result = astro::IlluminationOf(moon, sun);
    ExpectNear(result.illuminatedFraction, 0.67750, 0.0001, "illuminated fraction, Meeus 48.a");
    ExpectNear(result.brightLimbAngle, 285.0 * DegToRad, 0.05 * DegToRad,
               "bright limb angle, Meeus 48.a: 285.0 degrees", DegToRad, " deg");
}

// The Sun and the Moon of one day as the daily run stores them: 0h UT, both of the equinox of date.
astro::DailyEphemeris RecordOf(double julianDay)
{
    const astro::SunPositionResult sun = astro::SunPosition(julianDay);
    const astro::EquatorialPosition sunOfDate =
        astro::Precess(astro::J2000, julianDay, sun.rightAscension, sun.declination);
    const astro::MoonPositionResult moon = astro::MoonPosition(julianDay);
    astro::DailyEphemeris record;
    record.julianDay = julianDay;
    record.sunRa = sunOfDate.rightAscension;
    record.sunDec = sunOfDate.declination;
    record.moonRa = moon.rightAscension;
    record.moonDec = moon.declination;
    record.moonDistance = moon.distanceKm;
    return record;
}

// Interpolated from three daily positions at the instant of each principal phase, 2000 to 2030:
// new moon dark (at most (1 - cos 5.3 deg)/2 = 0.0022 with the Moon off the ecliptic), full moon
// lit, quarters half lit (the Moon's latitude does not change a 90-degree elongation), and the
// bright limb towards the west (about 270 degrees) when waxing, the east when waning.
TEST(MoonIllumination, MatchesThePhaseAtEachPrincipalPhase)
{
    for (int lunation = 0; lunation <= 371; ++lunation) {
        for (int phase = 0; phase < 4; ++phase) {
            const double instant = astro::PhaseJulian(lunation, static_cast<LunarPhase>(phase));
            const double day = std::floor(instant - 0.5) + 0.5;
            const std::vector<astro::DailyEphemeris> table{RecordOf(day - 1.0), RecordOf(day),
                                                           RecordOf(day + 1.0)};
            const astro::MoonIlluminationResult result =
                astro::MoonIllumination(table, 1, instant - day);
            const std::string what =
                "lunation " + std::to_string(lunation) + " phase " + std::to_string(phase);
            const double k = result.illuminatedFraction;
            const double chi = result.brightLimbAngle;
            switch (static_cast<LunarPhase>(phase)) {
            case LunarPhase::NewMoon:
                ExpectNear(k, 0.0, 0.0025, what);
                break;
            case LunarPhase::FullMoon:
                ExpectNear(k, 1.0, 0.0025, what);
                break;
            case LunarPhase::FirstQuarter:
                ExpectNear(k, 0.5, 0.001, what);
                ExpectNear(chi, 1.5 * Pi, 0.25 * Pi, what + " bright limb", DegToRad, " deg");
                break;
            case LunarPhase::LastQuarter:
                ExpectNear(k, 0.5, 0.001, what);
                ExpectNear(chi, 0.5 * Pi, 0.25 * Pi, what + " bright limb", DegToRad, " deg");
                break;
            }
        }
    }
}

// A record at either end of the table is read with its inner neighbours, the day fraction
// shifted to the same instant; a table too short to interpolate gives a new moon, never a read
// outside it.
TEST(MoonIllumination, TableEndsStayInsideTheTable)
{
    std::vector<astro::DailyEphemeris> table;
    for (int i = 0; i < 5; ++i) {
        table.push_back(RecordOf(2451549.5 + i));
    }
    struct Case {
        int c;
        double n;
        int innerC;
        double innerN;
        const char* what;
    };
    const std::vector<Case> cases{
        {0, -0.3, 1, -1.3, "first record"},
        {4, 0.25, 3, 1.25, "last record"},
        {9, 0.0, 3, 6.0, "beyond the last record"},
    };
    for (const Case& c : cases) {
        const astro::MoonIlluminationResult got = astro::MoonIllumination(table, c.c, c.n);
        const astro::MoonIlluminationResult inner =
            astro::MoonIllumination(table, c.innerC, c.innerN);
        EXPECT_EQ(got.illuminatedFraction, inner.illuminatedFraction) << c.what;
        EXPECT_EQ(got.brightLimbAngle, inner.brightLimbAngle) << c.what;
    }
    const std::vector<astro::DailyEphemeris> twoDays(table.begin(), table.begin() + 2);
    EXPECT_EQ(astro::MoonIllumination(twoDays, 0, 0.0).illuminatedFraction, 0.0);
}

// Both bodies in one direction: a new moon, the fraction exactly 0 (not a rounding below it).
TEST(MoonIllumination, CoincidentPositionsGiveANewMoon)
{
    const astro::EquatorialPosition same{1.0, 0.3};
    const astro::MoonIlluminationResult result = astro::IlluminationOf(same, same);
    EXPECT_EQ(result.illuminatedFraction, 0.0);
    EXPECT_TRUE(result.brightLimbAngle >= 0.0 && result.brightLimbAngle < astro::TwoPi);
}

} // namespace
