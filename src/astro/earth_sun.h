#pragma once
// The Earth's heliocentric position (abridged VSOP87) and the Sun's geocentric position.
#include "astro/coordinates.h"
#include "astro/precession_rotation.h"

namespace astro {

struct EarthHeliocentricPosition {
    double longitude; // L, radians, [0, 2 Pi), mean ecliptic and equinox J2000.0
    double latitude;  // B, radians
    double radius;    // R, AU
};

// Earth's heliocentric coordinates from the abridged VSOP87 series for the equinox J2000.0
// (Meeus, Astronomical Algorithms 2nd ed., Appendix III, with the J2000 series of chapter 26).
//   julianDay: UT, no Delta-T correction.
EarthHeliocentricPosition EarthHeliocentric(double julianDay);

struct SunPositionResult {
    double x, y, z;        // geocentric rectangular equatorial, AU, equator and equinox J2000.0
    double rightAscension; // radians, [0, 2 Pi), J2000.0
    double declination;    // radians
    double distanceAu;     // R
    double longitude;      // the Sun's geometric ecliptic longitude lambda, radians, [0, 2 Pi)
};

// The Sun's geometric position (no aberration, nutation or light time) at a Julian day of UT.
//   Right ascension and declination are the direction of (x, y, z): right to the series' own
//   accuracy (about an arcsecond) over the whole accepted range.
SunPositionResult SunPosition(double julianDay);

// The Sun's right ascension and declination referred to the mean equator and equinox of date: the
// one route by which every run brings the Sun to date.
//   sun: SunPosition of some day; toDate: PrecessionRotation(J2000, that day).
//   Right ascension in [0, 2 Pi), declination in [-Pi/2, Pi/2], radians.
EquatorialPosition SunOfDate(const SunPositionResult& sun, const Rotation& toDate);

} // namespace astro
