/*
 * Expresses precession as a 3 x 3 matrix: the x axis (right ascension 0) and the y axis (right
 * ascension pi/2) are precessed as directions, and the pole completes the frame as their cross
 * product.
 */
#include "astro/precession_rotation.h"

#include "astro/constants.h"
#include "astro/coordinates.h"

namespace astro {

Rotation PrecessionRotation(double julianDayFrom, double julianDayTo)
{
    // Precess keeps the angle formulas in one place.
    return RotationOfAxes(UnitVectorOf(Precess(julianDayFrom, julianDayTo, 0.0, 0.0)),
                          UnitVectorOf(Precess(julianDayFrom, julianDayTo, Pi / 2, 0.0)));
}

Rotation RotationOfAxes(const Vector3& xAxis, const Vector3& yAxis)
{
    // z = x cross y, computed directly rather than by precessing the pole.
    const Vector3 zAxis{xAxis.y * yAxis.z - xAxis.z * yAxis.y, xAxis.z * yAxis.x - xAxis.x * yAxis.z,
                        xAxis.x * yAxis.y - xAxis.y * yAxis.x};
    Rotation rotation;
    // Each axis image is stored as a column, so Rotate's row products sum v.x times xImage, v.y
    // times yImage and v.z times zAxis.
    rotation.rows[0] = {xAxis.x, yAxis.x, zAxis.x};
    rotation.rows[1] = {xAxis.y, yAxis.y, zAxis.y};
    rotation.rows[2] = {xAxis.z, yAxis.z, zAxis.z};
    return rotation;
}

} // namespace astro
