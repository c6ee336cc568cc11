/*
 * Checks the daily ephemeris run: DailyRun fills one record per day over a range widened by
 * margins, storing Sun and Moon positions and, through a RunObject, an object's columns and the
 * Earth vector. A stub object that fails from a chosen day shows how an orbit failure cuts the
 * table short. The progress callback, the precession done by FixedRunObject and the three-day rows
 * of ListRun are checked as well.
 */
#include "astro/daily_run.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/moon_position.h"
#include "support/expect_near.h"
#include <gtest/gtest.h>

using namespace astro;
using testsupport::ExpectNear;

namespace {

// An object whose orbit has no solution from a given day on.
class FailingFrom final : public RunObject {
public:
    explicit FailingFrom(double day) : day_(day) {}
    // Before day_ it returns the same columns for every day, each field a distinct value so the
    // tests can tell them apart; from day_ on it reports failure with an empty optional.
    std::optional<ObjectColumns> ColumnsAt(double julianDay, const SunPositionResult&) override
    {
        if (julianDay >= day_)
            return std::nullopt;
        return ObjectColumns{1.0, 0.5, 2.0, 3.0, true, 0.1, 0.2, 0.3};
    }

private:
    double day_;
};

} // namespace

// A 30-day range from 2460000.5 to 2460029.5 gives 35 records from 2459998.5 to 2460032.5, two
// days before and three after, and the table holds one more, left zero.
TEST(DailyRun, FillsTheRangeWithItsMarginsAndLeavesTheLastRecordEmpty)
{
    NoRunObject none;
    const DailyRunResult run = DailyRun(2460000.5, 2460029.5, none);
    ASSERT_EQ(run.dailyCount, 35);
    ASSERT_EQ(run.table.size(), 36u);
    EXPECT_EQ(run.dailyFilled, 35);
    EXPECT_FALSE(run.convergenceFailure);
    for (int k = 0; k <= 34; ++k)
        EXPECT_EQ(run.table[k].julianDay, 2459998.5 + k) << "record " << k;
    EXPECT_EQ(run.table[35].julianDay, 0.0);
}

TEST(DailyRun, StoresSunAndMoonOfTheDay)
{
    NoRunObject none;
    const double day = 2460676.5; // 2025-01-01
    // Starting the run at day + 2 puts day itself in record 0, the first margin day.
    const DailyRunResult run = DailyRun(day + 2, day + 40, none);
    const DailyEphemeris& record = run.table[0];
    ASSERT_EQ(record.julianDay, day);

    const SunPositionResult sun = SunPosition(day);
    // The Sun is stored precessed from J2000 to the record's own day; the Moon, below, exactly as
    // MoonPosition returns it.
    const EquatorialPosition sunOfDate = Precess(J2000, day, sun.rightAscension, sun.declination);
    ExpectNear(record.sunRa, sunOfDate.rightAscension, 1e-12, "Sun RA of date");
    ExpectNear(record.sunDec, sunOfDate.declination, 1e-12, "Sun dec of date");
    // 25 years of precession move the Sun's RA by about 0.35 degrees: the frames really differ.
    EXPECT_GT(std::fabs(record.sunRa - sun.rightAscension), 0.3 * DegToRad);
    EXPECT_EQ(record.sunLongitude, sun.longitude);
    EXPECT_EQ(record.sunDistance, sun.distanceAu);

    const MoonPositionResult moon = MoonPosition(day);
    EXPECT_EQ(record.moonRa, moon.rightAscension);
    EXPECT_EQ(record.moonDistance, moon.distanceKm);
    // No object: its columns carry nothing, the Earth vector neither.
    EXPECT_EQ(record.objectRa, 0.0);
    EXPECT_EQ(record.earthX, 0.0);
}

