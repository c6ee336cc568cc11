#pragma once
// Orientation of an orbit in space: the unit vectors towards perihelion (P) and 90 degrees ahead
// of it in the direction of motion (Q), in equatorial coordinates.
#include <cmath>

#include "astro/vector3.h"

namespace astro {

struct OrbitVectors {
    Vector3 p; // towards perihelion
    Vector3 q; // in the orbit's plane, 90 degrees ahead of P
};

// The vectors P and Q of an orbit (Meeus, Astronomical Algorithms, ch. 33).
//   node (Omega), perihelionArgument (omega), inclination (i): radians, referred to the ecliptic
//   whose obliquity is `obliquity` (radians). The vectors are equatorial, in that ecliptic's frame.
OrbitVectors OrbitVectorsPQ(double node, double perihelionArgument, double inclination, double obliquity);

// The point (xInPlane, yInPlane) of the orbit's plane, x towards perihelion, in space: the
// heliocentric equatorial vector x P + y Q, AU.
inline Vector3 PositionInSpace(const OrbitVectors& vectors, double xInPlane, double yInPlane)
{
    return xInPlane * vectors.p + yInPlane * vectors.q;
}

// The heliocentric vector of a body on an ellipse at eccentric anomaly E: the point
// (a (cos E - e), a sqrt(1 - e^2) sin E) of the orbit's plane (Meeus, ch. 33).
//   semiMajorAxis: AU, above 0; eccentricity: [0, 1); eccentricAnomaly: radians.
inline Vector3 EllipticPosition(const OrbitVectors& vectors, double semiMajorAxis, double eccentricity,
                                double eccentricAnomaly)
{
    const double a = semiMajorAxis, e = eccentricity;
    return PositionInSpace(vectors, a * (std::cos(eccentricAnomaly) - e),
                           a * std::sqrt(1 - e * e) * std::sin(eccentricAnomaly));
}

} // namespace astro
