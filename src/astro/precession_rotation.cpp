#include "astro/precession_rotation.h"

#include "astro/constants.h"
#include "astro/coordinates.h"

namespace astro {

Rotation PrecessionRotation(double julianDayFrom, double julianDayTo)
{
    // The columns are the images of the three axes; Precess keeps the angle formulas in one place.
    // The pole's image is the cross product of the other two: asin near 1 would lose digits.
    const Vector3 xAxis = UnitVectorOf(Precess(julianDayFrom, julianDayTo, 0.0, 0.0));
    const Vector3 yAxis = UnitVectorOf(Precess(julianDayFrom, julianDayTo, Pi / 2, 0.0));
    const Vector3 zAxis{xAxis.y * yAxis.z - xAxis.z * yAxis.y, xAxis.z * yAxis.x - xAxis.x * yAxis.z,
                        xAxis.x * yAxis.y - xAxis.y * yAxis.x};
    Rotation rotation;
    rotation.rows[0] = {xAxis.x, yAxis.x, zAxis.x};
    rotation.rows[1] = {xAxis.y, yAxis.y, zAxis.y};
    rotation.rows[2] = {xAxis.z, yAxis.z, zAxis.z};
    return rotation;
}

} // namespace astro
