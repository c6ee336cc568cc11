/*
 * Precesses a fixed object's catalogue position once, to the middle of the run's range.
 */
#include "astro/run_object.h"

#include "astro/calendar.h"
#include "astro/coordinates.h"

namespace astro {

FixedRunObject::FixedRunObject(double rightAscension, double declination, double equinoxYear,
                               double rangeStart, double rangeFinish)
{
    // Precess takes Julian days, so the equinox year is converted first.
    const EquatorialPosition middle =
        Precess(EquinoxJulian(equinoxYear), (rangeStart + rangeFinish) / 2, rightAscension, declination);
    columns_.rightAscension = middle.rightAscension;
    columns_.declination = middle.declination;
}

} // namespace astro
