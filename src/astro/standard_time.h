#pragma once
// The zone in which a site's event times are computed.
#include "astro/site.h"

namespace astro {

// The standard zone of a site: the whole-hour zone of its longitude, moved by half an hour towards
// the site's own hours from UT when those are not a whole number, so that half-hour zones (India,
// central Australia, Newfoundland) get event times on the site's clock.
//   westLongitudeDeg: degrees, west positive; hoursFromUt: the site's clock minus UT, east positive.
//   Returns zoneHours (whole or half hours, east positive) and zoneCorrection = hoursFromUt - zoneHours.
Zone StandardTimeZone(double westLongitudeDeg, double hoursFromUt);

} // namespace astro
