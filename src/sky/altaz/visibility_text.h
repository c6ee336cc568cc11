#pragma once
// The words of the altitude and azimuth window's "Visibility" column.
#include "data/horizon_file.h"

#include <QString>

namespace sky {

// The rising altitudes of the Sun and the Moon (upper limb) and of the objects, degrees.
inline constexpr double SunMoonRisingDegrees = -0.8333;
inline constexpr double ObjectRisingDegrees = -0.5667;

// What the words are judged against besides the body: the site's latitude, its custom horizon and
// the haze altitude.
struct VisibilityContext {
    double latitude = 1e-6;          // radians, never exactly 0
    data::HorizonAltitudes horizon{}; // whole degrees at azimuth 0 .. 359; all 0 without a record
    double hazeDegrees = 0;          // the HAZE setting
};

// VisibilityText: "Never rises" or "Set" below the rising altitude, "Rising" or "Setting" (by the
// trend) below -0.5667 degrees, "Visible" or "In haze" above the custom horizon at the azimuth
// rounded to a whole degree (360 read as 0), else "Obscured"; empty for an azimuth off the circle.
//   altitude, azimuth, risingAltitude: degrees; declination: radians; trend: positive when rising.
QString VisibilityText(double altitude, double azimuth, double declination, double risingAltitude, int trend,
                       const VisibilityContext& context);

// MeteorVisibility: "No stream" without a radiant (altitude -100), "Radiant up" at or above the
// objects' rising altitude, else "Never rises" or "Radiant set".
QString MeteorVisibility(double altitude, double declination, const VisibilityContext& context);

} // namespace sky
