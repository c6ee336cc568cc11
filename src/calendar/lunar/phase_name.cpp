/*
 * Names one of eight phases from the illuminated fraction's band and, between new and full, from
 * whether the bright limb's angle marks the Moon as waxing.
 */
#include "calendar/lunar/phase_name.h"

#include "astro/angles.h"
#include "astro/constants.h"

namespace calendar {

QString PhaseName(double illuminatedFraction, double brightLimbAngle)
{
    // Compared in single precision, so a fraction of 0.05 matches the float threshold 0.05f and
    // reads "New moon".
    const float k = static_cast<float>(illuminatedFraction);
    const double chi = astro::NormRadians(brightLimbAngle);
    // Only the quarter turn centred on 3 pi/2 counts as waxing; every other angle reads as waning.
    const bool waxing = chi > 5 * astro::Pi / 4 && chi < 7 * astro::Pi / 4;
    if (k <= 0.05f)
        return QStringLiteral("New moon");
    if (k <= 0.45f)
        return waxing ? QStringLiteral("Waxing crescent") : QStringLiteral("Waning crescent");
    if (k <= 0.55f)
        return waxing ? QStringLiteral("First quarter") : QStringLiteral("Last quarter");
    if (k <= 0.95f)
        return waxing ? QStringLiteral("Waxing gibbous") : QStringLiteral("Waning gibbous");
    return QStringLiteral("Full moon");
}

} // namespace calendar
