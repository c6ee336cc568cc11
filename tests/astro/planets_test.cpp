#include "astro/planets.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/planet_magnitude.h"
#include "support/expect_near.h"

namespace {

using namespace astro;
using testsupport::Arcsecond;
using testsupport::ExpectNear;

double HoursToRadians(double h, double m, double s) { return (h + m / 60 + s / 3600) * 15 * DegToRad; }
double DegreesToRadians(double sign, double d, double m, double s) { return sign * (d + m / 60 + s / 3600) * DegToRad; }

TEST(SetupPlanetOrbit, AtJ2000TheElementsAreTheConstantTerms)
{
    const PlanetRecord mercury = SetupPlanetOrbit(Planet::Mercury, J2000 - 10, J2000 + 10);
    EXPECT_EQ(mercury.semiMajorAxis, 0.38709831);
    EXPECT_EQ(mercury.eccentricity, 0.20563175);
    ExpectNear(mercury.meanLongitude, 252.250906 * DegToRad, 1e-12, "L");
    ExpectNear(mercury.inclination, 7.004986 * DegToRad, 1e-12, "i");
    ExpectNear(mercury.node, 48.330893 * DegToRad, 1e-12, "node");
    ExpectNear(mercury.perihelionArgument, (77.456119 - 48.330893) * DegToRad, 1e-12, "omega = varpi - node");
    ExpectNear(mercury.perihelionDistance, 0.38709831 * (1 - 0.20563175), 1e-15, "q");
    ExpectNear(mercury.period, 87.97, 0.005, "Mercury's period, days");
    EXPECT_EQ(mercury.name, "Mercury");
}

TEST(SetupPlanet, KnowsOnlyTheSevenPlanets)
{
    EXPECT_FALSE(SetupPlanet("Pluto", J2000, J2000 + 30));
    EXPECT_FALSE(SetupPlanet("", J2000, J2000 + 30));
    EXPECT_FALSE(SetupPlanet("venus", J2000, J2000 + 30));
    const auto venus = SetupPlanet(" Venus    ", J2000, J2000 + 30); // as read from a 10-character field
    ASSERT_TRUE(venus);
    EXPECT_EQ(venus->planet, Planet::Venus);

    const PlanetPositionResult pluto = PlanetPositionByName("Pluto", J2000, J2000, J2000 + 30);
    EXPECT_EQ(pluto.j2000.rightAscension, 0.0);
    EXPECT_EQ(pluto.j2000.declination, 0.0);
    EXPECT_EQ(pluto.sunDistanceAu, 0.0);
    EXPECT_EQ(pluto.earthDistanceAu, 0.0);
    EXPECT_GT(PlanetPositionByName("Mars", J2000, J2000, J2000 + 30).earthDistanceAu, 0.0);
}

// Published apparent places (true equator and equinox of date) against the mean place of date:
// the model has no perturbations, light time, aberration or nutation, which together stay within
// an arcminute or so for these dates. The elements are those of a 61-day graph centred on the date.
// Before the heliocentric vector was turned to J2000.0, Venus on 1992 Dec 20 came out 85" off.
TEST(PlanetPosition, AgreesWithPublishedEphemerides)
{
    struct Case {
        Planet planet;
        double julianDay;
        double rightAscension, declination, tolerance;
        double earthDistance, sunDistance;
        const char* source;
    };
    const std::vector<Case> cases{
        {Planet::Venus, 2448976.5, HoursToRadians(21, 4, 41.454), DegreesToRadians(-1, 18, 53, 16.84), 30 * Arcsecond,
         0.910947, 0.724603, "Venus 1992 Dec 20 0h TD, Meeus example 33.a"},
        {Planet::Venus, 2451910.5, HoursToRadians(21, 58, 51.2), DegreesToRadians(-1, 13, 56, 51.5), 60 * Arcsecond,
         0.80629, 0.72287, "Venus 2001 Jan 1 0h TD, Espenak NASA RP 1349"},
        {Planet::Venus, 2451936.5, HoursToRadians(23, 36, 6.7), DegreesToRadians(-1, 1, 40, 57.0), 60 * Arcsecond,
         0.61439, 0.71974, "Venus 2001 Jan 27 0h TD, Espenak NASA RP 1349"},
    };
    for (const Case& c : cases) {
        const PlanetRecord record = SetupPlanetOrbit(c.planet, c.julianDay - 30, c.julianDay + 30);
        const PlanetPositionResult position = PlanetPosition(record, c.julianDay, SunPosition(c.julianDay));
        const EquatorialPosition ofDate = Precess(J2000, c.julianDay, position.j2000.rightAscension,
                                                  position.j2000.declination);
        const std::string what = c.source;
        ExpectNear(ofDate.rightAscension, c.rightAscension, c.tolerance / std::cos(c.declination),
                   what + ", right ascension", Arcsecond, "\"");
        ExpectNear(ofDate.declination, c.declination, c.tolerance, what + ", declination", Arcsecond, "\"");
        ExpectNear(position.earthDistanceAu, c.earthDistance, 0.0005, what + ", Delta (AU)");
        ExpectNear(position.sunDistanceAu, c.sunDistance, 0.0005, what + ", r (AU)");
    }
}

// The elements move with the equinox of their date, the Sun's vector is J2000.0: a graph of
// 5000 days, whose elements are those of a date 7 years before its last day, must show a planet
// where a short graph around that day does, but for the drift of the fixed ellipse itself (its
// mean motion from a differs slightly from the tabulated one). Adding the vectors in two frames
// put Venus 739" and Mars 395" apart.
TEST(PlanetPosition, DoesNotDependOnTheFrameOfTheElements)
{
    struct Case {
        Planet planet;
        double julianDay, tolerance;
        const char* what;
    };
    const std::vector<Case> cases{
        {Planet::Venus, 2460756.5, 180 * Arcsecond, "Venus 2025-03-22, near inferior conjunction (143\")"},
        {Planet::Mars, 2433433.5, 90 * Arcsecond, "Mars 1950-06-01 (45\")"},
    };
    for (const Case& c : cases) {
        const SunPositionResult sun = SunPosition(c.julianDay);
        const PlanetPositionResult shortGraph =
            PlanetPosition(SetupPlanetOrbit(c.planet, c.julianDay - 30, c.julianDay + 30), c.julianDay, sun);
        const PlanetPositionResult longGraph =
            PlanetPosition(SetupPlanetOrbit(c.planet, c.julianDay - 4999, c.julianDay), c.julianDay, sun);
        const double apart = AngularSeparation(shortGraph.j2000.rightAscension, shortGraph.j2000.declination,
                                               longGraph.j2000.rightAscension, longGraph.j2000.declination);
        ExpectNear(apart, 0, c.tolerance, c.what, Arcsecond, "\"");
    }
}

TEST(PlanetMagnitude, FollowsThePublishedLaws)
{
    struct Case {
        Planet planet;
        double r, delta, earthSunDistance, julianDay;
        double expected, tolerance;
        const char* source;
    };
    // Saturn 1992 Dec 16: Meeus example 45.a gives the ring tilt B = 16.442 degrees.
    const double sinB = std::sin(16.442 * DegToRad);
    const double saturnPhase = PhaseAngleDegrees(9.586717, 9.867882, 0.984);
    const std::vector<Case> cases{
        {Planet::Venus, 0.724604, 0.910947, 0.983824, 2448976.5, -4.2, 0.05,
         "Venus 1992 Dec 20, Meeus example 41.a: -4.2"},
        {Planet::Mars, 1.0, 1.0, 1.4142135623730951, J2000, -1.52 + 0.016 * 90, 1e-9,
         "Mars at unit distances and 90 degrees of phase"},
        {Planet::Saturn, 9.586717, 9.867882, 0.984, 2448972.5,
         -8.88 + 5 * std::log10(9.586717 * 9.867882) + 0.044 * saturnPhase - 2.6 * sinB + 1.25 * sinB * sinB, 0.01,
         "Saturn 1992 Dec 16 with its rings, Meeus example 45.a"},
    };
    for (const Case& c : cases) {
        const PlanetRecord record = SetupPlanetOrbit(c.planet, c.julianDay, c.julianDay);
        const PlanetPositionResult place = PlanetPosition(record, c.julianDay, SunPosition(c.julianDay));
        ExpectNear(PlanetMagnitude(c.planet, c.r, c.delta, c.earthSunDistance, place.j2000.rightAscension,
                                   place.j2000.declination, c.julianDay),
                   c.expected, c.tolerance, c.source);
    }
}

TEST(PhaseAngleDegrees, IsZeroWhenTheTriangleCannotClose)
{
    ExpectNear(PhaseAngleDegrees(1, 1, std::sqrt(2.0)), 90, 1e-12, "right angle");
    EXPECT_EQ(PhaseAngleDegrees(5, 4, 1), 0.0);    // opposition: cos i = 1 exactly
    EXPECT_EQ(PhaseAngleDegrees(1, 1, 5), 0.0);    // impossible distances
}

} // namespace
