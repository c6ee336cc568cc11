/*
 * Checks the coordinate routines against worked examples and against their own edge points:
 * obliquity of the ecliptic, ecliptic to equatorial conversion, precession between equinoxes,
 * altitude and azimuth from hour angle, declination and latitude, the rotated-vector form of the
 * same, angular separation and refraction. Every angle passed in or compared is in radians, with
 * tolerances stated in arcseconds or arc minutes where the references are. The horizontal test
 * ties three routes to one answer, so a change to any of them shows up as disagreement there.
 */
#include "astro/coordinates.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "astro/horizon_rotation.h"
#include "support/expect_near.h"

namespace {

using astro::DegToRad;
using astro::Pi;
using testsupport::Arcsecond;
using testsupport::ExpectNear;

constexpr double Degree = DegToRad;
// Sixty arcseconds, the unit of the refraction cases.
constexpr double ArcMinute = 60.0 * Arcsecond;

// J2000 + 36525 days is one Julian century later. The range obliquity is held to the four-decimal
// degree values at J2000 and J1900 within 1e-12 rad.
TEST(Obliquity, MeanAndRangeValues)
{
    ExpectNear(astro::MeanObliquity(astro::J2000), 23.4392913 * Degree, 1e-12, "mean, J2000.0");
    ExpectNear(astro::MeanObliquity(astro::J2000 + 36525.0), 23.4262916 * Degree, 1e-9,
               "mean, J2100.0");
    ExpectNear(astro::RangeObliquity(astro::J2000), 23.4393 * Degree, 1e-12, "range, J2000.0");
    ExpectNear(astro::RangeObliquity(astro::J2000 - 36525.0), 23.4523 * Degree, 1e-12,
               "range, J1900.0");
}

TEST(EclipticToEquatorial, AgreesWithTheWorkedExample)
{
    // Meeus example 13.a, Pollux: lambda 113.215630, beta 6.684170, epsilon 23.4392911 degrees
    // correspond to alpha 7h 45m 18.946s (116.328942 degrees) and delta 28.026183 degrees.
    const astro::EquatorialPosition pollux =
        astro::EclipticToEquatorial(23.4392911 * Degree, 113.215630 * Degree, 6.684170 * Degree);
    // The arguments run obliquity, longitude, latitude, and both results must match the reference
    // to 0.01 arcsecond.
    ExpectNear(pollux.rightAscension, 116.328942 * Degree, 0.01 * Arcsecond, "right ascension",
               Arcsecond, "\"");
    ExpectNear(pollux.declination, 28.026183 * Degree, 0.01 * Arcsecond, "declination", Arcsecond,
               "\"");
}

// Equal from and to equinoxes must return the input unchanged, including near the pole and just
// under 360 degrees of right ascension.
TEST(Precess, IdentityAndTheWorkedExample)
{
    struct Case {
        double from, to, rightAscensionDeg, declinationDeg, expectedRaDeg, expectedDecDeg;
        const char* source;
    };
    const std::vector<Case> cases{
        {astro::J2000, astro::J2000, 41.054063, 49.227750, 41.054063, 49.227750,
         "same equinox, t = 0"},
        {2433282.4235, 2433282.4235, 359.9, -89.0, 359.9, -89.0, "same equinox B1950"},
        // Theta Persei, J2000.0 to 2028 Nov 13.19, proper motion already applied.
        {astro::J2000, 2462088.69, 41.054063, 49.227750, 41.547214, 49.348483,
         "Meeus example 21.b"},
    };
    for (const Case& c : cases) {
        const astro::EquatorialPosition result = astro::Precess(
            c.from, c.to, c.rightAscensionDeg * Degree, c.declinationDeg * Degree);
        ExpectNear(result.rightAscension, c.expectedRaDeg * Degree, 0.05 * Arcsecond,
                   std::string(c.source) + ", right ascension", Arcsecond, "\"");
        ExpectNear(result.declination, c.expectedDecDeg * Degree, 0.05 * Arcsecond,
                   std::string(c.source) + ", declination", Arcsecond, "\"");
    }

    // There and back again over a century returns to the start.
    const astro::EquatorialPosition there = astro::Precess(astro::J2000, 2488070.0, 1.0, 0.5);
    // 2488070.0 is J2000 + 36525, one Julian century on; precessing there and back must recover
    // right ascension 1 and declination 0.5 rad to 0.01 arcsecond.
    const astro::EquatorialPosition back =
        astro::Precess(2488070.0, astro::J2000, there.rightAscension, there.declination);
    ExpectNear(back.rightAscension, 1.0, 0.01 * Arcsecond, "round trip, right ascension",
               Arcsecond, "\"");
    ExpectNear(back.declination, 0.5, 0.01 * Arcsecond, "round trip, declination", Arcsecond,
               "\"");
}

// One case shape serves both the altitude and the azimuth tables; expected holds whichever of the
// two a table tests.
struct HorizontalCase {
    double hourAngle, declination, latitude, expected, tolerance;
    const char* what;
};

// At upper transit the altitude is 90 degrees minus the distance between latitude and declination,
// 90 - (52 - 10) = 48. The zenith and nadir cases put the altitude's sine at +1 and -1, where
// rounding could push an arcsine argument past its domain, and require plus or minus Pi/2 instead.
TEST(AltitudeOf, AgreesWithTheWorkedExampleAndNeverGivesNaN)
{
    const std::vector<HorizontalCase> cases{
        {64.352133 * Degree, -6.719892 * Degree, 38.921389 * Degree, 15.1249 * Degree,
         0.0001 * Degree, "Meeus example 13.b, Venus from Washington"},
        {0.0, 38.921389 * Degree, 38.921389 * Degree, Pi / 2, 1e-7, "in the zenith"},
        {Pi, 40.0 * Degree, -40.0 * Degree, -Pi / 2, 1e-7, "in the nadir"},
        {0.0, 10.0 * Degree, 52.0 * Degree, 48.0 * Degree, 1e-12, "upper transit"},
    };
    for (const HorizontalCase& c : cases) {
        ExpectNear(astro::AltitudeOf(c.hourAngle, c.declination, c.latitude), c.expected,
                   c.tolerance, c.what);
    }
}

// Azimuths are not brought into one range: just before due west the result is 1.5 Pi - 0.0076,
// just after it -Pi/2 + 0.0076, the two sides of the cut. The worked example's 68.0337 degrees
// from south is 248.0337 from north, and the zenith must give exactly 0.
TEST(AzimuthOf, CountsFromNorthThroughEastWithoutReduction)
{
    const double latitude = 50.0 * Degree;
    const std::vector<HorizontalCase> cases{
        {64.352133 * Degree, -6.719892 * Degree, 38.921389 * Degree, 248.0337 * Degree,
         0.0001 * Degree, "Meeus example 13.b (68.0337 degrees from south)"},
        {0.0, 10.0 * Degree, latitude, Pi, 1e-12, "upper transit south of the zenith"},
        {0.0, 70.0 * Degree, latitude, 0.0, 1e-12, "upper transit north of the zenith"},
        {Pi, 60.0 * Degree, latitude, 0.0, 1e-12, "lower transit of a circumpolar object"},
        {0.0, -60.0 * Degree, -33.0 * Degree, Pi, 1e-12, "southern site, south of the zenith"},
        {Pi / 2 - 0.01, 0.0, latitude, 1.5 * Pi - 0.0076, 0.0001, "just before due west"},
        {Pi / 2 + 0.01, 0.0, latitude, -Pi / 2 + 0.0076, 0.0001, "just after due west"},
        {-Pi / 2, 0.0, latitude, Pi / 2, 1e-12, "due east at rising"},
        {0.0, latitude, latitude, 0.0, 0.0, "in the zenith"},
    };
    for (const HorizontalCase& c : cases) {
        ExpectNear(astro::AzimuthOf(c.hourAngle, c.declination, c.latitude), c.expected,
                   c.tolerance, c.what);
    }
}

// The table form and the rotated vector give what the two single functions give, at the zenith, the
// poles and due west.
TEST(HorizontalPositionOf, AgreesWithAltitudeOfAndAzimuthOf)
{
    const double localSidereal = 5.1;
    // Latitudes run from near the south pole through 1e-6, almost the equator, to mid-northern
    // sites, and each is passed as a sine and cosine pair, the form these routines take.
    for (const double latitude : {-89.9 * Degree, -33.0 * Degree, 1e-6, 38.921389 * Degree, 50.0 * Degree}) {
        const astro::Rotation toHorizon = astro::HorizonRotation(localSidereal, std::sin(latitude), std::cos(latitude));
        for (const double declination : {-Pi / 2, -60.0 * Degree, 0.0, 10.0 * Degree, latitude, Pi / 2}) {
            for (const double hourAngle : {-Pi, -Pi / 2, 0.0, 64.352133 * Degree, Pi / 2 - 0.01, Pi / 2, 2.5}) {
                const astro::HorizontalPosition h =
                    astro::HorizontalPositionOf(hourAngle, declination, std::sin(latitude), std::cos(latitude));
                // The vector route builds a unit vector at right ascension localSidereal -
                // hourAngle and rotates it into the horizon frame with the same sidereal time and
                // latitude.
                const astro::HorizontalPosition fromVector = astro::HorizontalPositionOfVector(
                    astro::Rotate(toHorizon, astro::UnitVectorOf({localSidereal - hourAngle, declination})));
                const std::string what = "H " + std::to_string(hourAngle) + ", dec " + std::to_string(declination) +
                                         ", lat " + std::to_string(latitude);
                const double altitude = astro::AltitudeOf(hourAngle, declination, latitude);
                ExpectNear(h.altitude, altitude, 1e-12, what);
                ExpectNear(h.azimuth, astro::AzimuthOf(hourAngle, declination, latitude), 1e-12, what);
                // Near the zenith and nadir the arcsine of the rotated vector's rounding costs digits,
                // and the azimuth is whatever the rounding leaves; due west lies at both ends of its range.
                ExpectNear(fromVector.altitude, altitude, 1e-9, what + " (vector)");
                // std::remainder folds the difference into the range from -Pi to Pi, so a result
                // near 2 Pi and one near 0 still compare as close; within 1e-6 rad of the zenith
                // or nadir the azimuth check is skipped.
                if (std::fabs(altitude) < Pi / 2 - 1e-6)
                    ExpectNear(std::remainder(fromVector.azimuth - h.azimuth, 2 * Pi), 0.0, 1e-9, what + " (vector)");
            }
        }
    }
}

// Antipodal points must give Pi, on the equator within 1e-12, and the same point 0 with no
// tolerance at all; two right ascensions at the pole are one point, so their separation is 0.
TEST(AngularSeparation, HaversineForm)
{
    struct Case {
        double ra1, dec1, ra2, dec2, expected, tolerance;
        const char* what;
    };
    const std::vector<Case> cases{
        {213.9154 * Degree, 19.1825 * Degree, 201.2983 * Degree, -11.1614 * Degree,
         32.7930 * Degree, 0.0001 * Degree, "Meeus example 17.a, Arcturus and Spica"},
        {0.0, 0.0, Pi, 0.0, Pi, 1e-12, "opposite points on the equator"},
        {1.0, 0.3, 1.0 + Pi, -0.3, Pi, 1e-7, "opposite points off the equator"},
        {2.0, -0.4, 2.0, -0.4, 0.0, 0.0, "the same point"},
        {0.1, Pi / 2, 3.0, Pi / 2, 0.0, 1e-12, "the pole seen at two right ascensions"},
    };
    for (const Case& c : cases) {
        ExpectNear(astro::AngularSeparation(c.ra1, c.dec1, c.ra2, c.dec2), c.expected,
                   c.tolerance, c.what);
    }
}

// Refraction takes a float true altitude in radians and returns radians. At -0.005 rad and at the
// horizon it gives the constant 0.009891, at -0.0099 and -0.5 it gives 0, and above the horizon
// the values follow the formula, which at the zenith dips slightly below zero.
TEST(Refraction, HorizonPlateauAndSaemundssonAbove)
{
    struct Case {
        double trueAltitude, expected, tolerance;
        const char* what;
    };
    const std::vector<Case> cases{
        {-0.0099, 0.0, 0.0, "below the plateau"},
        {-0.5, 0.0, 0.0, "far below the horizon"},
        {-0.005, 0.009891, 1e-9, "on the plateau"},
        {0.0, 0.009891, 1e-9, "at the horizon"},
        {0.5 * Degree, 25.0039 * ArcMinute, 0.001 * ArcMinute, "0.5 degrees, 25.0 arc minutes"},
        {10.0 * Degree, 5.4077 * ArcMinute, 0.001 * ArcMinute, "10 degrees"},
        {45.0 * Degree, 1.0127 * ArcMinute, 0.001 * ArcMinute, "45 degrees"},
        {90.0 * Degree, -0.0019 * ArcMinute, 0.001 * ArcMinute, "zenith, formula's own offset"},
    };
    for (const Case& c : cases) {
        // Failures are reported in arc minutes, the unit the tolerances are stated in.
        ExpectNear(astro::Refraction(static_cast<float>(c.trueAltitude)), c.expected, c.tolerance,
                   std::string("Saemundsson (Meeus 16.4), ") + c.what, ArcMinute, "'");
    }
}

} // namespace
