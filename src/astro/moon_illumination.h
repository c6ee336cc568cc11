#pragma once
// The Moon's illuminated fraction and the position angle of its bright limb.
#include <span>

#include "astro/coordinates.h"
#include "astro/daily_ephemeris.h"

namespace astro {

// The Sun's and the Moon's geocentric positions of one day (for instance 0h UT of a daily table).
struct SunMoonPositions {
    EquatorialPosition sun;
    EquatorialPosition moon;
};

struct MoonIlluminationResult {
    double illuminatedFraction; // k, [0, 1]
    double brightLimbAngle;     // chi, radians, [0, 2 Pi), from north through east
};

// Illuminated fraction and bright-limb angle from the two positions at one instant. The fraction
// is (1 - cos psi)/2 for the geocentric elongation psi, which neglects the Sun's finite distance
// (the fraction comes out up to 0.0014 too small near the quarters); the angle is Meeus 48.5.
//   moon, sun: right ascension and declination, radians, preferably of one equinox.
//   Source: Meeus, Astronomical Algorithms 2nd ed., chapter 48.
MoonIlluminationResult IlluminationOf(const EquatorialPosition& moon,
                                      const EquatorialPosition& sun);

// The same at a fraction of a day between three daily positions, interpolated with Interpolate3
// (declinations) and Interpolate3Angle (right ascensions) as the rising times are.
//   dayBefore, day, dayAfter: the positions at n = -1, 0, +1.
//   dayFraction: n in days from `day`, normally within [-1, 1].
MoonIlluminationResult MoonIllumination(const SunMoonPositions& dayBefore,
                                        const SunMoonPositions& day,
                                        const SunMoonPositions& dayAfter, double dayFraction);

// The same from a run's table, at n days from 0h UT of record c (the Sun and the Moon of records
// c - 1, c and c + 1).
//   table: the daily table; c: record index, 1 to table.size() - 2 (an index nearer an end is
//   moved inward and n shifted to match, so the call never reads outside the table).
//   dayFraction: n, normally within [-1, 1]. A table of fewer than three records gives k = 0.
MoonIlluminationResult MoonIllumination(std::span<const DailyEphemeris> table, int c,
                                        double dayFraction);

} // namespace astro
