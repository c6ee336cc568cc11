#pragma once
// The planet table of the sky views: Mercury to Neptune at a moment.
#include <string>
#include <vector>

#include "sky/data/sky_tables.h"

namespace sky {

// The planets' date stage: seven NamedSkyObject records, Mercury to Neptune, with the geocentric
// right ascension and declination of the mean equinox of jd, the name padded to 16 characters, the
// apparent magnitude (astro::PlanetMagnitude) and a colour letter (Mercury K, Venus F, Mars M,
// Jupiter G, Saturn G, Uranus A, Neptune B). Empties the horizon stage.
//   jd: Julian day of UT.
void SkyPlanets(SkyTables& tables, double jd);

// The planets' horizon stage as for stars; a planet whose trimmed name is one of `drawnAsObject`
// (the chosen planet, or the planets of the current object list) is marked not above the horizon,
// since it is drawn as the chosen object instead.
void PlanetsToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude,
                      const std::vector<std::string>& drawnAsObject);

} // namespace sky
