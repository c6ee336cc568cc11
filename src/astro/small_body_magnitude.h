#pragma once
// Apparent magnitudes of minor planets and comets.
#include <optional>

namespace astro {

// Absolute magnitudes at or below this (-100) mean that the object has no magnitude.
inline constexpr double NoAbsoluteMagnitude = -100.0;

// A minor planet's visual magnitude by the H, G system (IAU 1985; Meeus, Astronomical Algorithms,
// 33.14): V = H + 5 log10(r Delta) - 2.5 log10((1 - G) Phi1 + G Phi2), Phi1 = exp(-3.33
// tan^0.63(beta/2)), Phi2 = exp(-1.87 tan^1.22(beta/2)), when G >= 0 and 0 <= beta <= 120 degrees;
// otherwise V = H + 5 log10(r Delta).
//   absoluteMagnitude H (none when -100 or less); slope G; sunDistance r, earthDistance Delta: AU,
//   above 0; phaseAngle beta: degrees (PhaseAngleDegrees).
std::optional<double> MinorPlanetMagnitude(double absoluteMagnitude, double slope, double sunDistance,
                                           double earthDistance, double phaseAngle);

// A comet's total visual magnitude, V = H + 5 log10 Delta + K log10 r (Meeus 33.13 with K = 2.5 n).
//   absoluteMagnitude H (none when -100 or less); magnitudeConstant K (none when negative);
//   sunDistance r, earthDistance Delta: AU, above 0.
std::optional<double> CometMagnitude(double absoluteMagnitude, double magnitudeConstant, double sunDistance,
                                     double earthDistance);

} // namespace astro
