#include "astro/earth_sun.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/earth_vsop_tables.h"
#include "astro/precession_rotation.h"
#include "astro/vector3.h"

namespace astro {

namespace {

constexpr double JulianMillennium = 365250.0;
constexpr double SeriesUnit = 1e-8;

// Sum of X0 + X1 tau + ... + X4 tau^4 of one coordinate, in radians or AU.
double EvaluateCoordinate(const vsop::Coordinate& coordinate, double tau)
{
    double sum = 0.0;
    for (auto power = coordinate.rbegin(); power != coordinate.rend(); ++power) {
        double series = 0.0;
        for (const vsop::Term& term : *power) {
            series += term.amplitude * std::cos(term.phase + term.frequency * tau);
        }
        sum = sum * tau + series;
    }
    return sum * SeriesUnit;
}

} // namespace

EarthHeliocentricPosition EarthHeliocentric(double julianDay)
{
    const double tau = (julianDay - J2000) / JulianMillennium;
    return {NormRadians(EvaluateCoordinate(vsop::EarthLongitude, tau)),
            EvaluateCoordinate(vsop::EarthLatitude, tau),
            EvaluateCoordinate(vsop::EarthRadius, tau)};
}

SunPositionResult SunPosition(double julianDay)
{
    const EarthHeliocentricPosition earth = EarthHeliocentric(julianDay);
    const double longitude = NormRadians(earth.longitude + Pi);
    const double latitude = -earth.latitude;

    // Ecliptic of the theory (VSOP87) to the mean equator and equinox J2000.0 (FK5), Meeus 26.3.
    const double x0 = earth.radius * std::cos(latitude) * std::cos(longitude);
    const double y0 = earth.radius * std::cos(latitude) * std::sin(longitude);
    const double z0 = earth.radius * std::sin(latitude);
    const double x = x0 + 0.00000044036 * y0 - 0.000000190919 * z0;
    const double y = -0.000000479966 * x0 + 0.917482137087 * y0 - 0.397776982902 * z0;
    const double z = 0.397776982902 * y0 + 0.917482137087 * z0;

    // The direction comes from the rotated vector, latitude included: against the ecliptic of J2000.0
    // the Sun's latitude grows by about 47" a century, so neglecting it (as is harmless for the
    // ecliptic of date) would shift the declination by minutes of arc a few centuries away.
    const EquatorialPosition direction = DirectionOf({x, y, z});
    const double rightAscension = direction.rightAscension;
    const double declination = direction.declination;

    return {x, y, z, rightAscension, declination, earth.radius, longitude};
}

EquatorialPosition SunOfDate(const SunPositionResult& sun, const Rotation& toDate)
{
    return DirectionOf(Rotate(toDate, {sun.x, sun.y, sun.z}));
}

} // namespace astro
