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

} // namespace astro
