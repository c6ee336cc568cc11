/*
 * Checks three-point interpolation against a worked value and the parabola y = n², between and
 * beyond the points. It also checks that the angle variant unwinds a 2π jump at any one of the
 * three values before interpolating, leaving the result unreduced.
 */
#include "astro/interpolation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "support/expect_near.h"

namespace {

using astro::TwoPi;
using testsupport::ExpectNear;

// n counts from the middle value: y1 sits at n = -1, y2 at 0 and y3 at 1. So n = -1 returns y1, as
// the last case shows.
struct Case {
    double y1, y2, y3, n, expected;
    const char* source;
};

TEST(Interpolate3, AgreesWithTheWorkedExampleAndExtrapolates)
{
    const std::vector<Case> cases{
        {0.884226, 0.877366, 0.870531, 0.18125, 0.876125, "Meeus example 3.a, Mars distance"},
        {1.0, 0.0, 1.0, 0.5, 0.25, "y = n^2 between the points"},
        {1.0, 0.0, 1.0, 2.0, 4.0, "y = n^2 extrapolated past the last point"},
        {1.0, 0.0, 1.0, -1.5, 2.25, "y = n^2 extrapolated before the first point"},
        {5.0, 7.0, 9.0, -1.0, 5.0, "first point itself"},
    };
    for (const Case& c : cases) {
        ExpectNear(astro::Interpolate3(c.y1, c.y2, c.y3, c.n), c.expected, 5e-7, c.source);
    }
}

TEST(Interpolate3Angle, UnwindsJumpsThroughTwoPi)
{
    // For the first case, 6.2 becomes -0.0832. The parabola through -0.0832, 0.05 and 0.2 at n =
    // 0.5 is 0.05 + 0.25 × (0.2832 + 0.0084) = 0.1229.
    const std::vector<Case> cases{
        {6.2, 0.05, 0.2, 0.5, 0.122898, "first value taken as 6.2 - 2 Pi"},
        {0.1, 6.25, 6.2, 0.0, 6.25, "first value taken as 0.1 + 2 Pi"},
        {0.1, 6.2, 0.3, 0.0, 6.2 - TwoPi, "middle value taken as 6.2 - 2 Pi"},
        {6.2, 0.1, 6.25, 0.0, 0.1 + TwoPi, "middle value taken as 0.1 + 2 Pi"},
        {6.0, 6.2, 0.1, 1.0, 0.1 + TwoPi, "last value taken as 0.1 + 2 Pi"},
        {0.3, 0.1, 6.2, 1.0, 6.2 - TwoPi, "last value taken as 6.2 - 2 Pi"},
        {1.0, 1.2, 1.4, 0.5, 1.3, "no jump: as Interpolate3"},
    };
    for (const Case& c : cases) {
        ExpectNear(astro::Interpolate3Angle(c.y1, c.y2, c.y3, c.n), c.expected, 1e-6, c.source);
    }
}

} // namespace
