#include "astro/earth_sun.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/precession_rotation.h"
#include "support/expect_near.h"

namespace {

using astro::DegToRad;
using testsupport::Arcsecond;
using testsupport::ExpectNear;

constexpr double Degree = DegToRad;

// The J2000.0 direction includes the Sun's latitude above the ecliptic of J2000.0 (0.8" at J2000.0,
// growing by 47" a century): the declinations are those of the full theory's check value at
// J2000.0 and of Meeus's X, Y, Z in example 26.a, not those of the latitude-free formula.
TEST(SunPosition, AgreesWithPublishedPositions)
{
    struct Case {
        double julianDay;
        double longitudeDeg, rightAscensionDeg, declinationDeg;
        double distanceAu, distanceTolerance;
        const char* source;
    };
    const std::vector<Case> cases{
        {2451545.0, 280.3779, 281.2882, -23.0333, 0.983328, 5e-7,
         "J2000.0, geometric, from the VSOP87 check value (RA 18h 45m 09s)"},
        {2448908.5, 200.0082, 198.4736, -7.8225, 0.99760775, 1e-8,
         "Meeus examples 25.b and 26.a, 1992-10-13 0h (direction of X, Y, Z)"},
    };
    const double tolerance = 0.0002 * Degree;
    for (const Case& c : cases) {
        const astro::SunPositionResult sun = astro::SunPosition(c.julianDay);
        const std::string what = std::string(c.source) + ", ";
        ExpectNear(sun.longitude, c.longitudeDeg * Degree, tolerance, what + "longitude", Arcsecond, "\"");
        ExpectNear(sun.rightAscension, c.rightAscensionDeg * Degree, tolerance, what + "right ascension",
                   Arcsecond, "\"");
        ExpectNear(sun.declination, c.declinationDeg * Degree, tolerance, what + "declination", Arcsecond,
                   "\"");
        ExpectNear(sun.distanceAu, c.distanceAu, c.distanceTolerance, what + "distance");
    }
}

TEST(SunPosition, RectangularCoordinatesReferredToJ2000)
{
    // Meeus example 26.a, 1992-10-13 0h, FK5 J2000.0: X, Y, Z to 1e-7 AU (0.02 arcsecond).
    const astro::SunPositionResult sun = astro::SunPosition(2448908.5);
    ExpectNear(sun.x, -0.9373959, 1e-7, "X");
    ExpectNear(sun.y, -0.3131679, 1e-7, "Y");
    ExpectNear(sun.z, -0.1357792, 1e-7, "Z");
}

TEST(EarthHeliocentric, AgreesWithTheWorkedExampleOfAnotherDate)
{
    // Meeus example 33.a gives the Earth at 1992-12-20 0h for the equinox of date: L 88.35704 deg,
    // B 0.00014 deg, R 0.983824. Carried to J2000.0 with the general precession in longitude
    // (p = 5029.0966" t, t = -0.0703217 centuries) and the rotation of the ecliptic
    // (pi = 47.0029" t at node 174.876 deg): L 88.455276 deg, B 3.80".
    const astro::EarthHeliocentricPosition earth = astro::EarthHeliocentric(2448976.5);
    ExpectNear(earth.longitude, 88.455276 * Degree, 0.1 * Arcsecond, "L", Arcsecond, "\"");
    ExpectNear(earth.latitude, 3.80 * Arcsecond, 0.1 * Arcsecond, "B", Arcsecond, "\"");
    ExpectNear(earth.radius, 0.983824, 1e-6, "R");
}

// The Sun's ecliptic longitude and latitude of date from its J2000.0 right ascension and declination.
struct EclipticOfDate {
    double longitude, latitude;
};

EclipticOfDate SunEclipticOfDate(double julianDay)
{
    const astro::SunPositionResult sun = astro::SunPosition(julianDay);
    const astro::EquatorialPosition equatorial =
        astro::Precess(astro::J2000, julianDay, sun.rightAscension, sun.declination);
    const double obliquity = astro::MeanObliquity(julianDay);
    const double sinRa = std::sin(equatorial.rightAscension);
    const double cosRa = std::cos(equatorial.rightAscension);
    const double sinDec = std::sin(equatorial.declination);
    const double cosDec = std::cos(equatorial.declination);
    return {astro::AngleOfVector(sinRa * cosDec * std::cos(obliquity) + sinDec * std::sin(obliquity),
                                 cosRa * cosDec),
            astro::ArcSin(sinDec * std::cos(obliquity) - cosDec * std::sin(obliquity) * sinRa)};
}

// The Earth for the ecliptic and equinox of date (VSOP87D): the theory's authors' check values
// (vsop87.chk, ten decimals) and Meeus example 25.b. The series here are referred to J2000.0, so
// this checks them and the J2000.0 right ascension and declination at once; the abridged series
// stays within 1" of the full theory over these centuries.
TEST(SunPosition, OfDateAgreesWithTheTheorysCheckValuesOverTheCenturies)
{
    struct Case {
        double julianDay;
        double earthLongitude, earthLatitude, radius; // radians, AU
        const char* source;
    };
    const std::vector<Case> cases{
        {2451545.0, 1.7519238681, -0.0000039656, 0.9833276819, "vsop87.chk 2000-01-01 12h"},
        {2448908.5, 19.907372 * Degree, -0.00000312, 0.99760775, "Meeus example 25.b, 1992-10-13 0h"},
        {2415020.0, 1.7391225563, -0.0000005679, 0.9832689778, "vsop87.chk 1899-12-31 12h"},
        {2378495.0, 1.7262638916, 0.0000002083, 0.9832274321, "vsop87.chk 1799-12-30 12h"},
        {2341970.0, 1.7134419105, 0.0000025051, 0.9831498441, "vsop87.chk 1699-12-29 12h"},
        {2305445.0, 1.7006065938, -0.0000016359, 0.9831254376, "vsop87.chk 1599-12-29 12h"},
        {2268920.0, 1.6877624960, -0.0000020340, 0.9830816756, "vsop87.chk 1499-12-19 12h"},
        {2232395.0, 1.6750110961, 0.0000037879, 0.9830754409, "vsop87.chk 1399-12-19 12h"},
    };
    for (const Case& c : cases) {
        const EclipticOfDate sun = SunEclipticOfDate(c.julianDay);
        const std::string what = std::string(c.source) + ", ";
        ExpectNear(astro::NormSignedRadians(sun.longitude - (c.earthLongitude + astro::Pi)), 0.0,
                   1.0 * Arcsecond, what + "longitude of date", Arcsecond, "\"");
        ExpectNear(sun.latitude, -c.earthLatitude, 0.5 * Arcsecond, what + "latitude of date", Arcsecond,
                   "\"");
        ExpectNear(astro::SunPosition(c.julianDay).distanceAu, c.radius, 2e-6, what + "distance");
    }
}

// At the solstices the Sun's declination of date reaches the obliquity of date, in every century
// of the accepted range, to the series' accuracy and within the 3" by which daily steps can miss
// the extreme. The J2000.0 declination
// does not: the ecliptic turns by 47" a century against the equator of J2000.0.
TEST(SunPosition, DeclinationOfDateReachesTheObliquityOfDateAtTheSolstices)
{
    for (int year = 1320; year <= 2670; year += 50) {
        double highest = -1.0;
        double lowest = 1.0;
        const double first = astro::DateToJulian({year, 1, 1});
        for (double j = first; j < first + 365.0; j += 1.0) {
            const double declination =
                astro::SunOfDate(astro::SunPosition(j), astro::PrecessionRotation(astro::J2000, j)).declination;
            highest = std::max(highest, declination);
            lowest = std::min(lowest, declination);
        }
        const double obliquity = astro::MeanObliquity(first + 182.0);
        const std::string label = std::to_string(year);
        ExpectNear(highest, obliquity - 1.5 * Arcsecond, 2.5 * Arcsecond, label + " highest declination",
                   Arcsecond, "\"");
        ExpectNear(lowest, -obliquity + 1.5 * Arcsecond, 2.5 * Arcsecond, label + " lowest declination",
                   Arcsecond, "\"");
    }
}

// Over the whole accepted range the Sun moves between 0.94 and 1.03 degrees a day along the
// ecliptic and stays between 0.982 and 1.018 AU: a sign or power slip in the series breaks this far
// from J2000.0 long before it shows near it.
TEST(SunPosition, StaysPlausibleOverTheWholeRange)
{
    for (double j = astro::EarliestJulian; j < astro::LatestJulian; j += 97.0) {
        const astro::SunPositionResult today = astro::SunPosition(j);
        const astro::SunPositionResult tomorrow = astro::SunPosition(j + 1.0);
        const double dailyMotion = astro::NormRadians(tomorrow.longitude - today.longitude);
        ASSERT_TRUE(dailyMotion > 0.94 * Degree && dailyMotion < 1.03 * Degree)
            << "Julian day " << j << ": " << dailyMotion / Degree << " deg/day";
        ASSERT_TRUE(today.distanceAu > 0.982 && today.distanceAu < 1.018)
            << "Julian day " << j << ": " << today.distanceAu << " AU";
        const double radius = std::sqrt(today.x * today.x + today.y * today.y + today.z * today.z);
        ASSERT_NEAR(radius, today.distanceAu, 1e-12) << "Julian day " << j;
    }
}

} // namespace
