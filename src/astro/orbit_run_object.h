#pragma once
// The "Moving" graph's object: a comet or minor planet on its orbit.
#include <string_view>

#include "astro/orbit_parameters.h"
#include "astro/run_object.h"

namespace astro {

// What the window shows when a run ends on a day whose orbit has no solution.
inline constexpr std::string_view ConvergenceFailureMessage =
    " Convergence failure in orbit calculation \n     try using dates closer to perihelion ";

class OrbitRunObject final : public RunObject {
public:
    // orbit: from PrepareOrbit.
    explicit OrbitRunObject(const OrbitParameters& orbit) : orbit_(orbit) {}

    // Every column: right ascension and declination of the day's equinox, r, Delta, the Earth's
    // and the body's heliocentric vectors (J2000.0). No value on a day whose orbit has no solution
    // (a hyperbolic or near-parabolic orbit too far from perihelion), which ends the run.
    std::optional<ObjectColumns> ColumnsAt(double julianDay, const SunPositionResult& sun) override;

private:
    OrbitParameters orbit_;
};

} // namespace astro
