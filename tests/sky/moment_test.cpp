// The moment of a click: the Sun, the Moon and the objects interpolated from a run's table,
// checked against almanac values and against the run's own rising times.
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/daily_run.h"
#include "astro/day_events.h"
#include "astro/meteor_run_object.h"
#include "astro/rise_transit_set.h"
#include "astro/sidereal_time.h"
#include "astro/run_object.h"
#include "sky/moment/moment_source.h"
#include "sky/moment/object_at_moment.h"
#include "support/expect_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

using testsupport::ExpectNear;

// A run's table together with the first requested day, which RecordOf needs to turn a moment into
// a record index.
struct RunAround {
    astro::DailyRunResult run;
    double from = 0;
};

// A run of the days around a date, as a graph of that week would make it.
RunAround RunAroundDate(astro::CalendarDate date, astro::RunObject& object)
{
    RunAround result;
    // Seven days, from three days before the date to three days after it.
    result.from = astro::DateToJulian(date) - 3;
    result.run = astro::DailyRun(result.from, result.from + 6, object);
    return result;
}

// The record a day-mode graph starting at `from` picks for a moment.
int RecordOf(double moment, double firstDay)
{
    // The table holds two records before the first day, hence + 2: a moment 3.4 days after
    // `firstDay` picks record 3 + 2 = 5.
    return static_cast<int>(std::floor(moment - firstDay)) + 2;
}

// Defaults to the Moon subject; `daily` points into the run, so the run must outlive the source.
sky::MomentSource SourceAt(const RunAround& run, double latitudeDeg, double westLongitudeDeg, double hoursFromUt)
{
    sky::MomentSource source;
    source.subject = sky::MomentSubject::Moon;
    source.daily = &run.run.table;
    source.siteName = QStringLiteral("Test site");
    source.latitudeDeg = latitudeDeg;
    source.westLongitudeDeg = westLongitudeDeg;
    source.hoursFromUt = hoursFromUt;
    return source;
}

sky::SkyMoment MomentOf(const sky::MomentSource& source, const RunAround& run, double moment)
{
    // A missing moment fails the expectation and yields a default moment, so the later checks fail
    // instead of reading an empty optional.
    const std::optional<sky::SkyMoment> sky = sky::MomentAt(source, moment, RecordOf(moment, std::floor(run.from)));
    EXPECT_TRUE(sky.has_value());
    return sky.value_or(sky::SkyMoment{});
}

TEST(SkyMoment, SunAtAlmanacMoments)
{
    struct Case {
        const char* what;
        astro::CalendarDate date;
        double utHours;
        double latitude, westLongitude, hoursFromUt;
        double altitude, azimuth, azimuthTolerance;
    };
    // The equator case's azimuth tolerance of 360 accepts any azimuth, as the Sun there stands
    // almost overhead.
    const Case cases[] = {
        // Midnight sun depression at the June solstice: 90 - 51.48 - 23.44 degrees below the north point.
        {"London midnight", {2024, 6, 21}, 0, 51.48, 0, 0, -15.08, 0, 1.0},
        // Local noon of the polar night, a few minutes after the Sun's transit (10:55 UT).
        {"Longyearbyen noon", {2024, 12, 21}, 11, 78.22, -15.65, 1, -11.66, 180, 2.0},
        // The Sun near the zenith at the equator at an equinox noon.
        {"Equator noon", {2024, 3, 20}, 12.12, 0, 0, 0, 89.5, 0, 360},
    };
    astro::NoRunObject none;
    for (const Case& c : cases) {
        const RunAround run = RunAroundDate(c.date, none);
        const sky::MomentSource source = SourceAt(run, c.latitude, c.westLongitude, c.hoursFromUt);
        const sky::SkyMoment sky = MomentOf(source, run, astro::DateToJulian(c.date) + c.utHours / 24);
        ExpectNear(sky.sun.altitude, c.altitude, 0.5, std::string(c.what) + " altitude (deg)");
        // std::remainder brings the difference into −180 to 180, so 359.5 against 0 counts as an
        // error of −0.5.
        const double azimuthError = std::remainder(sky.sun.azimuth - c.azimuth, 360.0);
        ExpectNear(azimuthError, 0, c.azimuthTolerance, std::string(c.what) + " azimuth (deg)");
    }
}

