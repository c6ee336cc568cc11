#pragma once
// Constants shared by the whole engine.

namespace astro {

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2.0 * Pi;
inline constexpr double DegToRad = Pi / 180.0;
inline constexpr double RadToDeg = 180.0 / Pi;

// Julian day of 2000 January 1, 12h UT (the epoch J2000.0).
inline constexpr double J2000 = 2451545.0;

// Accepted range of Julian days (1311-04-18 to 2680-03-31).
inline constexpr double EarliestJulian = 2200000.0;
inline constexpr double LatestJulian = 2700000.0;

// Sidereal time advances this many radians per day of UT (360.9856 degrees).
inline constexpr double SiderealRate = 6.300388;

// Event markers: the object stays above the altitude all day; the event does not occur or the object
// stays below; a position, rate or magnitude is missing.
inline constexpr double AlwaysUp = 99.0;
inline constexpr double NeverUp = -99.0;
inline constexpr double NoValue = -100.0;

} // namespace astro
