#include "astro/moon_position.h"

#include <array>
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

// cos x + i sin x, multiplied as a complex number: the product of two is the phasor of the sum of
// their angles.
struct Phasor {
    double c = 1.0, s = 0.0;
};

Phasor operator*(const Phasor& a, const Phasor& b)
{
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

Phasor PhasorOf(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// The phasors of -4 x .. 4 x from one sine and cosine (multiple-angle recurrence), exact to
// rounding: the series' terms then need products rather than a sine each.
class AngleMultiples {
public:
    explicit AngleMultiples(double angle)
    {
        const Phasor unit = PhasorOf(angle);
        for (int k = 1; k <= Largest; ++k) {
            powers_[Largest + k] = powers_[Largest + k - 1] * unit;
            powers_[Largest - k] = {powers_[Largest + k].c, -powers_[Largest + k].s};
        }
    }
    const Phasor& operator[](int multiple) const { return powers_[static_cast<std::size_t>(multiple + Largest)]; }

private:
    static constexpr int Largest = 4; // the largest multiple in the tables
    std::array<Phasor, 2 * Largest + 1> powers_{};
};

struct ArgumentMultiples {
    AngleMultiples d, m, mPrime, f;
    double eccentricityFactor;
};

// The phasor of one term's argument, and the factor E^|m| that scales the terms carrying M.
struct TermArgument {
    Phasor phasor;
    double factor;
};

TermArgument ArgumentOf(const LunarArgumentMultiples& multiples, const ArgumentMultiples& a)
{
    const Phasor phasor = a.d[multiples.d] * a.m[multiples.m] * a.mPrime[multiples.mPrime] * a.f[multiples.f];
    const int eccentricityPower = std::abs(multiples.m);
    const double factor = eccentricityPower == 0   ? 1.0
                          : eccentricityPower == 1 ? a.eccentricityFactor
                                                   : a.eccentricityFactor * a.eccentricityFactor;
    return {phasor, factor};
}

} // namespace

MoonPositionResult MoonPosition(double julianDay)
{
    const double t = (julianDay - J2000) / JulianCentury;
    const LunarArguments a = ArgumentsAt(t);
    const ArgumentMultiples multiples{AngleMultiples(a.elongation), AngleMultiples(a.sunAnomaly),
                                      AngleMultiples(a.moonAnomaly), AngleMultiples(a.latitudeArgument),
                                      a.eccentricityFactor};

    double sumLongitude = 0.0;
    double sumDistance = 0.0;
    for (const LongitudeDistanceTerm& term : MoonSeries.longitudeDistance) {
        const TermArgument argument = ArgumentOf(term.multiples, multiples);
        sumLongitude += argument.factor * term.longitude * argument.phasor.s;
        sumDistance += argument.factor * term.distance * argument.phasor.c;
    }
    double sumLatitude = 0.0;
    for (const LatitudeTerm& term : MoonSeries.latitude) {
        const TermArgument argument = ArgumentOf(term.multiples, multiples);
        sumLatitude += argument.factor * term.latitude * argument.phasor.s;
    }

    // Additive terms: A1 is due to Venus, A2 to Jupiter, L' - F to the flattening of the Earth.
    const Phasor a1 = PhasorOf(a.a1);
    const Phasor meanLongitude = PhasorOf(a.meanLongitude);
    const AngleMultiples& f = multiples.f;
    const AngleMultiples& mPrime = multiples.mPrime;
    sumLongitude += 3958.0 * a1.s + 1962.0 * (meanLongitude * f[-1]).s + 318.0 * std::sin(a.a2);
    sumLatitude += -2235.0 * meanLongitude.s + 382.0 * std::sin(a.a3) + 175.0 * (a1 * f[-1]).s +
                   175.0 * (a1 * f[1]).s + 127.0 * (meanLongitude * mPrime[-1]).s -
                   115.0 * (meanLongitude * mPrime[1]).s;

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
