#pragma once
// Greenwich mean sidereal time.

namespace astro {

// Greenwich mean sidereal time at the 0h UT nearest to julianDay (T taken at floor(j) + 0.5).
//   Returns radians in [0, 2 Pi). IAU 1982 expression (Meeus, Astronomical Algorithms, 12.4).
double SiderealTimeAtZeroHours(double julianDay);

} // namespace astro
