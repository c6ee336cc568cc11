/*
 * Computes a planet's visual magnitude from its distances to the Sun and the Earth, the phase
 * angle that they imply, and a cubic phase law. The phase angle comes from the law of cosines on
 * the three distances. For Saturn, a ring term is added from the tilt of the ring plane to the
 * line of sight; that tilt turns the equatorial direction into ecliptic coordinates through one
 * fixed obliquity.
 */
#include "astro/planet_magnitude.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"

namespace astro {

namespace {

// A fixed obliquity in radians, used for every date when equatorial coordinates are turned to the
// ecliptic.
constexpr double RingObliquity = 0.4091;
constexpr double JulianCentury = 36525.0;

// sin B of Saturn's ring plane seen from the Earth (Meeus ch. 45: node and inclination of the ring
// plane on the ecliptic of date).
double SaturnRingTilt(double rightAscension, double declination, double julianDay)
{
    const double t = (julianDay - J2000) / JulianCentury;
    // atan2 keeps the quadrant of the ecliptic longitude, giving a value in (-Pi, Pi]; only its
    // sine is used later.
    const double longitude =
        std::atan2(std::sin(rightAscension) * std::cos(RingObliquity) + std::tan(declination) * std::sin(RingObliquity),
                   std::cos(rightAscension));
    const double latitude = ArcSin(std::sin(declination) * std::cos(RingObliquity) -
                                   std::cos(declination) * std::sin(RingObliquity) * std::sin(rightAscension));
    const double ringNode = (169.50847 + 1.394681 * t + 0.000412 * t * t) * DegToRad;
    const double ringInclination = (28.075216 - 0.012998 * t + 0.000004 * t * t) * DegToRad;
    // At t = 0 the node is 169.50847 degrees and the inclination 28.075216 degrees. A direction
    // with beta = 0 and lambda - Omega = 90 degrees gives sin B = sin 28.08 degrees, about 0.47.
    return std::sin(ringInclination) * std::cos(latitude) * std::sin(longitude - ringNode) -
           std::cos(ringInclination) * std::sin(latitude);
}

} // namespace

double PhaseAngleDegrees(double sunDistance, double earthDistance, double earthSunDistance)
{
    const double cosine = (sunDistance * sunDistance + earthDistance * earthDistance -
                           earthSunDistance * earthSunDistance) /
                          (2 * sunDistance * earthDistance);
    // The negated test also sends an infinite or NaN cosine, which a zero distance produces, to 0
    // degrees. It also catches cosines that rounding pushes past plus or minus 1.
    if (!(std::fabs(cosine) < 1))
        return 0;
    return std::acos(cosine) * RadToDeg;
}

double PlanetMagnitude(Planet planet, double sunDistance, double earthDistance, double earthSunDistance,
                       double rightAscension, double declination, double julianDay)
{
    const MagnitudeCoefficients& a = PlanetMagnitudeCoefficients(planet);
    const double i = PhaseAngleDegrees(sunDistance, earthDistance, earthSunDistance);
    // The phase term is in nested form: ((A3 i + A2) i + A1) i equals A1 i + A2 i^2 + A3 i^3, with
    // no constant, so i = 0 adds nothing.
    double magnitude = a[0] + 5 * std::log10(sunDistance * earthDistance) + ((a[3] * i + a[2]) * i + a[1]) * i;
    if (planet == Planet::Saturn) {
        const double sinB = SaturnRingTilt(rightAscension, declination, julianDay);
        // At |sin B| = 0.47 this term is -1.222 + 0.276, so Saturn is about 0.95 magnitude
        // brighter; edge-on rings (sin B = 0) add nothing.
        magnitude += -2.6 * std::fabs(sinB) + 1.25 * sinB * sinB;
    }
    return magnitude;
}

} // namespace astro
