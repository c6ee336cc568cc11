#pragma once
// Three-point interpolation of daily tabulated values.

namespace astro {

// Value at n from y1, y2, y3 tabulated at n = -1, 0, +1 (Meeus 3.3). n may lie outside [-1, 1].
double Interpolate3(double y1, double y2, double y3, double n);

// The same for an angle in radians that may pass through 0 / 2 Pi; jumps larger than Pi/2 between
// neighbours are unwound first. The result is not reduced into [0, 2 Pi).
double Interpolate3Angle(double a1, double a2, double a3, double n);

} // namespace astro
