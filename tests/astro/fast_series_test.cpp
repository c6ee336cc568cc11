// The runs' fast series against direct evaluation, on days spread over the accepted range: the
// Sun's terms turned from day to day, the Moon's by multiple angles. They must agree to far below
// a milliarcsecond, so that no event moves by a microsecond.
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/daily_run.h"
#include "astro/earth_sun.h"
#include "astro/moon_position.h"
#include "astro/moon_series.h"
#include "astro/precession_rotation.h"
#include "astro/run_object.h"
#include "astro/sun_positions_by_day.h"
#include "support/expect_near.h"

namespace {

using testsupport::Arcsecond;
using testsupport::ExpectNear;

constexpr double Milliarcsecond = Arcsecond / 1000.0;

// Normalising the difference to the signed range before taking its size makes angles either side
// of the 0/2π seam compare as close. For example, 2π − 1e-9 and 1e-9 give 2e-9, not almost 2π.
// Right ascension and longitude wrap, so they go through here; declination does not, so it is
// compared directly.
double AngleBetween(double a, double b)
{
    return std::fabs(astro::NormSignedRadians(a - b));
}

// Runs of 5000 consecutive days from starts spread over 1311-2680, every 61st day checked.
TEST(FastSeries, TheSunTurnedDayByDayAgreesWithTheDirectSeries)
{
    // Starts step 45000 days apart. The condition keeps each 5000-day run inside LatestJulian, so
    // the last start is dropped if its run would end past the range.
    for (double start = astro::EarliestJulian; start + 5000 < astro::LatestJulian; start += 45000.0) {
        // A fresh SunPositionsByDay for each start, so every run begins from its own first day
        // rather than from the previous run's end.
        astro::SunPositionsByDay byDay;
        for (int day = 0; day < 5000; ++day) {
            const double j = start + day;
            // At is called for each consecutive day, including the unchecked ones, so the object
            // is driven the way a run drives it. Only every 61st result is compared.
            const astro::SunPositionResult fast = byDay.At(j);
            if (day % 61 != 0)
                continue;
            const astro::SunPositionResult direct = astro::SunPosition(j);
            const std::string what = "Julian day " + std::to_string(j);
            ExpectNear(AngleBetween(fast.rightAscension, direct.rightAscension), 0, Milliarcsecond,
                       what + " right ascension", Milliarcsecond, " mas");
            ExpectNear(fast.declination, direct.declination, Milliarcsecond, what + " declination", Milliarcsecond,
                       " mas");
            ExpectNear(AngleBetween(fast.longitude, direct.longitude), 0, Milliarcsecond, what + " longitude",
                       Milliarcsecond, " mas");
            // The distance has no angle to wrap; it is compared in astronomical units to an
            // absolute 1e-12.
            ExpectNear(fast.distanceAu, direct.distanceAu, 1e-12, what + " distance");
        }
    }
}

// The Moon by Meeus's formulas with a sine and cosine per term (chapter 47), as a reference.
struct DirectMoon {
    // Longitude and latitude in radians, distance in kilometres. The longitude is left unreduced,
    // which is why the test compares it through AngleBetween.
    double longitude, latitude, distanceKm;
};

DirectMoon DirectMoonPosition(double julianDay)
{
    // Julian centuries from J2000.0, the variable of every polynomial below.
    const double t = (julianDay - astro::J2000) / 36525.0;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    const double lPrime = astro::DegreesToReducedRadians(218.3164591 + 481267.88134236 * t - 0.0013268 * t2 +
                                                         t3 / 538841.0 - t4 / 65194000.0);
    const double d = astro::DegreesToReducedRadians(297.8502042 + 445267.1115168 * t - 0.00163 * t2 + t3 / 545868.0 -
                                                    t4 / 113065000.0);
    const double m = astro::DegreesToReducedRadians(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0);
    const double mPrime = astro::DegreesToReducedRadians(134.9634114 + 477198.8676313 * t + 0.008997 * t2 +
                                                         t3 / 69699.0 - t4 / 14712000.0);
    const double f = astro::DegreesToReducedRadians(93.2720993 + 483202.0175273 * t - 0.0034029 * t2 -
                                                    t3 / 3526000.0 + t4 / 863310000.0);
    // Three extra arguments. Each feeds only the handful of fixed extra terms added after the
    // table sums.
    const double a1 = astro::DegreesToReducedRadians(119.75 + 131.849 * t);
    const double a2 = astro::DegreesToReducedRadians(53.09 + 479264.29 * t);
    const double a3 = astro::DegreesToReducedRadians(313.45 + 481266.484 * t);
    // Eccentricity factor. It falls slowly with t and scales the terms that contain the Sun's
    // anomaly m.
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const auto argument = [&](const astro::LunarArgumentMultiples& k) {
        return k.d * d + k.m * m + k.mPrime * mPrime + k.f * f;
    };
    // A term with m = ±1 is scaled by e, one with m = ±2 by e squared, and one with m = 0 by 1.
    const auto factor = [&](const astro::LunarArgumentMultiples& k) { return std::pow(e, std::abs(k.m)); };

    double sumL = 0, sumR = 0, sumB = 0;
    // Each longitude/distance row shares one argument: its sine gives the longitude term, its
    // cosine the distance term.
    for (const astro::LongitudeDistanceTerm& term : astro::MoonSeries.longitudeDistance) {
        sumL += factor(term.multiples) * term.longitude * std::sin(argument(term.multiples));
        sumR += factor(term.multiples) * term.distance * std::cos(argument(term.multiples));
    }
    for (const astro::LatitudeTerm& term : astro::MoonSeries.latitude)
        sumB += factor(term.multiples) * term.latitude * std::sin(argument(term.multiples));
    // The fixed extra terms are in the table's units of 1e-6 degree, so they are added to the sums
    // before the common scaling.
    sumL += 3958 * std::sin(a1) + 1962 * std::sin(lPrime - f) + 318 * std::sin(a2);
    sumB += -2235 * std::sin(lPrime) + 382 * std::sin(a3) + 175 * std::sin(a1 - f) + 175 * std::sin(a1 + f) +
            127 * std::sin(lPrime - mPrime) - 115 * std::sin(lPrime + mPrime);
    // sumL and sumB are in 1e-6 degree and become radians; sumR is in metres, so dividing by 1000
    // gives km to add to 385000.56 km.
    return {lPrime + sumL * 1e-6 * astro::DegToRad, sumB * 1e-6 * astro::DegToRad, 385000.56 + sumR / 1000.0};
}

TEST(FastSeries, TheMoonByMultipleAnglesAgreesWithTheDirectSeries)
{
    // A step of 997.3 days is not a whole number, so the checked instants fall at changing
    // fractions of a day across the range.
    for (double j = astro::EarliestJulian; j < astro::LatestJulian; j += 997.3) {
        const astro::MoonPositionResult fast = astro::MoonPosition(j);
        const DirectMoon direct = DirectMoonPosition(j);
        const std::string what = "Julian day " + std::to_string(j);
        ExpectNear(AngleBetween(fast.longitude, direct.longitude), 0, Milliarcsecond, what + " longitude",
                   Milliarcsecond, " mas");
        ExpectNear(fast.latitude, direct.latitude, Milliarcsecond, what + " latitude", Milliarcsecond, " mas");
        // An absolute 1e-6 km, that is one millimetre, on the Earth–Moon distance.
        ExpectNear(fast.distanceKm, direct.distanceKm, 1e-6, what + " distance");
    }
}

// A whole run far from J2000.0 stores the Sun as SunPosition and SunOfDate give it, day after day.
TEST(FastSeries, ARunStoresTheDirectSunOnEveryDay)
{
    // With NoRunObject the run carries no body of its own; only its stored Sun columns are checked
    // here.
    astro::NoRunObject none;
    const double from = 2323710.5; // 1650-01-01
    // The end day is inclusive, giving 5000 days.
    const astro::DailyRunResult run = astro::DailyRun(from, from + 4999, none);
    // Only the first dailyFilled records are valid; every 7th of them is checked.
    for (int k = 0; k < run.dailyFilled; k += 7) {
        const astro::DailyEphemeris& record = run.table[static_cast<std::size_t>(k)];
        // The reference rotates the J2000.0 Sun to the equinox of the record's own day, the frame
        // the run stores.
        const astro::EquatorialPosition direct =
            astro::SunOfDate(astro::SunPosition(record.julianDay), astro::PrecessionRotation(astro::J2000, record.julianDay));
        const std::string what = "Julian day " + std::to_string(record.julianDay);
        ExpectNear(AngleBetween(record.sunRa, direct.rightAscension), 0, Milliarcsecond, what + " right ascension",
                   Milliarcsecond, " mas");
        ExpectNear(record.sunDec, direct.declination, Milliarcsecond, what + " declination", Milliarcsecond, " mas");
    }
}

} // namespace
