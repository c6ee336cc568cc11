#pragma once
// Coefficients of the abridged VSOP87 series of the Earth, referred to the equinox J2000.0.
#include <array>
#include <span>

namespace astro::vsop {

// One periodic term A cos(P + F tau): A in 1e-8 radian or 1e-8 AU, P in radians, F in radians per
// Julian millennium.
struct Term {
    double amplitude;
    double phase;
    double frequency;
};

// The series X0 .. X4 of one coordinate; element n is multiplied by tau^n. Empty where the
// abridged theory has no terms.
using Coordinate = std::array<std::span<const Term>, 5>;

extern const Coordinate EarthLongitude; // L0 .. L4
extern const Coordinate EarthLatitude;  // B0 .. B4
extern const Coordinate EarthRadius;    // R0 .. R4

} // namespace astro::vsop
