/*
 * Turns elements that pass CheckOrbitalElements into the radian angles, perihelion time,
 * distances, period and P and Q vectors that the daily positions read. One of two branches fills
 * the fields of the record's style. The obliquity and the vectors come last because they need the
 * perihelion time that either branch sets.
 */
#include "astro/orbit_parameters.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/kepler.h"

namespace astro {

std::optional<OrbitParameters> PrepareOrbit(const OrbitalElements& elements)
{
    if (CheckOrbitalElements(elements) != ElementsFault::None)
        return std::nullopt;
    OrbitParameters orbit;
    orbit.node = elements.ascendingNode * DegToRad;
    orbit.perihelionArgument = elements.argumentOfPerihelion * DegToRad;
    orbit.inclination = elements.inclination * DegToRad;
    orbit.eccentricity = elements.eccentricity;
    if (IsMinorPlanetStyle(elements)) {
        const double a = elements.semiMajorAxis;
        const double meanMotion = MeanMotionAtOneAuDeg / (a * std::sqrt(a));
        orbit.semiMajorAxis = a;
        orbit.perihelionDistance = a * (1 - orbit.eccentricity);
        // M is in degrees and n in degrees a day, so M / n is the days since perihelion. For a =
        // 1, n = 0.9856 degrees a day, and M = 90 puts T about 91.3 days before the epoch.
        orbit.perihelionTime = elements.epoch - elements.meanAnomaly / meanMotion;
        orbit.period = 360 / meanMotion;
    } else {
        orbit.perihelionTime = elements.perihelionDate;
        orbit.perihelionDistance = elements.perihelionDistance;
        // For e >= 1, a and the period keep their value of 0; the position code picks its solver
        // by e and does not read them.
        if (orbit.eccentricity < 1) {
            const double a = orbit.perihelionDistance / (1 - orbit.eccentricity);
            orbit.semiMajorAxis = a;
            orbit.period = a * std::sqrt(a) * TwoPi / GaussianConstant;
        }
    }
    orbit.orbitObliquity = RangeObliquity(orbit.perihelionTime);
    orbit.vectors = OrbitVectorsPQ(orbit.node, orbit.perihelionArgument, orbit.inclination, orbit.orbitObliquity);
    return orbit;
}

} // namespace astro
