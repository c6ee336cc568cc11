/*
 * Builds the planet table for a moment. For each planet in astro::AllPlanets it sets up the orbit,
 * finds the position using the Sun's, and precesses it from J2000 to the date. The result goes
 * into the date stage as a NamedSkyObject with a name, a magnitude and a colour letter.
 * PlanetsToHorizon then takes that stage to the site's horizon and hides the planets drawn as the
 * chosen object.
 */
#include "sky/data/sky_planets.h"

#include <algorithm>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/planet_magnitude.h"
#include "astro/planets.h"
#include "sky/data/sky_stages.h"

namespace sky {
namespace {

constexpr std::size_t NameLength = 16;

char ColourLetter(astro::Planet planet)
{
    switch (planet) {
    case astro::Planet::Mercury: return 'K';
    case astro::Planet::Venus: return 'F';
    case astro::Planet::Mars: return 'M';
    case astro::Planet::Jupiter: return 'G';
    case astro::Planet::Saturn: return 'G';
    case astro::Planet::Uranus: return 'A';
    case astro::Planet::Neptune: return 'B';
    }
    // Reached only for a value outside the listed planets, which then gets 'G'.
    return 'G';
}

std::string TrimmedName(const std::string& name)
{
    // A name of only spaces trims to empty, so any two blank names compare equal.
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

} // namespace

void SkyPlanets(SkyTables& tables, double jd)
{
    // The Sun's position is computed once and shared by every planet's position and magnitude.
    const astro::SunPositionResult sun = astro::SunPosition(jd);
    tables.Planets.Date.clear();
    for (astro::Planet planet : astro::AllPlanets) {
        const astro::PlanetRecord record = astro::SetupPlanetOrbit(planet, jd, jd);
        const astro::PlanetPositionResult at = astro::PlanetPosition(record, jd, sun);
        const astro::EquatorialPosition ofDate =
            astro::Precess(astro::J2000, jd, at.j2000.rightAscension, at.j2000.declination);
        NamedSkyObject object;
        object.RA = float(ofDate.rightAscension);
        object.Dec = float(ofDate.declination);
        object.Name = std::string(astro::PlanetName(planet));
        // resize pads short names with spaces and cuts longer ones to 16 characters.
        object.Name.resize(NameLength, ' ');
        object.Magnitude = float(astro::PlanetMagnitude(planet, at.sunDistanceAu, at.earthDistanceAu, sun.distanceAu,
                                                        at.j2000.rightAscension, at.j2000.declination, jd));
        object.ColourClass = ColourLetter(planet);
        tables.Planets.Date.push_back(object);
    }
    // The old horizon stage came from the previous date stage, so it is emptied to be rebuilt.
    tables.Planets.Horizon.clear();
    tables.Planets.dateMoment = jd;
}

void PlanetsToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude,
                      const std::vector<std::string>& drawnAsObject)
{
    NamedObjectsToHorizon(tables.Planets, jd, westLongitude, latitude);
    for (NamedSkyObject& planet : tables.Planets.Horizon)
        if (std::ranges::any_of(drawnAsObject,
                                [&](const std::string& name) { return TrimmedName(name) == TrimmedName(planet.Name); }))
            planet.AboveHorizon = false;
}

} // namespace sky
