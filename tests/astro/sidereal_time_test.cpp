/*
 * Checks SiderealTimeAtZeroHours against published values at given Julian days, then walks day by
 * day from EarliestJulian to LatestJulian, checking that each value lies in [0, 2π) and that each
 * day adds a fixed gain of sidereal time.
 */
#include "astro/sidereal_time.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/constants.h"
#include "support/expect_near.h"

namespace {

using astro::DegToRad;
using testsupport::ExpectNear;

// One second of sidereal time in radians.
constexpr double TimeSecond = 15.0 * testsupport::Arcsecond;

TEST(SiderealTime, AtZeroHoursAgreesWithPublishedValues)
{
    struct Case {
        double julianDay;
        double expectedDegrees;
        const char* source;
    };
    const std::vector<Case> cases{
        {2451544.5, 99.967795, "2000-01-01 0h, 6h 39m 52.27s"},
        {2446895.5, 197.693195, "Meeus example 12.a, 1987-04-10 0h, 13h 10m 46.3668s"},
        {2451545.5, 100.953442, "2000-01-02 0h"},
        {2451545.2, 100.953442, "2000-01-01 16:48 UT gives the value of 2000-01-02 0h"},
        {2199999.5, 205.319450, "first day of the accepted range"},
    };
    for (const Case& c : cases) {
        ExpectNear(astro::SiderealTimeAtZeroHours(c.julianDay), c.expectedDegrees * DegToRad,
                   0.01 * TimeSecond, std::string(c.source), TimeSecond, " s");
    }
}

TEST(SiderealTime, AdvancesAboutFourMinutesADayAndStaysInRange)
{
    // 3m 56.555s of sidereal time per day of UT, wrapping once a year.
    constexpr double DailyGain = 236.555 * TimeSecond;
    // The first value is taken one day before the loop's first day, so each step compares two
    // consecutive 0h values.
    double previous = astro::SiderealTimeAtZeroHours(astro::EarliestJulian - 0.5);
    for (double j = astro::EarliestJulian + 0.5; j <= astro::LatestJulian; j += 1.0) {
        const double value = astro::SiderealTimeAtZeroHours(j);
        ASSERT_TRUE(value >= 0.0 && value < astro::TwoPi) << "Julian day " << j << ": " << value;
        // NormRadians folds the yearly wrap into the gain: a step from just below 2π to just above
        // 0 still gives about 236.555 s, which is 0.0172 rad.
        const double gain = astro::NormRadians(value - previous);
        ASSERT_NEAR(gain, DailyGain, 0.01 * TimeSecond) << "Julian day " << j;
        previous = value;
    }
}

} // namespace
