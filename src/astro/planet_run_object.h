#pragma once
// The "Planet" graph's object: one planet on its orbit for the range.
#include "astro/planets.h"
#include "astro/run_object.h"

namespace astro {

class PlanetRunObject final : public RunObject {
public:
    //   rangeStart, rangeFinish: first and last Julian day of the graph; the orbit is set up for
    //   their middle (SetupPlanetOrbit).
    PlanetRunObject(Planet planet, double rangeStart, double rangeFinish);

    // Right ascension and declination of the day's equinox, r and Delta; no heliocentric vectors.
    // Never fails.
    std::optional<ObjectColumns> ColumnsAt(double julianDay, const SunPositionResult& sun) override;

    const PlanetRecord& record() const { return record_; }

private:
    PlanetRecord record_;
};

} // namespace astro
