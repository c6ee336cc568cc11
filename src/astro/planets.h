#pragma once
// The planets Mercury to Neptune on fixed Keplerian ellipses: the mean elements are evaluated once,
// at the middle of a run's range, and every day of the run moves the planet on that ellipse. No
// perturbations, no light time.
#include <optional>
#include <string_view>

#include "astro/earth_sun.h"
#include "astro/geocentric_position.h"
#include "astro/orbit_vectors.h"
#include "astro/planet_tables.h"
#include "astro/precession_rotation.h"

namespace astro {

// One planet's orbit for a run.
struct PlanetRecord {
    Planet planet = Planet::Mercury;
    std::string_view name;                   // "Mercury" ... "Neptune"
    double elementsJulianDay = 0;            // the middle of the range: the date of the elements
    double meanLongitude = 0;                // L, radians, [0, 2 Pi)
    double perihelionLongitude = 0;          // varpi, radians
    double semiMajorAxis = 0;                // a, AU
    double eccentricity = 0;                 // e
    double perihelionDistance = 0;           // q = a (1 - e), AU
    double inclination = 0;                  // i, radians
    double node = 0;                         // Omega, radians
    double perihelionArgument = 0;           // omega = varpi - Omega, radians
    double perihelionTime = 0;               // Julian day of a perihelion passage
    double period = 0;                       // days
    OrbitVectors orbit;                      // P, Q: equator and equinox of elementsJulianDay
    Rotation toJ2000;                        // from that frame to the equator and equinox J2000.0
    MagnitudeCoefficients magnitudeCoefficients{};
};

// The planet's orbit for a run over rangeStart..rangeFinish (Julian days): mean elements of
// Meeus' Table 31.A at the middle m of the range, the perihelion time and period of the ellipse
// (mean motion 0.9856076686 / a^1.5 degrees a day), and P and Q oriented with RangeObliquity(m).
PlanetRecord SetupPlanetOrbit(Planet planet, double rangeStart, double rangeFinish);

// SetupPlanetOrbit for the planet of that name (spaces around it ignored); no record for any
// other name.
std::optional<PlanetRecord> SetupPlanet(std::string_view name, double rangeStart, double rangeFinish);

struct PlanetPositionResult {
    EquatorialPosition j2000;    // geocentric right ascension and declination, radians, J2000.0
    double sunDistanceAu = 0;    // r
    double earthDistanceAu = 0;  // Delta
    Vector3 geocentric;          // geocentric vector, AU, J2000.0
};

// The planet's geocentric position at julianDay (UT taken as dynamical time).
//   sun: SunPosition of the same julianDay.
//   The heliocentric vector, in the frame of the elements' date, is turned to J2000.0 before the
//   Sun's vector is added: the two frames differ by the precession since 2000 (0.35 degree in 2025),
//   which for Venus near inferior conjunction moves the planet by more than a degree.
PlanetPositionResult PlanetPosition(const PlanetRecord& record, double julianDay, const SunPositionResult& sun);

// PlanetPosition of the named planet with its orbit for the range; all zero for any other name.
PlanetPositionResult PlanetPositionByName(std::string_view name, double julianDay, double rangeStart,
                                          double rangeFinish);

} // namespace astro
