/*
 * Builds the day-by-day table of the "All Planets" graph. The planets' orbits are set up once for
 * the range. Each day then gets the Sun from SunPositionsByDay, the Moon from MoonPosition and
 * every planet from PlanetPosition. The Sun and the planets share one precession rotation to the
 * day's equinox.
 */
#include "astro/all_planets_run.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/moon_position.h"
#include "astro/sun_positions_by_day.h"

namespace astro {

AllPlanetsRunResult AllPlanetsRun(double graphStart, double graphFinish, const RunProgress& progress)
{
    AllPlanetsRunResult result;
    // Example: start 2460000.5 and finish 2460009.5 give 9 + 4 + 1 = 14 days. The table gets 15
    // records, so the loop's 14 writes leave the last record zeroed.
    result.planetCount = static_cast<int>(std::nearbyint(graphFinish - graphStart + 2 * PlanetRunMargin + 1));
    result.table.assign(static_cast<std::size_t>(result.planetCount) + 1, PlanetEphemeris{});
    for (Planet planet : AllPlanets)
        result.planets[static_cast<int>(planet)] = SetupPlanetOrbit(planet, graphStart, graphFinish);

    SunPositionsByDay sunPositions;
    for (double j = graphStart - PlanetRunMargin; j <= graphFinish + PlanetRunMargin; j += 1) {
        // The range check keeps the percentage from dividing by zero; when start equals finish,
        // progress is never called.
        if (progress && graphFinish > graphStart && std::fmod(std::floor(j), 20.0) == 0)
            progress(static_cast<int>(std::floor((j - graphStart) / (graphFinish - graphStart) * 100)));
        const SunPositionResult sun = sunPositions.At(j);
        const MoonPositionResult moon = MoonPosition(j);
        // One rotation a day brings the Sun and all seven planets from J2000.0 to the day's equinox.
        const Rotation toDate = PrecessionRotation(J2000, j);
        const EquatorialPosition sunOfDate = SunOfDate(sun, toDate);

        // planetFilled counts the records written so far and indexes the next one to fill.
        PlanetEphemeris& record = result.table[static_cast<std::size_t>(result.planetFilled++)];
        record.julianDay = j;
        record.sunRa = sunOfDate.rightAscension;
        record.sunDec = sunOfDate.declination;
        record.sunLongitude = sun.longitude;
        record.moonRa = moon.rightAscension;
        record.moonDec = moon.declination;
        record.moonDistance = moon.distanceKm;
        record.sunDistance = sun.distanceAu;
        for (const PlanetRecord& planet : result.planets) {
            const PlanetPositionResult position = PlanetPosition(planet, j, sun);
            const EquatorialPosition ofDate = DirectionOf(Rotate(toDate, position.geocentric));
            record.planets[static_cast<int>(planet.planet)] = {ofDate.rightAscension, ofDate.declination,
                                                              position.sunDistanceAu, position.earthDistanceAu};
        }
    }
    return result;
}

} // namespace astro
