#pragma once
// The orbit of a comet or minor planet in the form the daily positions need.
#include <optional>

#include "astro/orbit_vectors.h"
#include "astro/orbital_elements.h"

namespace astro {

struct OrbitParameters {
    double perihelionTime = 0;      // Julian day of a perihelion passage
    double period = 0;              // days; 0 for e >= 1
    double eccentricity = 0;
    double perihelionDistance = 0;  // q, AU
    double semiMajorAxis = 0;       // a, AU; 0 for e >= 1
    double node = 0;                // Omega, radians
    double perihelionArgument = 0;  // omega, radians
    double inclination = 0;         // i, radians
    double orbitObliquity = 0;      // RangeObliquity of the perihelion time, radians
    OrbitVectors vectors;           // P and Q, equatorial, in the frame of the elements
};

// The orbit of a set of elements (the orbit part of PrepareRun). Comet style: T and q as given;
// for e < 1 also a = q / (1 - e) and the period 2 Pi a^1.5 / k. Minor-planet style: a as given,
// mean motion n = 0.9856076686 / a^1.5 degrees a day, T = epoch - M / n, period 360 / n and
// q = a (1 - e). The orbit is turned to the equator with RangeObliquity(T); the elements are
// taken as they stand (normally referred to J2000.0), and so are the positions derived from them.
//   Returns no orbit for elements that CheckOrbitalElements refuses.
std::optional<OrbitParameters> PrepareOrbit(const OrbitalElements& elements);

} // namespace astro
