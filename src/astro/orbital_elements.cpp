/*
 * Checks a record of orbital elements in a fixed order and returns the first fault found, then
 * maps each fault to a short message. Only the fields of the record's style are tested, so the
 * other style's fields may hold anything. Finiteness is tested first because a NaN fails every
 * ordered comparison and would slip past the later tests.
 */
#include "astro/orbital_elements.h"

#include <cmath>
#include <initializer_list>

namespace astro {

namespace {

// An empty list gives true; the loop stops at the first NaN or infinity.
bool AllFinite(std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

ElementsFault CheckOrbitalElements(const OrbitalElements& elements)
{
    const OrbitalElements& el = elements;
    if (IsMinorPlanetStyle(el)) {
        if (!AllFinite({el.argumentOfPerihelion, el.ascendingNode, el.inclination, el.eccentricity, el.meanAnomaly,
                        el.semiMajorAxis, el.epoch}))
            return ElementsFault::NotFinite;
        // Comet style has no a and minor-planet style has no q, so each branch tests the sign of
        // its own distance.
        if (el.semiMajorAxis <= 0)
            return ElementsFault::SemiMajorAxisNotPositive;
    } else {
        if (!AllFinite({el.perihelionDate, el.argumentOfPerihelion, el.ascendingNode, el.inclination,
                        el.perihelionDistance, el.eccentricity}))
            return ElementsFault::NotFinite;
        if (el.perihelionDistance <= 0)
            return ElementsFault::PerihelionDistanceNotPositive;
    }
    // This is tested before the style's e >= 1 test, so minor-planet elements with a negative e
    // report NegativeEccentricity.
    if (el.eccentricity < 0)
        return ElementsFault::NegativeEccentricity;
    if (IsMinorPlanetStyle(el) && el.eccentricity >= 1)
        return ElementsFault::MinorPlanetNotElliptic;
    // Zero and negative distances have already been refused, so this test only catches tiny or
    // huge values; a = 5e-5 AU, for example, gives DistanceOutOfRange.
    const double distance = IsMinorPlanetStyle(el) ? el.semiMajorAxis : el.perihelionDistance;
    if (distance < SmallestOrbitDistance || distance > LargestOrbitDistance)
        return ElementsFault::DistanceOutOfRange;
    return ElementsFault::None;
}

std::string_view ElementsFaultText(ElementsFault fault)
{
    switch (fault) {
    case ElementsFault::None: return "";
    case ElementsFault::NotFinite: return "an element is not a finite number";
    case ElementsFault::PerihelionDistanceNotPositive: return "the perihelion distance q must be above 0";
    case ElementsFault::SemiMajorAxisNotPositive: return "the semi-major axis a must be above 0";
    case ElementsFault::NegativeEccentricity: return "the eccentricity e must not be negative";
    case ElementsFault::MinorPlanetNotElliptic:
        return "minor-planet elements need e below 1; give other orbits in comet style";
    case ElementsFault::DistanceOutOfRange: return "q or a must lie between 0.0001 and 10000000 AU";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "";
}

} // namespace astro
