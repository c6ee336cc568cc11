#pragma once
// The Moon's geocentric position from the truncated ELP-2000/82 series, and the angles that its
// distance sets: horizontal parallax, semi-diameter and the altitude of its rising.

namespace astro {

// Earth's equatorial radius and the Moon's radius, km, as the parallax and semi-diameter use them.
inline constexpr double EarthEquatorialRadiusKm = 6378.14;
inline constexpr double MoonRadiusKm = 1738.0;

struct MoonPositionResult {
    double rightAscension; // radians, [0, 2 Pi), mean equator and equinox of date
    double declination;    // radians, [-Pi/2, Pi/2]
    double distanceKm;     // centre of the Earth to centre of the Moon
    double longitude;      // ecliptic longitude lambda, radians, [0, 2 Pi), mean equinox of date
    double latitude;       // ecliptic latitude beta, radians, [-Pi/2, Pi/2]
};

// The Moon's geometric geocentric position (Meeus, Astronomical Algorithms 2nd ed., chapter 47,
// with all 60 + 60 terms of Tables 47.A and 47.B). No nutation is applied: the coordinates are
// mean, of date.
//   julianDay: treated as dynamical time (no Delta-T), best within a few centuries of 2000.
MoonPositionResult MoonPosition(double julianDay);

// The Moon's equatorial horizontal parallax, arcsin(6378.14 / distance).
//   distanceKm: Earth-Moon distance, km (about 356000 to 407000). Returns radians in [0, Pi/2];
//   a distance of 0 (a record never filled) gives Pi/2 rather than NaN.
double MoonHorizontalParallax(double distanceKm);

// The Moon's geocentric semi-diameter, arcsin(1738 / distance).
//   distanceKm as above. Returns radians in [0, Pi/2].
double MoonSemiDiameter(double distanceKm);

// The Moon's geocentric altitude when its upper limb rises: parallax minus semi-diameter plus the
// rising altitude of a point source (which holds the refraction at the horizon).
//   distanceKm as above; starRiseAltitude: radians, normally -0.009891 (-34 arc minutes).
//   Returns radians, about +0.002 (0.125 degree) at the mean distance (Meeus, chapter 15).
double MoonRisingAltitude(double distanceKm, double starRiseAltitude);

} // namespace astro
