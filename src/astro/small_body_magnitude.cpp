/*
 * Apparent magnitudes of minor planets (H, G phase law) and comets (distance law with constant K),
 * with no value when the absolute magnitude is a no-magnitude marker.
 */
#include "astro/small_body_magnitude.h"

#include <cmath>

#include "astro/constants.h"

namespace astro {

namespace {

// Degrees; beyond this phase angle the phase term is dropped.
constexpr double LargestPhaseAngleOfPhaseLaw = 120.0;

} // namespace

std::optional<double> MinorPlanetMagnitude(double absoluteMagnitude, double slope, double sunDistance,
                                           double earthDistance, double phaseAngle)
{
    // The marker value and anything below it mean that the object has no magnitude.
    if (absoluteMagnitude <= NoAbsoluteMagnitude)
        return std::nullopt;
    const double distanceTerm = absoluteMagnitude + 5 * std::log10(sunDistance * earthDistance);
    // A negative slope or a phase angle outside 0..120 degrees keeps only the distance term.
    if (slope < 0 || phaseAngle < 0 || phaseAngle > LargestPhaseAngleOfPhaseLaw)
        return distanceTerm;
    const double tanHalf = std::tan(phaseAngle * DegToRad / 2);
    // At phase angle 0, tanHalf is 0, so phi1 = phi2 = 1, the phase law is 1 and V equals the
    // distance term.
    const double phi1 = std::exp(-3.33 * std::pow(tanHalf, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(tanHalf, 1.22));
    const double phaseLaw = (1 - slope) * phi1 + slope * phi2;
    if (!(phaseLaw > 0)) // a slope far above 1 (never accepted on entry) has no logarithm
        return distanceTerm;
    return distanceTerm - 2.5 * std::log10(phaseLaw);
}

std::optional<double> CometMagnitude(double absoluteMagnitude, double magnitudeConstant, double sunDistance,
                                     double earthDistance)
{
    if (absoluteMagnitude <= NoAbsoluteMagnitude || magnitudeConstant < 0)
        return std::nullopt;
    // At r = Delta = 1 AU both logarithms vanish and V = H.
    return absoluteMagnitude + 5 * std::log10(earthDistance) + magnitudeConstant * std::log10(sunDistance);
}

} // namespace astro