TEST(DailyRun, CarriesTheObjectColumnsAndTheEarthVectorWhenAsked)
{
    // A failure day of 1e9 is never reached in this range, so every record carries the object.
    FailingFrom never(1e9);
    const DailyRunResult run = DailyRun(2451545.5, 2451575.5, never);
    const DailyEphemeris& record = run.table[3];
    EXPECT_EQ(record.objectRa, 1.0);
    EXPECT_EQ(record.objectDec, 0.5);
    EXPECT_EQ(record.objectSunDistance, 2.0);
    EXPECT_EQ(record.objectEarthDistance, 3.0);
    EXPECT_EQ(record.objectZ, 0.3);
    const SunPositionResult sun = SunPosition(record.julianDay);
    // The Earth vector is the Sun's vector with its sign reversed.
    EXPECT_EQ(record.earthX, -sun.x);
    EXPECT_EQ(record.earthZ, -sun.z);

    // A run for the object alone leaves the Sun's and the Moon's columns out, but an object that
    // reads the Sun still gets it.
    const DailyRunResult objectOnly = DailyRun(2451545.5, 2451575.5, never, {}, {.sun = false, .moon = false});
    const DailyEphemeris& alone = objectOnly.table[3];
    EXPECT_EQ(alone.earthX, record.earthX);
    EXPECT_EQ(alone.earthZ, record.earthZ);
    EXPECT_EQ(alone.objectRa, 1.0);
    EXPECT_EQ(alone.sunRa, 0.0);
    EXPECT_EQ(alone.sunDistance, 0.0);
    EXPECT_EQ(alone.moonRa, 0.0);
}

TEST(DailyRun, AnOrbitFailureStopsTheRunAtTheLastGoodDay)
{
    const double from = 2460000.5;
    // The table starts at from - 2, so from - 2 + 9 is the day of record 9; records 0 to 8 are
    // filled and the last good day is that of record 8.
    FailingFrom failing(from - 2 + 9); // the tenth day of the table
    const DailyRunResult run = DailyRun(from, from + 29, failing);
    EXPECT_TRUE(run.convergenceFailure);
    EXPECT_EQ(run.dailyFilled, 9);
    EXPECT_EQ(run.lastGoodDay, from - 2 + 8);
    EXPECT_EQ(run.table[8].julianDay, from - 2 + 8);
    for (std::size_t k = 9; k < run.table.size(); ++k)
        EXPECT_EQ(run.table[k].julianDay, 0.0) << "record " << k;
}

TEST(DailyRun, ReportsProgressEveryTwentiethDayUpToTheEnd)
{
    NoRunObject none;
    std::vector<int> percents;
    // A 200-day run reports through the callback; the percentages must rise strictly and stay at
    // or under 100.
    DailyRun(2460000.5, 2460199.5, none, [&](int percent) { percents.push_back(percent); });
    EXPECT_EQ(percents.size(), 11u); // days 2460000, 2460020, ... 2460200
    for (std::size_t i = 1; i < percents.size(); ++i)
        EXPECT_GT(percents[i], percents[i - 1]);
    EXPECT_LE(percents.back(), 100);
}

TEST(FixedRunObject, IsPrecessedOnceToTheMiddleOfTheRange)
{
    const double ra = 83.8 * DegToRad, dec = -5.4 * DegToRad;
    const double start = 2460000.5, finish = 2460400.5;
    const FixedRunObject of1950(ra, dec, 1950, start, finish);
    // The 1950 equinox is 2451545 - 50 × 365.2422 = 2433282.89, and the object is precessed once
    // to (2460000.5 + 2460400.5) / 2 = 2460200.5, the middle of the range.
    const EquatorialPosition expected = Precess(2451545 - 50 * 365.2422, (start + finish) / 2, ra, dec);
    ExpectNear(of1950.columns().rightAscension, expected.rightAscension, 1e-12, "RA");
    ExpectNear(of1950.columns().declination, expected.declination, 1e-12, "dec");

    // A stored equinox below 100 means J2000.0.
    const FixedRunObject ofZero(ra, dec, 0, start, finish);
    const FixedRunObject of2000(ra, dec, 2000, start, finish);
    EXPECT_EQ(ofZero.columns().rightAscension, of2000.columns().rightAscension);
}

TEST(ListRun, GivesThreeDaysPerEntryAndEmptyRowsForAMissingObject)
{
    NoRunObject first, third;
    const double listDate = 2460100.5;
    // Each list entry yields three rows, for the day before, the day of and the day after the list
    // date; the null entry's three rows keep julianDay at 0.
    const auto rows = ListRun(listDate, {{&first}, {nullptr}, {&third}});
    ASSERT_EQ(rows.size(), 9u);
    for (int entry : {0, 2})
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(rows[3 * entry + k].julianDay, listDate - 1 + k);
    for (int k = 3; k < 6; ++k)
        EXPECT_EQ(rows[k].julianDay, 0.0);
}
