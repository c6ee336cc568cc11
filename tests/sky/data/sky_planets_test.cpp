// The planet table of the sky views and the constellation name table.
#include <gtest/gtest.h>

#include <cmath>

#include "sky/data/constellation_names.h"
#include "sky/data/sky_planets.h"

namespace {

// Planets come in order from Mercury to Neptune, named with padding to 16 characters, each with a
// colour class and a magnitude range.
TEST(SkyPlanets, SevenPlanetsNearTheEclipticWithTheirColours)
{
    sky::SkyTables tables;
    sky::SkyPlanets(tables, 2460483.0); // 2024 Jun 20.5
    ASSERT_EQ(tables.Planets.Date.size(), 7u);
    const struct {
        const char* name;
        char colour;
        float brightest, faintest;
    } rows[] = {{"Mercury         ", 'K', -2.5f, 5.5f}, {"Venus           ", 'F', -4.9f, -3.7f},
                {"Mars            ", 'M', -2.9f, 1.9f},  {"Jupiter         ", 'G', -2.9f, -1.6f},
                {"Saturn          ", 'G', -0.5f, 1.5f},  {"Uranus          ", 'A', 5.3f, 6.1f},
                {"Neptune         ", 'B', 7.6f, 8.0f}};
    // Ecliptic latitude from RA and Dec by turning about the obliquity: sin b = sin Dec cos e -
    // cos Dec sin e sin RA. Every planet must lie within 8 degrees of the ecliptic.
    const double obliquity = 23.44 * 3.14159265358979323846 / 180;
    for (std::size_t i = 0; i < 7; ++i) {
        const sky::NamedSkyObject& planet = tables.Planets.Date[i];
        EXPECT_EQ(planet.Name, rows[i].name);
        EXPECT_EQ(planet.ColourClass, rows[i].colour) << rows[i].name;
        EXPECT_GE(planet.Magnitude, rows[i].brightest) << rows[i].name;
        EXPECT_LE(planet.Magnitude, rows[i].faintest) << rows[i].name;
        const double eclipticLatitude =
            std::asin(std::sin(planet.Dec) * std::cos(obliquity) -
                      std::cos(planet.Dec) * std::sin(obliquity) * std::sin(planet.RA));
        EXPECT_LT(std::fabs(eclipticLatitude), 8 * 3.14159265358979323846 / 180) << rows[i].name;
    }
}

TEST(SkyPlanets, PlanetDrawnAsTheChosenObjectIsNotAboveTheHorizon)
{
    sky::SkyTables tables;
    sky::SkyPlanets(tables, 2460483.0);
    // Every planet is above the horizon somewhere: compare with and without the chosen planet at
    // each of two opposite sites' sidereal times.
    for (double west : {0.0, 3.14159265358979323846}) {
        // First pass with no chosen objects records which planets are above the horizon.
        sky::PlanetsToHorizon(tables, 2460483.0, west, 0.0001, {});
        std::vector<bool> above;
        for (const sky::NamedSkyObject& planet : tables.Planets.Horizon)
            above.push_back(planet.AboveHorizon);
        // Surrounding spaces on a chosen name are ignored, and a name not in the table changes
        // nothing: only Jupiter, index 3, is forced below.
        sky::PlanetsToHorizon(tables, 2460483.0, west, 0.0001, {"  Jupiter ", "Pluto"});
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_EQ(tables.Planets.Horizon[i].AboveHorizon, i == 3 ? false : bool(above[i])) << i;
    }
}

TEST(ConstellationName, KeysOfTheTable)
{
    const struct {
        const char* key;
        const char* abbreviation;
        const char* name;
    } rows[] = {{"AND", "And", "Andromeda"},   {"CVN", "CVn", "Canes Venatici"}, {"BOO", "Boo", "Bootes"},
                {"SER", "Ser", "Serpens"},     {" PSA ", "PsA", "Piscis Austrinus"}, {"VUL", "Vul", "Vulpecula"},
                {"XYZ", "", ""},               {"Ori", "", ""},                  {"", "", ""}};
    for (const auto& row : rows) {
        // Lookup takes upper-case keys with surrounding spaces ignored. A mixed-case key such as
        // "Ori", an unknown key or an empty one gives an empty abbreviation and name.
        const sky::ConstellationNames names = sky::ConstellationName(row.key);
        EXPECT_EQ(names.abbreviation, row.abbreviation) << row.key;
        EXPECT_EQ(names.name, row.name) << row.key;
    }
}

} // namespace
