#pragma once
// The run of the "All Planets" graph: the Sun, the Moon and the seven planets for every day.
#include <array>
#include <vector>

#include "astro/daily_run.h"
#include "astro/planets.h"

namespace astro {

// One planet's columns of a day.
struct PlanetColumns {
    double rightAscension = 0; // geocentric, radians, mean equator and equinox of date
    double declination = 0;
    double sunDistance = 0;    // r, AU
    double earthDistance = 0;  // Delta, AU
};

// One day of the planet table (36 numbers). A record never filled is all zero (julianDay 0).
struct PlanetEphemeris {
    double julianDay = 0;    // 0h UT of the day
    double sunRa = 0;        // the Sun, mean equator and equinox of date, radians
    double sunDec = 0;
    double sunLongitude = 0; // the Sun's geometric ecliptic longitude, J2000.0, radians
    double moonRa = 0;       // the Moon, mean equator and equinox of date, radians
    double moonDec = 0;
    double moonDistance = 0; // km
    double sunDistance = 0;  // R, AU
    std::array<PlanetColumns, PlanetTotal> planets{}; // Mercury .. Neptune
};

struct AllPlanetsRunResult {
    // Record k holds the day graphStart - 2 + k, up to graphFinish + 2; the table has
    // planetCount + 1 records, the last one always empty.
    std::vector<PlanetEphemeris> table;
    int planetCount = 0; // round(graphFinish - graphStart + 5)
    int planetFilled = 0;
    std::array<PlanetRecord, PlanetTotal> planets{}; // the orbits of the run, for the magnitudes
};

// Days of margin of the planet table on either side of the range.
inline constexpr int PlanetRunMargin = 2;

// Fills the planet table for graphStart - 2 .. graphFinish + 2.
//   graphStart, graphFinish: Julian days at 0h UT, graphFinish >= graphStart.
//   The planets' orbits come from SetupPlanetOrbit for the range. Every right ascension and
//   declination of the table is brought to the equinox of its day, as in DailyRun, so that it
//   meets that day's sidereal time in one frame.
//   progress (may be empty) is called with the percentage done when floor(j) is a multiple of 20.
AllPlanetsRunResult AllPlanetsRun(double graphStart, double graphFinish, const RunProgress& progress = {});

} // namespace astro
