#pragma once
// The moment a world map shows: its times and texts, the Sun's and the Moon's positions, "now".
#include "world/world_map_view.h"

#include <QDateTime>

namespace world {

// Sets the moment from a local date and time (its date and time fields are read as they stand)
// and the zone: UT = local - minutesFromUt. Fills day start, day fraction, moment, the sidereal
// time at 0h and the six texts ("2024-Mar-20", "00:00", "Wednesday").
void SetMapTime(WorldMapView& view, const QDateTime& local, int minutesFromUt);

// The moment now for a site `minutesFromUt` from UT (60 more with summer time): UT from the
// computer's UTC clock plus the site's zone, whatever zone the computer keeps. Stores the zone
// minutes and the summer flag in the view.
void SetMapTimeNow(WorldMapView& view, int minutesFromUt, bool summer);

// Sets the map to the present with the view's own zone minutes, then the Sun and the Moon.
void WorldMapNow(WorldMapView& view);

// The Sun's and the Moon's right ascension and declination of date at the moment; illuminated fraction 1.
void MapSunMoon(WorldMapView& view);

// The local date and time (fields in a UTC QDateTime, to the minute) of a Julian day of UT in a
// zone `minutesFromUt` ahead of UT.
QDateTime LocalOfJulian(double julianDay, int minutesFromUt);

// Greenwich sidereal time of the moment, radians (not reduced).
double MomentSiderealTime(const WorldMapView& view);

} // namespace world
