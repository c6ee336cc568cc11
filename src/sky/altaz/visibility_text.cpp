/*
 * Chooses the visibility word for a body from its altitude, azimuth and declination.
 * VisibilityText serves the Sun, the Moon and objects, and MeteorVisibility serves a stream's
 * radiant. Both call NeverRisesAbove to tell a body that can never reach its rising altitude at
 * the site's latitude from one that has only set.
 */
#include "sky/altaz/visibility_text.h"

#include "astro/constants.h"
#include "astro/rise_transit_set.h"
#include "sky/moment/sky_moment.h"

#include <cmath>

namespace sky {

namespace {

bool NeverRisesAbove(double declination, double latitude, double risingDegrees)
{
    // The rising altitude arrives in degrees and is converted to radians for VisibilityClass.
    return astro::VisibilityClass(declination, latitude, risingDegrees * astro::DegToRad) == astro::NeverRises;
}

} // namespace

QString VisibilityText(double altitude, double azimuth, double declination, double risingAltitude, int trend,
                       const VisibilityContext& context)
{
    // The azimuth is tested before the altitude, so a bad azimuth empties even a set body's text.
    // The negated form also catches NaN. For example, 359.6 rounds to 360, which the modulo turns
    // into 0.
    const double rounded = std::floor(azimuth + 0.5);
    if (!(rounded >= 0 && rounded <= 360))
        return {};
    const int z = static_cast<int>(rounded) % data::HorizonAzimuths;
    if (altitude < risingAltitude)
        return NeverRisesAbove(declination, context.latitude, risingAltitude) ? QStringLiteral("Never rises")
                                                                              : QStringLiteral("Set");
    // For objects the rising altitude equals this limit, so only the Sun and the Moon reach here.
    // A trend of 0 reads as "Setting".
    if (altitude < ObjectRisingDegrees)
        return trend > 0 ? QStringLiteral("Rising") : QStringLiteral("Setting");
    if (altitude > context.horizon[z])
        return altitude > std::floor(context.hazeDegrees) ? QStringLiteral("Visible") : QStringLiteral("In haze");
    return QStringLiteral("Obscured");
}

QString MeteorVisibility(double altitude, double declination, const VisibilityContext& context)
{
    if (altitude <= NoMomentValue)
        return QStringLiteral("No stream");
    if (altitude >= ObjectRisingDegrees)
        return QStringLiteral("Radiant up");
    return NeverRisesAbove(declination, context.latitude, ObjectRisingDegrees) ? QStringLiteral("Never rises")
                                                                              : QStringLiteral("Radiant set");
}

} // namespace sky
