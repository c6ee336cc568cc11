/*
 * Computes the Earth's heliocentric position from the abridged VSOP87 series and turns it into the
 * Sun's geocentric place on the J2000.0 equator. EarthHeliocentric evaluates each coordinate's
 * series directly. SunFromEarth reverses the Earth's direction and rotates it from the ecliptic to
 * the equator. SunPositionsByDay gives the same result, but it keeps the cosine and sine of every
 * term between calls. When it is asked for the day exactly after its last call, it advances each
 * term by one day's rotation instead of calling cos and sin.
 */
#include "astro/earth_sun.h"

#include <cmath>
#include <limits>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/earth_vsop_tables.h"
#include "astro/sun_positions_by_day.h"
#include "astro/precession_rotation.h"
#include "astro/vector3.h"

namespace astro {

namespace {

// tau counts Julian millennia of days from J2000.0, the unit the series frequencies are given in.
constexpr double JulianMillennium = 365250.0;
// Amplitudes are stored in units of 1e-8 radian or AU, so every total is scaled once at the end.
constexpr double SeriesUnit = 1e-8;

// Sum of X0 + X1 tau + ... + X4 tau^4 of one coordinate, in radians or AU.
double EvaluateCoordinate(const vsop::Coordinate& coordinate, double tau)
{
    double sum = 0.0;
    // Horner's scheme from the highest power down: ((X4 tau + X3) tau + ...) tau + X0.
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
    // One century after J2000.0 (julianDay = J2000 + 36525) gives tau = 0.1.
    const double tau = (julianDay - J2000) / JulianMillennium;
    return {NormRadians(EvaluateCoordinate(vsop::EarthLongitude, tau)),
            EvaluateCoordinate(vsop::EarthLatitude, tau),
            EvaluateCoordinate(vsop::EarthRadius, tau)};
}

namespace {

// The Sun's position from the Earth's heliocentric one.
SunPositionResult SunFromEarth(const EarthHeliocentricPosition& earth)
{
    // The Sun seen from the Earth lies exactly opposite the Earth seen from the Sun, so the
    // distance stays the same.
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

} // namespace

SunPositionResult SunPosition(double julianDay)
{
    return SunFromEarth(EarthHeliocentric(julianDay));
}

EquatorialPosition SunOfDate(const SunPositionResult& sun, const Rotation& toDate)
{
    return DirectionOf(Rotate(toDate, {sun.x, sun.y, sun.z}));
}

// Starting at NaN makes the first comparison with lastDay_ + 1 false, so the first call always
// evaluates every term in full.
SunPositionsByDay::SunPositionsByDay() : lastDay_(std::numeric_limits<double>::quiet_NaN())
{
    const std::array<const vsop::Coordinate*, 3> coordinates{&vsop::EarthLongitude, &vsop::EarthLatitude,
                                                             &vsop::EarthRadius};
    for (std::size_t k = 0; k < coordinates.size(); ++k)
        for (std::size_t power = 0; power < 5; ++power)
            for (const vsop::Term& term : (*coordinates[k])[power]) {
                TurningTerm turning{term.amplitude, term.phase, term.frequency};
                // Per day, tau grows by 1/JulianMillennium, so each term's argument turns by
                // frequency/JulianMillennium radians; this step is stored as its cosine and sine.
                turning.stepC = std::cos(term.frequency / JulianMillennium);
                turning.stepS = std::sin(term.frequency / JulianMillennium);
                series_[k][power].push_back(turning);
            }
}

double SunPositionsByDay::Evaluate(Powers& powers, double tau, bool nextDay)
{
    double sum = 0.0;
    for (auto power = powers.rbegin(); power != powers.rend(); ++power) {
        double series = 0.0;
        for (TurningTerm& term : *power) {
            // Angle addition: cos(a+d) = c cos d - s sin d and sin(a+d) = s cos d + c sin d. The
            // new c waits in a temporary because s still needs the old one.
            if (nextDay) {
                const double c = term.c * term.stepC - term.s * term.stepS;
                term.s = term.s * term.stepC + term.c * term.stepS;
                term.c = c;
            } else {
                const double argument = term.phase + term.frequency * tau;
                term.c = std::cos(argument);
                term.s = std::sin(argument);
            }
            series += term.amplitude * term.c;
        }
        sum = sum * tau + series;
    }
    return sum * SeriesUnit;
}

SunPositionResult SunPositionsByDay::At(double julianDay)
{
    // Only an exact one-day step uses the stored terms; any other day recomputes them from the
    // phase. All three coordinates are evaluated on every call, so their stored terms always
    // belong to the same day.
    const bool nextDay = julianDay == lastDay_ + 1.0;
    lastDay_ = julianDay;
    const double tau = (julianDay - J2000) / JulianMillennium;
    const EarthHeliocentricPosition earth{NormRadians(Evaluate(series_[0], tau, nextDay)),
                                          Evaluate(series_[1], tau, nextDay), Evaluate(series_[2], tau, nextDay)};
    return SunFromEarth(earth);
}

} // namespace astro
