/*
 * Supplies a meteor stream's radiant as one day's object columns, setting only the Earth-vector
 * flag and the two position columns.
 */
#include "astro/meteor_run_object.h"

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/meteor_activity.h"

namespace astro {

std::optional<ObjectColumns> MeteorRunObject::ColumnsAt(double julianDay, const SunPositionResult& sun)
{
    ObjectColumns columns;
    columns.hasEarthVector = true;
    columns.rightAscension = NoValue;
    columns.declination = NoValue;
    if (const std::optional<EquatorialPosition> radiant = RadiantPosition(stream_, sun.longitude)) {
        // RadiantPosition gives J2000.0 coordinates; here they are precessed to the equinox of
        // julianDay.
        const EquatorialPosition ofDate = Precess(J2000, julianDay, radiant->rightAscension, radiant->declination);
        columns.rightAscension = ofDate.rightAscension;
        columns.declination = ofDate.declination;
    }
    return columns;
}

} // namespace astro
