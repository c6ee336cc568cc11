#include "astro/horizon_rotation.h"

#include <cmath>

namespace astro {

Rotation HorizonRotation(double localSidereal, double sinLatitude, double cosLatitude)
{
    // cos(dec) cos(H) and cos(dec) sin(H) are linear in the vector: H = sidereal time - RA.
    const double c = std::cos(localSidereal);
    const double s = std::sin(localSidereal);
    Rotation rotation;
    rotation.rows[0] = {sinLatitude * c, sinLatitude * s, -cosLatitude};
    rotation.rows[1] = {s, -c, 0.0};
    rotation.rows[2] = {cosLatitude * c, cosLatitude * s, sinLatitude};
    return rotation;
}

} // namespace astro
