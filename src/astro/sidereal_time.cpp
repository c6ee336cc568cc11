/*
 * Greenwich mean sidereal time at 0h UT by the cubic in Julian centuries.
 */
#include "astro/sidereal_time.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"

namespace astro {

double SiderealTimeAtZeroHours(double julianDay)
{
    // Julian days begin at noon, so floor(j) + 0.5 is the 0h UT closest to j; for example,
    // 2451545.3 and 2451545.9 both give 2451545.5.
    const double t = (std::floor(julianDay) + 0.5 - J2000) / 36525.0;
    const double degrees =
        100.46061837 + 36000.770053608 * t + 0.000387933 * t * t - t * t * t / 38710000.0;
    return DegreesToReducedRadians(degrees);
}

} // namespace astro
