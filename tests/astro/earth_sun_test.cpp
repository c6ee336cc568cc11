#include "astro/earth_sun.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "support/expect_near.h"

namespace {

using astro::DegToRad;
using testsupport::Arcsecond;
using testsupport::ExpectNear;

constexpr double Degree = DegToRad;

TEST(SunPosition, AgreesWithPublishedPositions)
{
    struct Case {
        double julianDay;
        double longitudeDeg, rightAscensionDeg, declinationDeg, tolerance;
        double distanceAu, distanceTolerance;
        const char* source;
    };
    const std::vector<Case> cases{
        {2451545.0, 280.378, 281.288, -23.034, 0.0005 * Degree, 0.983328, 5e-7,
         "J2000.0, geometric, mean equinox J2000.0 (RA 18h 45m 09s)"},
        {2448908.5, 200.008, 198.4736, -7.822, 0.0005 * Degree, 0.99760775, 1e-8,
         "Meeus examples 25.b and 26.a, 1992-10-13 0h (RA from X, Y)"},
    };
    for (const Case& c : cases) {
        const astro::SunPositionResult sun = astro::SunPosition(c.julianDay);
        const std::string what = std::string(c.source) + ", ";
        ExpectNear(sun.longitude, c.longitudeDeg * Degree, c.tolerance, what + "longitude",
                   Arcsecond, "\"");
        ExpectNear(sun.rightAscension, c.rightAscensionDeg * Degree, c.tolerance,
                   what + "right ascension", Arcsecond, "\"");
        ExpectNear(sun.declination, c.declinationDeg * Degree, c.tolerance, what + "declination",
                   Arcsecond, "\"");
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

TEST(SunPosition, DeclinationPeaksAtTheSolsticesEveryYear)
{
    const double obliquityDeg = 23.4392913;
    for (int year = 1990; year <= 2030; ++year) {
        double highest = -1.0;
        double lowest = 1.0;
        astro::CalendarDate highestDate;
        astro::CalendarDate lowestDate;
        const double first = astro::DateToJulian({year, 1, 1});
        const double last = astro::DateToJulian({year, 12, 31});
        for (double j = first; j <= last; j += 1.0) {
            const double declination = astro::SunPosition(j).declination;
            if (declination > highest) {
                highest = declination;
                highestDate = astro::JulianToDate(j);
            }
            if (declination < lowest) {
                lowest = declination;
                lowestDate = astro::JulianToDate(j);
            }
        }
        const std::string label = std::to_string(year);
        ExpectNear(highest, (obliquityDeg - 0.0005) * Degree, 0.0005 * Degree,
                   label + " highest declination", Degree, " deg");
        ExpectNear(lowest, -(obliquityDeg - 0.0005) * Degree, 0.0005 * Degree,
                   label + " lowest declination", Degree, " deg");
        EXPECT_TRUE(highestDate.month == 6 && highestDate.day >= 20 && highestDate.day <= 22)
            << label << " highest on " << highestDate.month << "-" << highestDate.day;
        EXPECT_TRUE(lowestDate.month == 12 && lowestDate.day >= 20 && lowestDate.day <= 23)
            << label << " lowest on " << lowestDate.month << "-" << lowestDate.day;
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
