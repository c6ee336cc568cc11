#pragma once
// Kepler's equation for elliptic orbits, shared by the planets and the minor planets.

#include "astro/constants.h"

namespace astro {

// Gauss' gravitational constant k, radians per day (the Sun's mean motion at 1 AU).
inline constexpr double GaussianConstant = 0.01720209895;

// The same in degrees per day, 0.9856076686: a body's mean motion is this over a^1.5 (a in AU).
inline constexpr double MeanMotionAtOneAuDeg = GaussianConstant * RadToDeg;

// Mean anomaly of a body on its ellipse, 2 Pi (julianDay - perihelionTime) / period.
//   julianDay, perihelionTime: Julian days; period: days, above 0. Returns radians, not reduced.
double MeanAnomalyAt(double julianDay, double perihelionTime, double period);

// Eccentric anomaly E with E - e sin E = M (Meeus, Astronomical Algorithms, ch. 30): Newton's
// method from E = M + e sin M, each step held inside the bracket of the root, which halves where a
// step would leave it. The same root as Sinnott's binary search of 53 halvings to 1e-15, at a
// quarter of its cost (the planet table solves seven orbits a day); converges for every e below 1.
//   meanAnomaly: radians, any value (reduced first); eccentricity: [0, 1).
//   Returns radians in [-Pi, Pi], of the sign of the reduced M in (-Pi, Pi].
double SolveKepler(double meanAnomaly, double eccentricity);

} // namespace astro