TEST(SkyMoment, TextsOfTheMomentOnTheSitesClock)
{
    astro::NoRunObject none;
    const RunAround run = RunAroundDate({2024, 6, 21}, none);
    // hoursFromUt 5.5 plus the hour of summer time set below makes the clock 6 h 30 min ahead of
    // UT.
    sky::MomentSource source = SourceAt(run, 19.0, -72.8, 5.5);
    source.summerTime = true;
    // 21:45 UT: on a clock 6 h 30 min ahead, 04:15 of the next day, a Saturday.
    const double moment = astro::DateToJulian({2024, 6, 21}) + (21.75) / 24;
    const sky::SkyMoment sky = MomentOf(source, run, moment);
    EXPECT_EQ(sky.texts.utDate, QStringLiteral("2024-Jun-21"));
    EXPECT_EQ(sky.texts.utTime, QStringLiteral("21:45"));
    EXPECT_EQ(sky.texts.localDate, QStringLiteral("2024-Jun-22"));
    EXPECT_EQ(sky.texts.localTime, QStringLiteral("04:15"));
    EXPECT_EQ(sky.texts.weekday, QStringLiteral("Saturday"));
    EXPECT_EQ(sky.texts.julianDate, QString::number(moment, 'f', 3));
    // The Sun's longitude at the June solstice, near 90 degrees.
    EXPECT_TRUE(sky.texts.solarLongitude.startsWith(QStringLiteral(" 090.")) ||
                sky.texts.solarLongitude.startsWith(QStringLiteral(" 089.")))
        << sky.texts.solarLongitude.toStdString();
    // Narrow mode shortens the weekday to three letters.
    source.narrow = true;
    EXPECT_EQ(MomentOf(source, run, moment).texts.weekday, QStringLiteral("Sat"));
}

TEST(SkyMoment, SiderealTextOfASlightlyNegativeSiderealTimeReadsBeforeMidnight)
{
    astro::NoRunObject none;
    const RunAround run = RunAroundDate({2024, 3, 1}, none);
    const double day = astro::DateToJulian({2024, 3, 1});
    // The west longitude that puts the local sidereal time one minute of time below 0 at 0h UT.
    const double gst = astro::SiderealTimeAtZeroHours(day) * astro::RadToDeg;
    // Local sidereal time is the Greenwich value minus the west longitude. Adding 0.25 degree, one
    // minute of time at 15 degrees an hour, puts it at −1 minute, which must read 23:59 rather
    // than a negative time.
    const sky::MomentSource source = SourceAt(run, 45, gst + 0.25, 0);
    EXPECT_EQ(MomentOf(source, run, day).texts.sidereal, QStringLiteral("23:59"));
}

