#pragma once
// Precession as a rotation of rectangular equatorial vectors, for runs that move many vectors
// between the same two equinoxes.
#include <array>

#include "astro/vector3.h"

namespace astro {

// Rows of a 3 x 3 rotation.
struct Rotation {
    std::array<Vector3, 3> rows{};
};

// The rotation from the mean equator and equinox of julianDayFrom to that of julianDayTo, the same
// rotation as Precess (IAU 1976 angles, Meeus 21.2-21.4) applied to a vector.
//   julianDayFrom, julianDayTo: Julian days (TT or UT alike).
Rotation PrecessionRotation(double julianDayFrom, double julianDayTo);

inline Vector3 Rotate(const Rotation& r, const Vector3& v)
{
    auto dot = [&v](const Vector3& row) { return row.x * v.x + row.y * v.y + row.z * v.z; };
    return {dot(r.rows[0]), dot(r.rows[1]), dot(r.rows[2])};
}

// The rotation that takes the x and y axes to the given unit vectors; the pole's image is their cross
// product (asin near 1 would lose digits).
Rotation RotationOfAxes(const Vector3& xImage, const Vector3& yImage);

// The rotation that applies first, then second.
inline Rotation Then(const Rotation& first, const Rotation& second)
{
    Rotation product;
    for (int i = 0; i < 3; ++i) {
        const Vector3& row = second.rows[i];
        product.rows[i] = {row.x * first.rows[0].x + row.y * first.rows[1].x + row.z * first.rows[2].x,
                           row.x * first.rows[0].y + row.y * first.rows[1].y + row.z * first.rows[2].y,
                           row.x * first.rows[0].z + row.y * first.rows[1].z + row.z * first.rows[2].z};
    }
    return product;
}

} // namespace astro
