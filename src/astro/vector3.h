#pragma once
// Rectangular vectors of the engine: heliocentric and geocentric positions in AU.
#include <cmath>

#include "astro/angles.h"
#include "astro/coordinates.h"

namespace astro {

struct Vector3 {
    double x = 0, y = 0, z = 0;
};

inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator*(double factor, const Vector3& v) { return {factor * v.x, factor * v.y, factor * v.z}; }

inline double Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Right ascension and declination of an equatorial vector; the frame is the vector's.
inline EquatorialPosition DirectionOf(const Vector3& v)
{
    const SphericalDirection direction = RectangularToSpherical(v.x, v.y, v.z);
    return {direction.longitude, direction.latitude};
}

// The unit vector of a direction.
inline Vector3 UnitVectorOf(const EquatorialPosition& p)
{
    return {std::cos(p.declination) * std::cos(p.rightAscension), std::cos(p.declination) * std::sin(p.rightAscension),
            std::sin(p.declination)};
}

} // namespace astro
