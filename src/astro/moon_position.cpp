#include "astro/moon_position.h"

#include <cmath>
#include <cstdlib>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/moon_series.h"

namespace astro {

namespace {

constexpr double JulianCentury = 36525.0;
constexpr double SeriesDegreeUnit = 1e-6;   // the tables' longitude and latitude unit, degree
constexpr double SeriesDistanceUnit = 1e-3; // the tables' distance unit, km
constexpr double MeanDistanceKm = 385000.56;

// The fundamental arguments of date, radians (Meeus 47.1 to 47.6).
struct LunarArguments {
    double meanLongitude;      // L'
    double elongation;         // D
    double sunAnomaly;         // M
    double moonAnomaly;        // M'
    double latitudeArgument;   // F
    double a1, a2, a3;         // the additional arguments A1 (Venus), A2 (Jupiter), A3
    double eccentricityFactor; // E, for the decreasing eccentricity of the Earth's orbit
};

LunarArguments ArgumentsAt(double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    return {
        DegreesToReducedRadians(218.3164591 + 481267.88134236 * t - 0.0013268 * t2 + t3 / 538841.0 -
                       t4 / 65194000.0),
        DegreesToReducedRadians(297.8502042 + 445267.1115168 * t - 0.00163 * t2 + t3 / 545868.0 -
                       t4 / 113065000.0),
        DegreesToReducedRadians(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0),
        DegreesToReducedRadians(134.9634114 + 477198.8676313 * t + 0.008997 * t2 + t3 / 69699.0 -
                       t4 / 14712000.0),
        DegreesToReducedRadians(93.2720993 + 483202.0175273 * t - 0.0034029 * t2 - t3 / 3526000.0 +
                       t4 / 863310000.0),
        DegreesToReducedRadians(119.75 + 131.849 * t),
        DegreesToReducedRadians(53.09 + 479264.29 * t),
        DegreesToReducedRadians(313.45 + 481266.484 * t),
        1.0 - 0.002516 * t - 0.0000074 * t2,
    };
}

// The argument of one term and the factor E^|m| that scales the terms carrying M.
struct TermArgument {
    double angle;
    double factor;
};

TermArgument ArgumentOf(const LunarArgumentMultiples& multiples, const LunarArguments& a)
{
    const double angle = multiples.d * a.elongation + multiples.m * a.sunAnomaly +
                         multiples.mPrime * a.moonAnomaly + multiples.f * a.latitudeArgument;
    const int eccentricityPower = std::abs(multiples.m);
    const double factor = eccentricityPower == 0   ? 1.0
                          : eccentricityPower == 1 ? a.eccentricityFactor
                                                   : a.eccentricityFactor * a.eccentricityFactor;
    return {angle, factor};
}

} // namespace

MoonPositionResult MoonPosition(double julianDay)
{
    const double t = (julianDay - J2000) / JulianCentury;
    const LunarArguments a = ArgumentsAt(t);

    double sumLongitude = 0.0;
    double sumDistance = 0.0;
    for (const LongitudeDistanceTerm& term : MoonSeries.longitudeDistance) {
        const TermArgument argument = ArgumentOf(term.multiples, a);
        sumLongitude += argument.factor * term.longitude * std::sin(argument.angle);
        sumDistance += argument.factor * term.distance * std::cos(argument.angle);
    }
    double sumLatitude = 0.0;
    for (const LatitudeTerm& term : MoonSeries.latitude) {
        const TermArgument argument = ArgumentOf(term.multiples, a);
        sumLatitude += argument.factor * term.latitude * std::sin(argument.angle);
    }

    // Additive terms: A1 is due to Venus, A2 to Jupiter, L' - F to the flattening of the Earth.
    sumLongitude += 3958.0 * std::sin(a.a1) +
                    1962.0 * std::sin(a.meanLongitude - a.latitudeArgument) +
                    318.0 * std::sin(a.a2);
    sumLatitude += -2235.0 * std::sin(a.meanLongitude) + 382.0 * std::sin(a.a3) +
                   175.0 * std::sin(a.a1 - a.latitudeArgument) +
                   175.0 * std::sin(a.a1 + a.latitudeArgument) +
                   127.0 * std::sin(a.meanLongitude - a.moonAnomaly) -
                   115.0 * std::sin(a.meanLongitude + a.moonAnomaly);

    const double longitude =
        NormRadians(a.meanLongitude + sumLongitude * SeriesDegreeUnit * DegToRad);
    const double latitude = sumLatitude * SeriesDegreeUnit * DegToRad;
    const EquatorialPosition equatorial =
        EclipticToEquatorial(MeanObliquity(julianDay), longitude, latitude);
    return {equatorial.rightAscension, equatorial.declination,
            MeanDistanceKm + sumDistance * SeriesDistanceUnit, longitude, latitude};
}

double MoonHorizontalParallax(double distanceKm)
{
    return ArcSin(EarthEquatorialRadiusKm / distanceKm);
}

double MoonSemiDiameter(double distanceKm)
{
    return ArcSin(MoonRadiusKm / distanceKm);
}

double MoonRisingAltitude(double distanceKm, double starRiseAltitude)
{
    return MoonHorizontalParallax(distanceKm) - MoonSemiDiameter(distanceKm) + starRiseAltitude;
}

} // namespace astro
