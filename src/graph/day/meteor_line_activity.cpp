/*
 * Tests a meteor stream's activity for one day line. ActivityTestLongitude picks the Sun's
 * longitude to test from the line's dusk limits. MeteorActivityAt checks the radiant's three daily
 * positions and then asks MeteorRate for the rate. MeteorLineActivity chains the two.
 */
#include "graph/day/meteor_line_activity.h"

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/interpolation.h"
#include "astro/meteor_activity.h"

#include <algorithm>

namespace graph {

namespace {

bool IsOrdinary(float hours)
{
    return astro::NeverUp < hours && hours < astro::AlwaysUp;
}

double SunLongitudeAt(const astro::DayWindow& window, float hours, double zoneHours)
{
    // The event times are zone hours: subtracting zoneHours gives UT, and dividing by 24 gives the
    // day fraction that Interpolate3Angle takes.
    return astro::Interpolate3Angle(window[0].sunLongitude, window[1].sunLongitude, window[2].sunLongitude,
                                    (hours - zoneHours) / 24.0);
}

} // namespace

double ActivityTestLongitude(const astro::MeteorStream& stream, const astro::DayWindow& window,
                             const astro::DayEvents& events, double zoneHours)
{
    // The markers 99 and -99 are no instants: the longitude at them would be extrapolated days away.
    if (!IsOrdinary(events.duskStart) || !IsOrdinary(events.duskEnd))
        return window[1].sunLongitude;
    const double peak = astro::NormRadians(stream.solarLongitude * astro::DegToRad);
    const double atStart = SunLongitudeAt(window, events.duskStart, zoneHours);
    const double atEnd = SunLongitudeAt(window, events.duskEnd, zoneHours);
    const double low = std::min(atStart, atEnd);
    const double high = std::max(atStart, atEnd);
    // Measured forwards from the lower end, so that the turn of the longitude through 0 does not matter.
    const double pastLow = astro::NormRadians(peak - low);
    // Example: with low 1.0, high 1.1 and peak 1.05, pastLow is 0.05, which is at most 0.1, so the
    // peak lies within the night and is tested itself.
    if (pastLow <= high - low)
        return peak;
    const double beyondHigh = pastLow - (high - low);
    const double beforeLow = astro::TwoPi - pastLow;
    // Otherwise the nearer end wins. With low 1.0, high 1.1 and peak 1.3, pastLow is 0.3,
    // beyondHigh is 0.2 and beforeLow is about 5.98, so high is returned.
    return astro::NormRadians(beyondHigh < beforeLow ? high : low);
}

std::optional<double> MeteorActivityAt(const astro::MeteorStream& stream, const astro::DayWindow& window,
                                       double sunLongitude)
{
    // A position at or below NoValue marks the radiant as out of season, and one such day among
    // the three rules out the whole line.
    for (const astro::DailyEphemeris& day : window)
        if (day.objectRa <= astro::NoValue || day.objectDec <= astro::NoValue)
            return std::nullopt;
    const astro::MeteorRateResult rate = astro::MeteorRate(stream, sunLongitude);
    if (!rate.active)
        return std::nullopt;
    return rate.relative;
}

std::optional<double> MeteorLineActivity(const astro::MeteorStream& stream, const astro::DayWindow& window,
                                         const astro::DayEvents& events, double zoneHours)
{
    return MeteorActivityAt(stream, window, ActivityTestLongitude(stream, window, events, zoneHours));
}

} // namespace graph
