#pragma once
// Angle reductions and inverse trigonometric functions that never return NaN for finite input.

namespace astro {

// Reduces an angle in degrees into [0, 360). Every finite input lands in range (also tiny negative
// values, which would otherwise round to exactly 360). Non-finite input returns 0 at once.
double NormDegrees(double degrees);

// Reduces an angle in radians into [0, 2 Pi); same guarantees as NormDegrees.
double NormRadians(double radians);

// An angle in degrees, reduced as NormDegrees, in radians: [0, 2 Pi). For the polynomial arguments
// of the series, which are published in degrees.
double DegreesToReducedRadians(double degrees);

// Reduces an angle in radians into (-Pi, Pi]; Pi stays Pi. Non-finite input returns 0.
double NormSignedRadians(double radians);

// Arcsine in radians, [-Pi/2, Pi/2]. x is clamped to [-1, 1] first, so rounding just past +-1
// gives the limit instead of NaN.
double ArcSin(double x);

// Arccosine in radians, [0, Pi]; x is clamped to [-1, 1] as in ArcSin.
double ArcCos(double x);

// Direction of the vector (x, y) in radians, [0, 2 Pi). (0, 0) gives Pi/2, (0, y<0) gives 3 Pi/2.
double AngleOfVector(double y, double x);

struct SphericalDirection {
    double longitude; // radians, [0, 2 Pi)
    double latitude;  // radians, [-Pi/2, Pi/2]
};

// Spherical direction of a rectangular vector; on the z axis the latitude is +-Pi/2 (sign of z).
SphericalDirection RectangularToSpherical(double x, double y, double z);

} // namespace astro
