/*
 * Checks where VisibilityClass draws its limits. A declination exactly at the circumpolar limit,
 * or exactly at the never-rising limit, is classified on that side, and 1e-9 rad inside it gives
 * RisesAndSets. The same holds when mirrored to the south, for a site near the equator and for a
 * site at the pole.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "astro/rise_transit_set.h"

namespace {

using astro::DegToRad;
using astro::Pi;

TEST(VisibilityClass, LimitsBelongToTheCircumpolarAndNeverRisingSides)
{
    struct Case {
        double declination, latitude, altitude;
        char expected;
        const char* what;
    };
    const double north = 60 * DegToRad;
    const double twilight = -18 * DegToRad;
    const double circumpolar = Pi / 2 - (north - twilight); // 48 deg
    // The upper culmination is at altitude 90° − latitude + declination. At 60° N this is 30° +
    // declination, which is no higher than −18° once the declination is −48° or less.
    const double neverRises = -(Pi / 2 - (north + twilight)); // -48 deg
    const std::vector<Case> cases{
        {circumpolar, north, twilight, astro::Circumpolar, "north, at the circumpolar limit"},
        {circumpolar - 1e-9, north, twilight, astro::RisesAndSets, "north, just inside it"},
        {neverRises, north, twilight, astro::NeverRises, "north, at the never-rising limit"},
        {neverRises + 1e-9, north, twilight, astro::RisesAndSets, "north, just inside it"},
        {-circumpolar, -north, twilight, astro::Circumpolar, "south, mirrored"},
        {-neverRises, -north, twilight, astro::NeverRises, "south, mirrored"},
        {0, -north, twilight, astro::RisesAndSets, "south, equator"},
        {Pi / 2, 1e-6, 0, astro::Circumpolar, "equator site, north pole of the sky"},
        {-Pi / 2, 1e-6, 0, astro::NeverRises, "equator site, south pole of the sky"},
        {0.3, Pi / 2, 0.2, astro::Circumpolar, "north pole, above the altitude"},
        {0.1, Pi / 2, 0.2, astro::NeverRises, "north pole, below the altitude"},
        {23.44 * DegToRad, 67 * DegToRad, -0.014544, astro::Circumpolar, "midnight sun at 67 N"},
        {23.44 * DegToRad, 66 * DegToRad, -0.014544, astro::Circumpolar, "midnight sun at 66 N"},
        {22 * DegToRad, 66 * DegToRad, -0.014544, astro::RisesAndSets, "no midnight sun yet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(astro::VisibilityClass(c.declination, c.latitude, c.altitude), c.expected)
            << c.what;
}

} // namespace