TEST(SkyMoment, PositionsAgreeWithTheRunsRisingTimes)
{
    // At the rising the event search reports, the interpolated altitude is the rising altitude.
    astro::FixedRunObject star(83.8 * astro::DegToRad, -5.4 * astro::DegToRad, 2000, 0, 0);
    const astro::CalendarDate date{2025, 1, 10};
    const RunAround run = RunAroundDate(date, star);
    sky::MomentSource source = SourceAt(run, 51.48, 0, 0);
    source.subject = sky::MomentSubject::Fixed;
    source.rangeMiddle = run.from + 3;
    const double day = astro::DateToJulian(date);
    // The record for the date's midnight; the rise and set searches use it and its two neighbours.
    const int record = RecordOf(day, std::floor(run.from));
    const auto& table = run.run.table;
    astro::EventContext context;
    context.site = astro::MakeSiteQuantities(51.48, 0, 0);
    context.daySiderealTime = astro::SiderealTimeAtZeroHours(day);
    // Collects one coordinate pair, chosen by member pointers, from each of the records before, at
    // and after `record`. These three days are the input the rise-transit-set search takes.
    const auto positions = [&](double astro::DailyEphemeris::*ra, double astro::DailyEphemeris::*dec) {
        astro::ThreeDayPositions p;
        for (int k = 0; k < 3; ++k)
            p[k] = {table[record - 1 + k].*ra, table[record - 1 + k].*dec};
        return p;
    };
    const astro::RiseTransitSetTimes sun = astro::RiseTransitSet(
        context, true, astro::SunRiseAltitude, positions(&astro::DailyEphemeris::sunRa, &astro::DailyEphemeris::sunDec));
    const astro::RiseTransitSetTimes object =
        astro::RiseTransitSet(context, true, astro::StarRiseAltitude,
                              positions(&astro::DailyEphemeris::objectRa, &astro::DailyEphemeris::objectDec));
    // Only positive event times are used. Each becomes the moment day + hours / 24, at which the
    // interpolated Sun must stand at −0.8333 degrees within 0.05.
    for (const float hours : {sun.rise, sun.set}) {
        ASSERT_GT(hours, 0);
        ExpectNear(MomentOf(source, run, day + hours / 24).sun.altitude, -0.8333, 0.05, "Sun at its event (deg)");
    }
    for (const float hours : {object.rise, object.set}) {
        ASSERT_GT(hours, 0);
        const sky::SkyMoment sky = MomentOf(source, run, day + hours / 24);
        ASSERT_EQ(sky.objects.size(), 1u);
        // The fixed object's altitude is rounded to 0.1 degree, as the window shows it.
        ExpectNear(sky.objects[0].place.altitude, -0.5667, 0.05 + 0.05, "star at its event (deg)");
        // The trend is +1 at the rising and −1 at the setting.
        EXPECT_EQ(sky.objects[0].place.trend, hours == object.rise ? 1 : -1);
    }
}

TEST(SkyMoment, RecordsWithoutNeighboursGiveNoMoment)
{
    astro::NoRunObject none;
    const RunAround run = RunAroundDate({2024, 6, 21}, none);
    const sky::MomentSource source = SourceAt(run, 51.48, 0, 0);
    const int last = static_cast<int>(run.run.table.size()) - 1;
    // Accepted records start at 1: record 0 and the last two records give no moment, and neither
    // do indices outside the table.
    for (const int record : {-1, 0, last - 1, last, last + 5})
        EXPECT_FALSE(sky::MomentAt(source, run.from, record).has_value()) << record;
    EXPECT_TRUE(sky::MomentAt(source, run.from, 1).has_value());
    // A NaN moment gives no moment even for an inner record.
    EXPECT_FALSE(sky::MomentAt(source, std::nan(""), 3).has_value());
}

TEST(SkyMoment, AllPlanetsGivesTheShownPlanetsInTheirColoursAndSizes)
{
    const double from = astro::DateToJulian({2025, 3, 1});
    const astro::AllPlanetsRunResult planets = astro::AllPlanetsRun(from, from + 4);
    sky::MomentSource source;
    source.subject = sky::MomentSubject::AllPlanets;
    source.planets = &planets.table;
    source.latitudeDeg = 50;
    // Colours are indexed by planet starting from Mercury, so Jupiter at index 3 takes colour 4.
    source.planetColours = {1, 2, 3, 4, 5, 6, 7};
    source.planetShown[3] = source.planetShown[4] = true; // Jupiter and Saturn
    const double moment = from + 1.9;
    std::optional<sky::SkyMoment> sky = sky::MomentAt(source, moment, RecordOf(moment, std::floor(from)));
    ASSERT_TRUE(sky);
    ASSERT_EQ(sky->objects.size(), 2u);
    EXPECT_EQ(sky->objectName, QStringLiteral("Planets"));
    // Objects come in planet order under the object name "Planets"; Jupiter is drawn at size 2
    // and, further down, Mercury at size 1.
    EXPECT_EQ(sky->objects[0].Name, QStringLiteral("Jupiter"));
    EXPECT_EQ(sky->objects[0].Colour, 4);
    EXPECT_EQ(sky->objects[0].Size, 2);
    EXPECT_EQ(sky->objects[1].Name, QStringLiteral("Saturn"));
    ExpectNear(sky->objects[0].place.magnitude, -2.3, 0.4, "Jupiter's magnitude");

    source.planetShown = {};
    source.planetShown[0] = true;
    sky = sky::MomentAt(source, moment, RecordOf(moment, std::floor(from)));
    ASSERT_EQ(sky->objects.size(), 1u);
    EXPECT_EQ(sky->objects[0].Name, QStringLiteral("Mercury"));
    EXPECT_EQ(sky->objects[0].Size, 1);
}

