/*
 * Presents one planet as a run object. Its orbit record is built once, at construction, for the
 * graph's range. Each day's J2000 position is then precessed to that day's equinox for the
 * columns.
 */
#include "astro/planet_run_object.h"

#include "astro/constants.h"
#include "astro/coordinates.h"

namespace astro {

// The record is built in the initializer list, so record() is usable as soon as the object exists.
PlanetRunObject::PlanetRunObject(Planet planet, double rangeStart, double rangeFinish)
    : record_(SetupPlanetOrbit(planet, rangeStart, rangeFinish))
{
}

std::optional<ObjectColumns> PlanetRunObject::ColumnsAt(double julianDay, const SunPositionResult& sun)
{
    const PlanetPositionResult position = PlanetPosition(record_, julianDay, sun);
    const EquatorialPosition ofDate =
        Precess(J2000, julianDay, position.j2000.rightAscension, position.j2000.declination);
    ObjectColumns columns;
    columns.rightAscension = ofDate.rightAscension;
    columns.declination = ofDate.declination;
    columns.sunDistance = position.sunDistanceAu;
    // Unlike the orbit object's columns, hasEarthVector and the vector fields are not set here.
    columns.earthDistance = position.earthDistanceAu;
    return columns;
}

} // namespace astro
