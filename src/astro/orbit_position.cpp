/*
 * Finds a comet's or minor planet's position for one day. The eccentricity chooses the solver for
 * the heliocentric vector, and the Sun's position then turns that vector into a geocentric
 * direction and distances. A non-elliptic orbit that does not converge passes up through both
 * functions as an empty result.
 */
#include "astro/orbit_position.h"

#include <cmath>

#include "astro/geocentric_position.h"
#include "astro/kepler.h"
#include "astro/non_elliptic.h"

namespace astro {

std::optional<Vector3> OrbitHeliocentricPosition(const OrbitParameters& orbit, double julianDay)
{
    if (orbit.eccentricity < 1) {
        const double eccentricAnomaly =
            SolveKepler(MeanAnomalyAt(julianDay, orbit.perihelionTime, orbit.period), orbit.eccentricity);
        // The mean anomaly comes from the stored period and perihelion time, and the eccentric
        // anomaly places the body in the plane before P and Q carry it into space.
        return EllipticPosition(orbit.vectors, orbit.semiMajorAxis, orbit.eccentricity, eccentricAnomaly);
    }
    const std::optional<OrbitAnomaly> anomaly =
        SolveNonElliptic(julianDay - orbit.perihelionTime, orbit.perihelionDistance, orbit.eccentricity);
    if (!anomaly)
        return std::nullopt;
    // In the orbit's plane, x = r cos v points to perihelion and y = r sin v points 90 degrees
    // ahead, matching the axes of P and Q.
    return PositionInSpace(orbit.vectors, anomaly->radiusAu * std::cos(anomaly->trueAnomaly),
                           anomaly->radiusAu * std::sin(anomaly->trueAnomaly));
}

std::optional<OrbitPositionResult> OrbitPosition(const OrbitParameters& orbit, double julianDay,
                                                 const SunPositionResult& sun)
{
    const std::optional<Vector3> heliocentric = OrbitHeliocentricPosition(orbit, julianDay);
    if (!heliocentric)
        return std::nullopt;
    const GeocentricPositionResult geocentric = GeocentricPosition(*heliocentric, sun);
    // r is the length of the heliocentric vector itself; Delta comes from the geocentric step.
    return OrbitPositionResult{geocentric.j2000, Length(*heliocentric), geocentric.earthDistanceAu, *heliocentric};
}

} // namespace astro
