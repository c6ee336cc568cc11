/*
 * Fills one day's columns for a body on its orbit. The J2000 geocentric direction is precessed to
 * the day's equinox, and the distances and heliocentric vector are copied alongside it. A day with
 * no orbit solution gives no columns.
 */
#include "astro/orbit_run_object.h"

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/orbit_position.h"

namespace astro {

std::optional<ObjectColumns> OrbitRunObject::ColumnsAt(double julianDay, const SunPositionResult& sun)
{
    const std::optional<OrbitPositionResult> position = OrbitPosition(orbit_, julianDay, sun);
    if (!position)
        return std::nullopt;
    // OrbitPosition returns J2000.0 coordinates, while the columns show the equinox of the day.
    const EquatorialPosition ofDate =
        Precess(J2000, julianDay, position->j2000.rightAscension, position->j2000.declination);
    ObjectColumns columns;
    columns.rightAscension = ofDate.rightAscension;
    columns.declination = ofDate.declination;
    columns.sunDistance = position->sunDistanceAu;
    columns.earthDistance = position->earthDistanceAu;
    // The vector columns below stay heliocentric J2000.0 and are not precessed.
    columns.hasEarthVector = true;
    columns.x = position->heliocentric.x;
    columns.y = position->heliocentric.y;
    columns.z = position->heliocentric.z;
    return columns;
}

} // namespace astro
