#pragma once
// Daily positions of a comet or minor planet from its orbit: two-body motion, no perturbations,
// light time or aberration.
#include <optional>

#include "astro/earth_sun.h"
#include "astro/orbit_parameters.h"
#include "astro/vector3.h"

namespace astro {

// The body's heliocentric equatorial vector at julianDay, AU, in the frame of its elements.
//   e < 1: Kepler's equation (SolveKepler), which always succeeds; e >= 1: SolveNonElliptic with
//   t = julianDay - T, which gives no vector where its series does not converge.
std::optional<Vector3> OrbitHeliocentricPosition(const OrbitParameters& orbit, double julianDay);

struct OrbitPositionResult {
    EquatorialPosition j2000; // geocentric right ascension and declination, radians, J2000.0
    double sunDistanceAu = 0;    // r
    double earthDistanceAu = 0;  // Delta
    Vector3 heliocentric;        // AU, J2000.0
};

// The body's geocentric position at julianDay, taking its elements as referred to J2000.0 (the
// Sun's frame); none when the orbit has no solution that day.
//   sun: SunPosition of the same julianDay.
std::optional<OrbitPositionResult> OrbitPosition(const OrbitParameters& orbit, double julianDay,
                                                 const SunPositionResult& sun);

} // namespace astro
