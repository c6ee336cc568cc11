#pragma once
// When a meteor stream is active, how strong it is and where its radiant stands, all driven by the
// Sun's ecliptic longitude, which repeats from year to year.
#include <optional>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/meteor_stream.h"

namespace astro {

// The main slope used when a stream's MainSlope is 0.
inline constexpr double DefaultMainSlope = 0.19;

// The Sun's longitude minus the stream's at its maximum, reduced into (-Pi, Pi], when it lies in
// the widened activity window: the stream's limits DaysBefore and DaysAfter plus three days of solar
// motion (2 Pi / 365.25 a day) on each side, bounds included; else NoValue (-100).
//   sunLongitude: radians, the Sun's geometric longitude (J2000.0). Returns radians, single precision.
float MeteorActivityOffset(const MeteorStream& stream, double sunLongitude);

// The radiant for the Sun's longitude: the radiant at the maximum moved by the daily drift for
// t = 365.25 d / (2 Pi) days from the maximum (d = MeteorActivityOffset). None outside the widened
// window. Returns radians: right ascension in [0, 2 Pi), declination as the drift gives it, J2000.0.
std::optional<EquatorialPosition> RadiantPosition(const MeteorStream& stream, double sunLongitude);

struct MeteorRateResult {
    bool active = false;
    float rate = static_cast<float>(NoValue);     // zenithal hourly rate; NoValue when inactive
    float relative = static_cast<float>(NoValue); // rate / (ZHR + BackgroundZHR); NoValue when inactive or ZHR is 0 or less
};

// The stream's zenithal hourly rate for the Sun's longitude. Active inside the stream's own limits
// (without the three extra days): rate = ZHR 10^(-B D) + BackgroundZHR 10^(-S D), D the distance
// from the maximum in degrees of solar longitude, B the main slope (0.19 for 0), S the background
// slope of the side (the background only when BackgroundZHR > 0).
//   A stream whose ZHR is above 0 but ZHR + BackgroundZHR is 0 or less has no rate to be relative
//   to; it is reported inactive rather than dividing by zero.
//   sunLongitude: radians.
MeteorRateResult MeteorRate(const MeteorStream& stream, double sunLongitude);

} // namespace astro
