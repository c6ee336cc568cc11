#pragma once
// A moving object close to the Earth, followed through one day line sample by sample. Near the Earth
// its parallax and its daily motion are too large for the three-day interpolation of the events:
// it may rise twice in one line, and its topocentric place differs from the geocentric one by a
// degree or more.
#include <vector>

#include "astro/constants.h"
#include "astro/day_events.h"
#include "astro/rise_transit_set.h"

namespace astro {

// Nearer than this (AU) on the day before, the day or the day after, a moving object is sampled.
inline constexpr double CloseApproachLimit = 0.02;

// Days between two samples (2.88 minutes).
inline constexpr double CloseStep = 0.002;

struct ClosePositionResult {
    double rightAscension = 0; // topocentric, radians [0, 2 Pi), mean equinox of the day
    double declination = 0;    // topocentric, radians [-Pi/2, Pi/2]
    double altitude = 0;       // topocentric, above the true horizon, radians
    double azimuth = 0;        // radians [0, 2 Pi), from north through east
    double distanceAu = 0;     // geocentric distance
};

// Topocentric place of a moving object at a time of day.
//   window: three consecutive daily records whose Earth and object vectors (heliocentric, AU,
//           J2000.0) are filled; window[1] is the day.
//   context: the site and the sidereal time at 0h UT of window[1]'s day.
//   days: the time in days from 0h UT of window[1]'s day, normally within the day line (-1 to 1).
//   Both vectors are interpolated (Interpolate3) and differenced; the direction is brought to the
//   equinox of the day, then corrected for parallax with the Earth's equatorial radius (Meeus,
//   Astronomical Algorithms, ch. 40, with the geodetic latitude for the geocentric one). Altitude
//   and azimuth are those of the topocentric place at its own hour angle.
ClosePositionResult ClosePosition(const DayWindow& window, const EventContext& context, double days);

// The samples of one day line (CloseAltitudes).
struct CloseSamples {
    double start = 0;            // CloseStart: days from 0h UT of the day to the first sample
    double step = CloseStep;     // days between samples
    double lineEnd = 0;          // days from 0h UT of the day to the line's last hour
    double zoneHours = 0;        // the zone of the line's hours
    std::vector<float> altitudes; // radians, CloseCount + 1 samples
    std::vector<float> azimuths;  // radians [0, 2 Pi)
};

// Topocentric altitude and azimuth every CloseStep along a day line.
//   firstHour, lastHour: the line's hours of zone time (FirstHour, LastHour).
//   Samples i = 0 .. CloseCount at CloseStart + i CloseStep, where CloseStart = (firstHour -
//   zoneHours) / 24 and CloseCount = round(1 + ((lastHour - zoneHours) / 24 - CloseStart) / CloseStep):
//   about 500 samples for a line of 24 hours; the last one may lie a little past the line's end.
CloseSamples CloseAltitudes(const DayWindow& window, const EventContext& context, double firstHour, double lastHour);

// The first two risings, settings and transits of a day line (CloseRising), in hours of zone time
// from 0h of the day, or the markers: NeverUp when there is none; rise and set both AlwaysUp when
// the object stays above all line, set AlwaysUp alone when it rose and stays above.
struct CloseCrossings {
    float rise = static_cast<float>(NeverUp);
    float set = static_cast<float>(NeverUp);
    float transit = static_cast<float>(NeverUp);
    float rise2 = static_cast<float>(NeverUp);    // CloseRise1
    float set2 = static_cast<float>(NeverUp);     // CloseSet1
    float transit2 = static_cast<float>(NeverUp); // CloseTransit1
};

// Crossings of an altitude from the samples of a day line.
//   horizon: radians (StarRiseAltitude for the rising, a mask level for its crossings).
//   A rising is the first sample at or above the horizon after one below it, a setting the first
//   at or below it after one above, each at that sample's time (within one step, 2.88 minutes,
//   after the true crossing). A transit lies half a step before the first sample at or above the
//   horizon whose azimuth is on the other side of south (azimuth Pi) than the sample before: both
//   meridian passages above the horizon count, north or south of the zenith. Only crossings within
//   the line are kept.
CloseCrossings CloseRising(const CloseSamples& samples, double horizon);

} // namespace astro
