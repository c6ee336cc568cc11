/*
 * Tests the Kepler solver against a published example and high-precision roots, including
 * eccentricities within 1e-10 of 1, negative mean anomalies and one four turns on. It then checks
 * that every solution satisfies E − e sin E = M over a grid of eccentricities and mean anomalies.
 * All angles are in radians.
 */
#include "astro/kepler.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "support/expect_near.h"

namespace {

using astro::DegToRad;
using astro::SolveKepler;
using testsupport::ExpectNear;

TEST(SolveKepler, AgreesWithPublishedAndHighPrecisionSolutions)
{
    // Each case carries its own tolerance: the published example is given only to 1e-6 degree,
    // while the computed roots allow near machine precision.
    struct Case {
        double meanAnomaly, eccentricity, expected, tolerance;
        const char* source;
    };
    // The four-turns case expects the same root as M = -2, so the solver must reduce M. The looser
    // 1e-13 allows for the rounding already in -2 + 8π.
    const std::vector<Case> cases{
        {5 * DegToRad, 0.1, 5.554589 * DegToRad, 1e-6 * DegToRad, "Meeus example 30.a"},
        {0.01, 0.99, 0.34227031649177510401, 1e-15, "e = 0.99, M = 0.01: 40-digit root"},
        {0.2 * DegToRad, 0.99, 11.7868305716272 * DegToRad, 1e-13, "e = 0.99, M = 0.2 deg: 40-digit root"},
        {3.0, 0.99, 3.0704106691175017486, 1e-15, "e = 0.99 near aphelion: 40-digit root"},
        {-2.0, 0.2, -2.1656464943842566622, 1e-15, "negative M: 40-digit root"},
        {-2.0 + 4 * astro::TwoPi, 0.2, -2.1656464943842566622, 1e-13, "M reduced from four turns on"},
        {1e-6, 0.999999, 0.018061246621522216169, 1e-14, "e = 0.999999, M = 1e-6: 40-digit root"},
        {1e-9, 0.9999999999, 0.0018170106286178887959, 1e-14, "e = 1 - 1e-10, M = 1e-9: 40-digit root"},
        {1.234, 0.0, 1.234, 1e-15, "circle: E = M"},
        {0.0, 0.5, 0.0, 1e-15, "M = 0"},
        {astro::Pi, 0.7, astro::Pi, 1e-15, "aphelion"},
    };
    for (const Case& c : cases)
        ExpectNear(SolveKepler(c.meanAnomaly, c.eccentricity), c.expected, c.tolerance, c.source);
}

// Newton's steps held inside the root's bracket solve even the most eccentric ellipses to the
// last bits: Kepler's equation itself must hold.
TEST(SolveKepler, SatisfiesKeplersEquationUpToTheMostEccentricOrbits)
{
    for (double e : {0.0, 0.3, 0.9, 0.99, 0.999, 0.999999}) {
        // M stays within (−π, π); the sweep includes e = 0.999999, where E changes fastest near M
        // = 0.
        for (double m = -3.1; m <= 3.1; m += 0.05) {
            const double solution = SolveKepler(m, e);
            // The residual of Kepler's equation is checked, not E, so every grid point has an
            // exact reference without a separately computed root.
            ExpectNear(solution - e * std::sin(solution), m, 1e-14,
                       "E - e sin E for e = " + std::to_string(e) + ", M = " + std::to_string(m));
        }
    }
}

} // namespace
