/*
 * Tests AllPlanetsRun, which fills one daily table with every planet and the Sun and Moon over a
 * range of Julian days. One test fixes the table's layout: two days of margin on each side, a
 * zeroed closing record and elements taken at mid-range. Another checks each column against
 * DailyRun driven by a PlanetRunObject for that planet alone. A third checks how often progress is
 * reported.
 */
#include "astro/all_planets_run.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "astro/daily_run.h"
#include "astro/planet_run_object.h"
#include "support/expect_near.h"

namespace {

using namespace astro;
using testsupport::ExpectNear;

TEST(AllPlanetsRun, FillsTheRangeWithTwoDaysOfMarginAndLeavesTheLastRecordEmpty)
{
    const double start = 2460000.5;
    const AllPlanetsRunResult run = AllPlanetsRun(start, start + 30);
    // A 30-day range fills 35 records: k = 0 is start - 2 and k = 34 is start + 32, two days past
    // finish; the table has one extra record, left zero.
    ASSERT_EQ(run.planetCount, 35);
    ASSERT_EQ(run.table.size(), 36u);
    EXPECT_EQ(run.planetFilled, 35);
    for (int k = 0; k < 35; ++k)
        EXPECT_EQ(run.table[k].julianDay, start - 2 + k) << "record " << k;
    EXPECT_EQ(run.table[35].julianDay, 0.0);
    EXPECT_EQ(run.table[35].planets[6].sunDistance, 0.0);
    // Every planet's elements are taken at start + 15, the middle of the range.
    for (const PlanetRecord& planet : run.planets)
        EXPECT_EQ(planet.elementsJulianDay, start + 15) << planet.name;
}

// The "All Planets" table and the "Planet" graph's run must show a planet, the Sun and the Moon
// at the same places, every one of the day's equinox.
TEST(AllPlanetsRun, AgreesWithTheRunOfOnePlanet)
{
    const double start = 2460676.5, finish = start + 60;
    const AllPlanetsRunResult all = AllPlanetsRun(start, finish);
    for (Planet planet : AllPlanets) {
        PlanetRunObject object(planet, start, finish);
        const DailyRunResult single = DailyRun(start, finish, object);
        // Only filled rows are compared, and both tables are expected to start on the same day at
        // each index.
        for (int k = 0; k < all.planetFilled; ++k) {
            const PlanetEphemeris& row = all.table[k];
            const DailyEphemeris& record = single.table[k];
            ASSERT_EQ(row.julianDay, record.julianDay);
            const PlanetColumns& columns = row.planets[static_cast<int>(planet)];
            // Planet and Sun positions of date must agree within 1e-12, while the Sun's longitude,
            // the Moon and the Sun's distance must match exactly.
            ExpectNear(columns.rightAscension, record.objectRa, 1e-12, "planet RA");
            ExpectNear(columns.declination, record.objectDec, 1e-12, "planet dec");
            ExpectNear(columns.sunDistance, record.objectSunDistance, 1e-12, "r");
            ExpectNear(columns.earthDistance, record.objectEarthDistance, 1e-12, "Delta");
            ExpectNear(row.sunRa, record.sunRa, 1e-12, "Sun RA of date");
            ExpectNear(row.sunDec, record.sunDec, 1e-12, "Sun dec of date");
            EXPECT_EQ(row.sunLongitude, record.sunLongitude);
            EXPECT_EQ(row.moonRa, record.moonRa);
            EXPECT_EQ(row.moonDistance, record.moonDistance);
            EXPECT_EQ(row.sunDistance, record.sunDistance);
            // "Planet" carries no heliocentric vectors.
            EXPECT_EQ(record.earthX, 0.0);
            EXPECT_EQ(record.objectX, 0.0);
        }
    }
}

TEST(AllPlanetsRun, ReportsProgressEveryTwentiethDay)
{
    std::vector<int> percents;
    // A 199-day range must report eleven times, always rising and never above 100.
    AllPlanetsRun(2460000.5, 2460199.5, [&](int percent) { percents.push_back(percent); });
    ASSERT_EQ(percents.size(), 11u);
    for (std::size_t i = 1; i < percents.size(); ++i)
        EXPECT_GT(percents[i], percents[i - 1]);
    EXPECT_LE(percents.back(), 100);
}

} // namespace