TEST(SkyMoment, MeteorRadiantBelowTheHorizonHasRateZeroAndOutsideItsSeasonNoValues)
{
    astro::MeteorStream perseids;
    perseids.name = "Perseids";
    perseids.solarLongitude = 140.0f;
    perseids.radiantRa = 3.2f;
    perseids.radiantDec = 58;
    perseids.zhr = 100;
    perseids.daysBefore = 20;
    perseids.daysAfter = 10;
    // Far south the radiant never rises; the season is mid-August.
    for (const auto& [date, latitude, active] : {std::tuple{astro::CalendarDate{2025, 8, 12}, -45.0, true},
                                                 std::tuple{astro::CalendarDate{2025, 3, 1}, 50.0, false}}) {
        // A declination of 58 at latitude −45 exceeds 90 − 45 = 45, so the radiant stays below the
        // horizon all day. The stream's window runs 20 days before and 10 days after solar
        // longitude 140, which the March date falls outside.
        astro::MeteorRunObject object(perseids);
        const RunAround run = RunAroundDate(date, object);
        sky::MomentSource source = SourceAt(run, latitude, 0, 0);
        source.subject = sky::MomentSubject::MeteorStream;
        source.stream = perseids;
        source.objectName = QStringLiteral("Perseids");
        const sky::SkyMoment sky = MomentOf(source, run, astro::DateToJulian(date) + 0.1);
        ASSERT_EQ(sky.objects.size(), 1u);
        const sky::MomentObject& radiant = sky.objects[0];
        EXPECT_EQ(radiant.Kind, 'T');
        // In season, a radiant below the horizon has magnitude 0 and activity 0. Out of season,
        // its altitude and magnitude are the NoMomentValue marker.
        if (active) {
            EXPECT_LT(radiant.place.altitude, 0);
            EXPECT_EQ(radiant.place.magnitude, 0);
            EXPECT_EQ(radiant.Activity, 0);
        } else {
            EXPECT_EQ(radiant.place.altitude, sky::NoMomentValue);
            EXPECT_EQ(radiant.place.magnitude, sky::NoMomentValue);
        }
    }
}

