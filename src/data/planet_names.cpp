/*
 * Names come in astro::AllPlanets order, each read as Latin-1 with its explicit length, because a
 * string_view need not end in a zero.
 */
#include "data/planet_names.h"

#include "astro/planet_tables.h"

namespace data {

QStringList PlanetNames()
{
    QStringList names;
    for (astro::Planet planet : astro::AllPlanets) {
        const std::string_view name = astro::PlanetName(planet);
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return names;
}

} // namespace data
