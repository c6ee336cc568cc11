#pragma once
// The observing site in the form the engine uses.

namespace astro {

struct SiteQuantities {
    double latitude = 1e-6;  // radians, north positive; never exactly 0
    double longitude = 0.0;  // radians, positive WEST of Greenwich
    double hoursFromUt = 0;  // local standard clock = UT + hoursFromUt (east positive)
};

// Builds the engine's site from a record's degrees: latitude north +, longitude west +.
// A latitude of exactly 0 becomes 1e-6 radians so that no computation sees the equator exactly.
SiteQuantities MakeSiteQuantities(double latitudeDeg, double westLongitudeDeg, double hoursFromUt);

// The zone in which event times are expressed.
struct Zone {
    double zoneHours = 0;      // whole or half hours, east positive
    double zoneCorrection = 0; // site hoursFromUt minus zoneHours; displays add it to event times
};

} // namespace astro
