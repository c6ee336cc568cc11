#pragma once
// Apparent magnitudes of the planets.
#include "astro/planet_tables.h"

namespace astro {

// Phase angle Sun - body - Earth from the three distances, by the law of cosines.
//   sunDistance r, earthDistance Delta, earthSunDistance R: AU, above 0.
//   Returns degrees in [0, 180); 0 when |cos i| >= 1 (rounding, or a triangle that cannot close).
double PhaseAngleDegrees(double sunDistance, double earthDistance, double earthSunDistance);

// A planet's apparent visual magnitude: V = A0 + 5 log10(r Delta) + A1 i + A2 i^2 + A3 i^3 with
// the coefficients of PlanetMagnitudeCoefficients (Meeus, Astronomical Algorithms, ch. 41) and, for
// Saturn, the ring term -2.6 |sin B| + 1.25 sin^2 B, B the tilt of the ring plane to the line of
// sight (ring plane of Meeus ch. 45, ecliptic through the fixed obliquity 0.4091 rad).
//   sunDistance, earthDistance, earthSunDistance: AU, above 0.
//   rightAscension, declination: the planet's geocentric direction, radians (J2000.0 or of date:
//   the ring term does not tell them apart); julianDay: the instant, for the ring's node.
double PlanetMagnitude(Planet planet, double sunDistance, double earthDistance, double earthSunDistance,
                       double rightAscension, double declination, double julianDay);

} // namespace astro
