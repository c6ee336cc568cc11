#pragma once
// Equatorial vectors of date turned into the horizon frame of a site at one sidereal time, for the
// many directions of a chart: one rotation instead of the sines of every hour angle.
#include "astro/precession_rotation.h"

namespace astro {

// The rotation from equatorial unit vectors of date to the horizon frame of HorizontalPositionOfVector
// (x towards the south point, y towards the west point, z towards the zenith).
//   localSidereal: radians; sinLatitude, cosLatitude: of the site's latitude.
Rotation HorizonRotation(double localSidereal, double sinLatitude, double cosLatitude);

} // namespace astro
