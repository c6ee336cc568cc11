/*
 * Builds an orbit's P and Q vectors from its angles, first in ecliptic components and then turned
 * about the x axis into equatorial ones.
 */
#include "astro/orbit_vectors.h"

#include <cmath>

namespace astro {

OrbitVectors OrbitVectorsPQ(double node, double perihelionArgument, double inclination, double obliquity)
{
    // Each sine and cosine is computed once because both vectors use all eight.
    const double sinNode = std::sin(node), cosNode = std::cos(node);
    const double sinArg = std::sin(perihelionArgument), cosArg = std::cos(perihelionArgument);
    const double sinIncl = std::sin(inclination), cosIncl = std::cos(inclination);
    const double sinObl = std::sin(obliquity), cosObl = std::cos(obliquity);

    // The ecliptic components of P and Q; the equator lies `obliquity` away about the x axis.
    const Vector3 pEcliptic{cosArg * cosNode - sinArg * sinNode * cosIncl,
                            sinArg * cosNode * cosIncl + cosArg * sinNode, sinArg * sinIncl};
    // Q is P with omega advanced by 90 degrees: each cos omega becomes -sin omega and each sin
    // omega becomes cos omega.
    const Vector3 qEcliptic{-sinArg * cosNode - cosArg * sinNode * cosIncl,
                            cosArg * cosNode * cosIncl - sinArg * sinNode, cosArg * sinIncl};
    auto toEquator = [&](const Vector3& v) {
        // Turning by the obliquity keeps x, the equinox direction, fixed. For example, the
        // ecliptic pole (0, 0, 1) goes to (0, -sin eps, cos eps).
        return Vector3{v.x, v.y * cosObl - v.z * sinObl, v.z * cosObl + v.y * sinObl};
    };
    return {toEquator(pEcliptic), toEquator(qEcliptic)};
}

} // namespace astro
