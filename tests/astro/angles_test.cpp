/*
 * Tests the angle helpers with tables of cases: the four range reductions for exact values, for
 * inputs at the edges of the doubles and for inputs that are not finite; ArcSin and ArcCos just
 * past plus or minus one; AngleOfVector in every quadrant; and RectangularToSpherical at the
 * poles. Two of these tests share the reductions and their ranges from one list.
 */
#include "astro/angles.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "support/expect_near.h"

namespace {

using astro::Pi;
using astro::TwoPi;
using testsupport::ExpectNear;

// One reduction together with its range; signedRange chooses between the half-open (-Pi, Pi] and
// [lowest, highest).
struct Reduction {
    const char* name;
    double (*function)(double);
    double lowest;  // inclusive unless the range is (-Pi, Pi]
    double highest; // exclusive unless the range is (-Pi, Pi]
    bool signedRange;
};

// Shared by the test that checks finite inputs and the test that checks non-finite ones.
const std::vector<Reduction> Reductions{
    {"NormDegrees", astro::NormDegrees, 0.0, 360.0, false},
    {"NormRadians", astro::NormRadians, 0.0, TwoPi, false},
    {"DegreesToReducedRadians", astro::DegreesToReducedRadians, 0.0, TwoPi, false},
    {"NormSignedRadians", astro::NormSignedRadians, -Pi, Pi, true},
};

struct ReductionCase {
    double (*function)(double);
    double input;
    double expected;
    const char* source;
};

TEST(AngleReductions, ReduceIntoTheirRanges)
{
    // 1000000.5 holds 2777 turns of 360, which make 999720, leaving 280.5. -Pi gives Pi because
    // the signed range includes Pi but not -Pi.
    const std::vector<ReductionCase> cases{
        {astro::NormDegrees, 360.0, 0.0, "full turn gives 0"},
        {astro::NormDegrees, -10.0, 350.0, "negative angle"},
        {astro::NormDegrees, 725.0, 5.0, "two turns"},
        {astro::NormDegrees, 1000000.5, 280.5, "2777 turns"},
        {astro::NormDegrees, -0.0, 0.0, "negative zero"},
        {astro::NormRadians, TwoPi, 0.0, "full turn gives 0"},
        {astro::NormRadians, -0.1, TwoPi - 0.1, "negative angle"},
        {astro::NormRadians, 7.0, 7.0 - TwoPi, "past a turn"},
        {astro::DegreesToReducedRadians, -90.0, 1.5 * Pi, "negative angle, in radians"},
        {astro::DegreesToReducedRadians, 725.0, 5.0 * Pi / 180.0, "two turns, in radians"},
        {astro::NormSignedRadians, Pi, Pi, "Pi stays Pi"},
        {astro::NormSignedRadians, -Pi, Pi, "-Pi becomes Pi"},
        {astro::NormSignedRadians, 1.5 * Pi, -0.5 * Pi, "3 Pi/2"},
        {astro::NormSignedRadians, -1.5 * Pi, 0.5 * Pi, "-3 Pi/2"},
        {astro::NormSignedRadians, 5.0 * TwoPi + 0.25, 0.25, "five turns"},
    };
    for (const ReductionCase& c : cases) {
        ExpectNear(c.function(c.input), c.expected, 1e-12, std::string(c.source) + ", input " +
                                                               std::to_string(c.input));
    }
}

TEST(AngleReductions, EveryFiniteInputLandsInRange)
{
    // Tiny negatives would round to exactly one turn if the reduction added a full turn blindly;
    // huge values have no meaningful remainder left but must still land in range.
    const std::vector<double> inputs{-1e-300,
                                     -std::numeric_limits<double>::denorm_min(),
                                     -1e-17,
                                     -1e-14,
                                     -std::numeric_limits<double>::epsilon(),
                                     std::nextafter(360.0, 0.0),
                                     std::nextafter(TwoPi, 0.0),
                                     std::nextafter(TwoPi, 10.0),
                                     std::nextafter(Pi, 10.0),
                                     std::nextafter(-Pi, 0.0),
                                     1e17 + 3.0,
                                     -1e17,
                                     1e300,
                                     -1e300,
                                     std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::lowest()};
    // Every reduction meets every input; the interval tested depends on signedRange, so the signed
    // reduction may return Pi but never -Pi.
    for (const Reduction& reduction : Reductions) {
        for (double input : inputs) {
            const double result = reduction.function(input);
            const bool inRange = reduction.signedRange
                                     ? result > reduction.lowest && result <= reduction.highest
                                     : result >= reduction.lowest && result < reduction.highest;
            EXPECT_TRUE(inRange) << reduction.name << "(" << input << ") = " << result;
        }
    }
}

TEST(AngleReductions, NonFiniteInputGivesZeroInsteadOfLooping)
{
    // Infinities and NaN have no remainder, and every reduction must return 0 for them.
    const double nonFinite[] = {std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    for (const Reduction& reduction : Reductions) {
        for (double input : nonFinite) {
            EXPECT_EQ(reduction.function(input), 0.0) << reduction.name << "(" << input << ")";
        }
    }
}

TEST(InverseFunctions, ClampArgumentsJustPastTheLimits)
{
    struct Case {
        double (*function)(double);
        double input;
        double expected;
        const char* what;
    };
    // One ulp above 1, the smallest overshoot rounding can produce; the cases expect the argument
    // to be clamped, giving the limit angle instead of NaN.
    const double justAboveOne = std::nextafter(1.0, 2.0);
    const std::vector<Case> cases{
        {astro::ArcSin, 1.0, Pi / 2, "ArcSin(1)"},
        {astro::ArcSin, -1.0, -Pi / 2, "ArcSin(-1)"},
        {astro::ArcSin, justAboveOne, Pi / 2, "ArcSin(1 + ulp)"},
        {astro::ArcSin, -1.0000000000001, -Pi / 2, "ArcSin(-1 - 1e-13)"},
        {astro::ArcSin, 0.5, Pi / 6, "ArcSin(0.5)"},
        {astro::ArcCos, 1.0, 0.0, "ArcCos(1)"},
        {astro::ArcCos, -1.0, Pi, "ArcCos(-1)"},
        {astro::ArcCos, justAboveOne, 0.0, "ArcCos(1 + ulp)"},
        {astro::ArcCos, -1.0000000000001, Pi, "ArcCos(-1 - 1e-13)"},
        {astro::ArcCos, 0.5, Pi / 3, "ArcCos(0.5)"},
    };
    for (const Case& c : cases) {
        ExpectNear(c.function(c.input), c.expected, 1e-15, c.what);
    }
}

TEST(AngleOfVector, GivesTheDirectionInZeroToTwoPi)
{
    struct Case {
        double y, x, expected;
        const char* what;
    };
    // The null vector gives Pi / 2, and a negative-zero y with x = -1 gives Pi, not a negative
    // angle.
    const std::vector<Case> cases{
        {0.0, 0.0, Pi / 2, "null vector"},
        {-1.0, 0.0, 1.5 * Pi, "straight down"},
        {1.0, 0.0, Pi / 2, "straight up"},
        {0.0, -1.0, Pi, "left"},
        {-0.0, -1.0, Pi, "left, negative zero"},
        {0.0, 1.0, 0.0, "right"},
        {1.0, 1.0, Pi / 4, "first quadrant"},
        {-1.0, -1.0, 1.25 * Pi, "third quadrant"},
        {-1.0, 1.0, 1.75 * Pi, "fourth quadrant"},
    };
    for (const Case& c : cases) {
        ExpectNear(astro::AngleOfVector(c.y, c.x), c.expected, 1e-15, c.what);
    }
    // The raw angle here is a tiny negative, and adding a full turn to it rounds to exactly TwoPi,
    // so the result is checked against the range itself.
    const double tinyBelowAxis = astro::AngleOfVector(-1e-300, 1.0);
    EXPECT_TRUE(tinyBelowAxis >= 0.0 && tinyBelowAxis < TwoPi) << tinyBelowAxis;
}

TEST(RectangularToSpherical, HandlesThePolesAndGeneralDirections)
{
    struct Case {
        double x, y, z, longitude, latitude;
        const char* what;
    };
    // The null vector is treated like the north pole, and both poles give longitude Pi / 2. (1, 1,
    // √2) has length 2, so its latitude is 45 degrees.
    const std::vector<Case> cases{
        {0.0, 0.0, 1.0, Pi / 2, Pi / 2, "north pole"},
        {0.0, 0.0, -2.0, Pi / 2, -Pi / 2, "south pole"},
        {0.0, 0.0, 0.0, Pi / 2, Pi / 2, "null vector"},
        {1.0, 1.0, std::sqrt(2.0), Pi / 4, Pi / 4, "longitude and latitude 45 degrees"},
        {-3.0, 0.0, -3.0, Pi, -Pi / 4, "longitude 180, latitude -45 degrees"},
    };
    for (const Case& c : cases) {
        const astro::SphericalDirection direction = astro::RectangularToSpherical(c.x, c.y, c.z);
        ExpectNear(direction.longitude, c.longitude, 1e-15, std::string(c.what) + ", longitude");
        ExpectNear(direction.latitude, c.latitude, 1e-15, std::string(c.what) + ", latitude");
    }
}

} // namespace
