/*
 * Checks that MakeSiteQuantities converts degrees to radians, keeps the sign of the longitude,
 * passes hoursFromUt through unchanged and turns an exact zero latitude into 1e-6.
 */
#include "astro/site.h"

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "support/expect_near.h"

namespace {

using astro::DegToRad;
using testsupport::ExpectNear;

TEST(SiteQuantities, ConvertDegreesAndAvoidTheExactEquator)
{
    const astro::SiteQuantities equator = astro::MakeSiteQuantities(0.0, 0.0, 0.0);
    EXPECT_EQ(equator.latitude, 1e-6);
    EXPECT_EQ(equator.longitude, 0.0);

    const astro::SiteQuantities sydney = astro::MakeSiteQuantities(-33.87, -151.21, 10.0);
    ExpectNear(sydney.latitude, -33.87 * DegToRad, 1e-15, "southern latitude");
    ExpectNear(sydney.longitude, -151.21 * DegToRad, 1e-15, "east longitude is negative");
    EXPECT_EQ(sydney.hoursFromUt, 10.0);
}

} // namespace
