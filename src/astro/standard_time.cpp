#include "astro/standard_time.h"

#include <cmath>

namespace astro {

Zone StandardTimeZone(double westLongitudeDeg, double hoursFromUt)
{
    Zone zone;
    zone.zoneHours = -std::floor(westLongitudeDeg / 15 + 0.5);
    if (hoursFromUt != std::floor(hoursFromUt)) {
        // Towards the site's hours, not by their sign: Newfoundland (-3.5 h) lies at 52.7 W, whose
        // whole-hour zone is -4; moving by the sign would give -4.5, an hour off the site's clock.
        zone.zoneHours += hoursFromUt > zone.zoneHours ? 0.5 : -0.5;
    }
    zone.zoneCorrection = hoursFromUt - zone.zoneHours;
    return zone;
}

} // namespace astro
