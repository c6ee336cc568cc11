#pragma once
// A meteor stream's activity on one day line, tested at the solar longitude that best stands for
// the line's night.
#include "astro/day_events.h"
#include "astro/meteor_stream.h"

#include <optional>

namespace graph {

// The solar longitude (radians) at which the stream is tested: the stream's peak when it falls
// between dusk and dawn (DuskStart and DuskEnd, both ordinary times), else the nearer of the two;
// the Sun's longitude of the day when the line has no dusk limits. The Sun's longitude at a limit is
// interpolated from the three days (Interpolate3Angle) at the limit's instant in UT.
//   zoneHours: the zone of the event times.
double ActivityTestLongitude(const astro::MeteorStream& stream, const astro::DayWindow& window,
                             const astro::DayEvents& events, double zoneHours);

// The stream's activity factor (its relative rate) at the Sun's longitude given (radians), or
// nothing when the radiant is out of season on any of the three days or the stream is not active.
std::optional<double> MeteorActivityAt(const astro::MeteorStream& stream, const astro::DayWindow& window,
                                       double sunLongitude);

// The stream's activity factor on the line (its relative rate, MeteorRate), or nothing when the
// radiant is out of season on any of the three days or the stream is not active at the tested
// longitude. The factor is negative (NoValue) for a stream without a main rate.
std::optional<double> MeteorLineActivity(const astro::MeteorStream& stream, const astro::DayWindow& window,
                                         const astro::DayEvents& events, double zoneHours);

} // namespace graph
