/*
 * Converts a site's degrees to radians.
 */
#include "astro/site.h"

#include "astro/constants.h"

namespace astro {

SiteQuantities MakeSiteQuantities(double latitudeDeg, double westLongitudeDeg, double hoursFromUt)
{
    constexpr double EquatorLatitude = 1e-6;
    const double latitude = latitudeDeg * DegToRad;
    // Only an exact zero is replaced; every other latitude, however small, passes unchanged.
    return {latitude == 0.0 ? EquatorLatitude : latitude, westLongitudeDeg * DegToRad, hoursFromUt};
}

} // namespace astro
