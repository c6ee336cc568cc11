#pragma once
// Position in orbit of a body on a parabola or hyperbola (e >= 1).
#include <optional>

namespace astro {

struct OrbitAnomaly {
    double trueAnomaly; // v, radians, (-Pi, Pi)
    double radiusAu;    // r, distance from the Sun
};

// True anomaly and radius vector for e >= 1.
//   daysFromPerihelion: t = julianDay - T, any sign; perihelionDistance q: AU, above 0;
//   eccentricity: 1 or more.
//   e = 1: Barker's equation s^3 + 3 s = W, W = 3 k t / (sqrt(2) q^1.5), s = tan(v/2), by Newton's
//   method from s = W/3 (Meeus, Astronomical Algorithms, ch. 34).
//   e > 1: the series method of Landgraf for near-parabolic orbits (Meeus, ch. 35); it converges
//   only for moderate anomalies and gives no value beyond them (more than 50 terms, a term above
//   10000 or more than 50 rounds).
//   Every loop is capped and tests convergence relative to the size of s, so the solution either
//   converges or fails: it never hangs. q <= 0, e < 1 or non-finite input gives no value.
std::optional<OrbitAnomaly> SolveNonElliptic(double daysFromPerihelion, double perihelionDistance,
                                             double eccentricity);

} // namespace astro