// A list of three entries on one date: Sirius, an entry whose object is missing (records of
// Julian date 0) and Vega, each with its own three records as the list run lays them out.
TEST(SkyMoment, ListGivesEveryEntryWithPositionsAndMarksTheOneClicked)
{
    const astro::CalendarDate date{2025, 1, 16};
    const double day = astro::DateToJulian(date);
    auto threeDays = [&](double raHours, double decDegrees) {
        // Right ascension in hours becomes radians at π/12 per hour.
        astro::FixedRunObject star(raHours * astro::Pi / 12, decDegrees * astro::DegToRad, 2000, day, day);
        // Runs from day − 1 to day + 1; records 2 to 4 of its table are those three days, one list
        // entry.
        const astro::DailyRunResult run = astro::DailyRun(day - 1, day + 1, star);
        // DailyRun's table starts two days before its first day.
        return std::vector<astro::DailyEphemeris>(run.table.begin() + 2, run.table.begin() + 5);
    };
    std::vector<astro::DailyEphemeris> list = threeDays(6.7525, -16.716);
    // Three default records stand for the entry whose object is missing.
    list.resize(6);
    const std::vector<astro::DailyEphemeris> vega = threeDays(18.6156, 38.7836);
    list.insert(list.end(), vega.begin(), vega.end());
    // Sirius's middle record must be the clicked date, so record 3 × k + 1 is entry k's record for
    // that date.
    ASSERT_EQ(list[1].julianDay, day);

    sky::MomentSource source;
    source.subject = sky::MomentSubject::List;
    source.daily = &list;
    source.latitudeDeg = 51.48;
    source.clickColour = 255;
    auto fixed = [&](const char* name) {
        // Each entry copies the list source and becomes a fixed object with its own name and range
        // middle.
        auto entry = std::make_shared<sky::MomentSource>(source);
        entry->subject = sky::MomentSubject::Fixed;
        entry->objectName = QString::fromLatin1(name);
        entry->rangeMiddle = day;
        return sky::ListMomentEntry{true, entry};
    };
    // The middle entry is left default, standing for the missing object.
    source.listEntries = {fixed("Sirius"), sky::ListMomentEntry{}, fixed("Vega")};

    // Vega's row clicked at 23h UT.
    const std::optional<sky::SkyMoment> sky = sky::MomentAt(source, day + 23 / 24.0, 3 * 2 + 1);
    ASSERT_TRUE(sky.has_value());
    EXPECT_EQ(sky->objectName, QStringLiteral("Vega"));
    // Two objects, because the entry without positions is left out.
    ASSERT_EQ(sky->objects.size(), 2u);
    EXPECT_EQ(sky->objects[0].Name, QStringLiteral("Sirius"));
    // The clicked entry is drawn at size 2 in clickColour, and the others at size 1 in colour 0.
    EXPECT_EQ(sky->objects[0].Size, 1);
    EXPECT_EQ(sky->objects[0].Colour, 0);
    EXPECT_EQ(sky->objects[1].Size, 2);
    EXPECT_EQ(sky->objects[1].Colour, 255);
    // Sirius stands in the south-south-east at 23h UT in mid-January, Vega low in the north.
    EXPECT_GT(sky->objects[0].place.altitude, 15);
    const double vegaAzimuth = sky->objects[1].place.azimuth;
    EXPECT_TRUE(vegaAzimuth < 30 || vegaAzimuth > 330) << vegaAzimuth;
    // The entry without positions has no moment of its own.
    EXPECT_FALSE(sky::MomentAt(source, day + 0.5, 3 * 1 + 1).has_value());
}

TEST(SkyMoment, MagnitudeLawsWithoutPositiveDistancesGiveNoMagnitude)
{
    sky::MomentFrame frame;
    frame.recordJulianDay = astro::DateToJulian({2025, 1, 16});
    frame.site = astro::MakeSiteQuantities(51.48, 0, 0);
    const sky::BodyTrack track{{1, 1.01, 1.02}, {0.2, 0.2, 0.2}};
    sky::MagnitudeLaw comet;
    comet.kind = sky::MagnitudeLaw::Kind::Comet;
    comet.absoluteMagnitude = 6;
    comet.slopeOrConstant = 10;
    sky::MagnitudeLaw minor = comet;
    minor.kind = sky::MagnitudeLaw::Kind::MinorPlanet;
    minor.slopeOrConstant = 0.15;
    // Each law is tried with a zero or negative value in the first or second distance. The
    // magnitude must be NoMomentValue while the altitude is still computed.
    for (const sky::MagnitudeLaw& law : {comet, minor})
        for (const sky::MomentDistances distances : {sky::MomentDistances{0, 1, 1}, sky::MomentDistances{1, 0, 1},
                                                     sky::MomentDistances{-1, 1, 1}, sky::MomentDistances{1, -2, 1}}) {
            const sky::BodyAtMoment body = sky::ObjectAtMoment(frame, track, distances, law);
            EXPECT_EQ(body.magnitude, sky::NoMomentValue);
            EXPECT_TRUE(std::isfinite(body.altitude));
        }
    const sky::BodyAtMoment fine = sky::ObjectAtMoment(frame, track, {1.5, 0.8, 1}, comet);
    EXPECT_TRUE(std::isfinite(fine.magnitude));
    // A real magnitude compares above the NoMomentValue marker.
    EXPECT_GT(fine.magnitude, sky::NoMomentValue);
}

} // namespace
