#include "astro/moon_position.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "astro/moon_series.h"
#include "support/expect_near.h"

namespace {

using astro::DegToRad;
using testsupport::Arcsecond;
using testsupport::ExpectNear;

constexpr double Example47aDay = 2448724.5; // 1992 April 12, 0h TD

TEST(MoonSeries, HoldsTheFullPublishedTablesInOrder)
{
    const auto& longitude = astro::MoonSeries.longitudeDistance;
    const auto& latitude = astro::MoonSeries.latitude;
    ASSERT_EQ(longitude.size(), 60u);
    ASSERT_EQ(latitude.size(), 60u);

    // First and last rows as printed in Meeus, Tables 47.A and 47.B.
    EXPECT_EQ(longitude.front().longitude, 6288774);
    EXPECT_EQ(longitude.front().distance, -20905355);
    EXPECT_EQ(longitude[3].multiples.mPrime, 2);
    EXPECT_EQ(longitude.back().multiples.d, 2);
    EXPECT_EQ(longitude.back().multiples.mPrime, -1);
    EXPECT_EQ(longitude.back().multiples.f, -2);
    EXPECT_EQ(longitude.back().longitude, 0);
    EXPECT_EQ(longitude.back().distance, 8752);
    EXPECT_EQ(latitude.front().latitude, 5128122);
    EXPECT_EQ(latitude.back().multiples.m, -2);
    EXPECT_EQ(latitude.back().multiples.f, 1);
    EXPECT_EQ(latitude.back().latitude, 107);
}

// Meeus example 47.a publishes the sums over all 120 terms (sum-l = -1127527, sum-b = -3229126 in
// 1e-6 degree, sum-r = -16590875 m), so a mistyped row shows in the last digits. The longitude
// may differ by 0.018": Meeus prints L' = 134.290182 where its own formula gives 134.2901863.
TEST(MoonPosition, ReproducesMeeusExample47a)
{
    const astro::MoonPositionResult moon = astro::MoonPosition(Example47aDay);
    struct Case {
        double value;
        double expected;
        double tolerance;
        double unit;
        const char* unitName;
        const char* what;
    };
    const std::vector<Case> cases{
        {moon.longitude, 133.162655 * DegToRad, 0.02 * Arcsecond, Arcsecond, "\"",
         "longitude, Meeus 47.a (geometric, mean equinox of date)"},
        {moon.latitude, -3.229126 * DegToRad, 0.01 * Arcsecond, Arcsecond, "\"",
         "latitude, Meeus 47.a"},
        {moon.distanceKm, 368409.685, 0.002, 1.0, " km",
         "distance, 385000.56 km + sum-r, Meeus 47.a"},
        // Meeus's right ascension and declination are apparent: they include the nutation in
        // longitude (+16.6") and in obliquity (+1.2"), which this mean position leaves out. Here
        // they move the right ascension by 16.6" and the declination by 3.8".
        {moon.rightAscension, 134.688470 * DegToRad, 17.0 * Arcsecond, Arcsecond, "\"",
         "right ascension, Meeus 47.a (apparent)"},
        {moon.declination, 13.768368 * DegToRad, 4.0 * Arcsecond, Arcsecond, "\"",
         "declination, Meeus 47.a (apparent)"},
    };
    for (const Case& c : cases) {
        ExpectNear(c.value, c.expected, c.tolerance, c.what, c.unit, c.unitName);
    }
}

// Guards against terms that grow without bound or a sign slip in the whole series: two centuries
// of positions, every third day, stay inside the Moon's known extremes.
TEST(MoonPosition, StaysWithinTheMoonsKnownLimitsFrom1900To2100)
{
    constexpr double Start = 2415020.5; // 1900 January 1
    constexpr double End = 2488069.5;   // 2100 January 1
    // Extreme perigee about 356375 km, extreme apogee about 406720 km; declination up to about
    // 28.7 degrees at a major standstill; latitude up to about 5.3 degrees.
    for (double j = Start; j <= End; j += 3.0) {
        const astro::MoonPositionResult moon = astro::MoonPosition(j);
        ASSERT_TRUE(moon.distanceKm > 356300.0 && moon.distanceKm < 406800.0)
            << "Julian day " << j << ": distance " << moon.distanceKm;
        ASSERT_LT(std::fabs(moon.declination), 28.8 * DegToRad) << "Julian day " << j;
        ASSERT_LT(std::fabs(moon.latitude), 5.35 * DegToRad) << "Julian day " << j;
        ASSERT_TRUE(moon.rightAscension >= 0.0 && moon.rightAscension < astro::TwoPi)
            << "Julian day " << j;
        ASSERT_TRUE(moon.longitude >= 0.0 && moon.longitude < astro::TwoPi) << "Julian day " << j;
    }
}

TEST(MoonDisc, ParallaxSemiDiameterAndRisingAltitude)
{
    constexpr double StarRiseAltitude = -0.009891;
    struct Case {
        double value;
        double expected;
        double tolerance;
        const char* what;
    };
    const std::vector<Case> cases{
        {astro::MoonHorizontalParallax(368409.7), 0.991990 * DegToRad, 0.01 * Arcsecond,
         "parallax at 368409.7 km, Meeus 47.a: 0.991990 degree"},
        {astro::MoonSemiDiameter(368409.7), 358473400.0 / 368409.7 * Arcsecond, 0.1 * Arcsecond,
         "semi-diameter at 368409.7 km, Meeus 55: 358473400\" / distance"},
        {astro::MoonRisingAltitude(385000.56, StarRiseAltitude), 0.125 * DegToRad, 0.002 * DegToRad,
         "rising altitude at the mean distance, Meeus 15: +0.125 degree"},
        {astro::MoonHorizontalParallax(0.0), astro::Pi / 2.0, 0.0,
         "parallax of an empty record (distance 0) is finite"},
    };
    for (const Case& c : cases) {
        ExpectNear(c.value, c.expected, c.tolerance, c.what, Arcsecond, "\"");
    }
}

} // namespace
