#pragma once
// From a heliocentric to a geocentric position.
#include "astro/earth_sun.h"
#include "astro/vector3.h"

namespace astro {

struct GeocentricPositionResult {
    EquatorialPosition j2000; // geocentric right ascension [0, 2 Pi) and declination, J2000.0
    double earthDistanceAu;   // Delta
    Vector3 vector;           // geocentric equatorial vector, AU, J2000.0
};

// The geocentric place of a body: its heliocentric vector plus the Sun's geocentric vector of the
// same instant. Geometric: no light time, aberration or nutation.
//   heliocentric: equatorial vector, AU, mean equator and equinox J2000.0 (the Sun's frame).
inline GeocentricPositionResult GeocentricPosition(const Vector3& heliocentric, const SunPositionResult& sun)
{
    const Vector3 geocentric = heliocentric + Vector3{sun.x, sun.y, sun.z};
    return {DirectionOf(geocentric), Length(geocentric), geocentric};
}

} // namespace astro
