// The date and horizon stages of the sky tables, against published positions and the geometry of
// the meridian.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/vector3.h"
#include "sky/data/sky_stages.h"
#include "support/expect_near.h"

namespace {

constexpr double Deg = 3.14159265358979323846 / 180;
constexpr double Arcsecond = testsupport::Arcsecond;

// One catalogue star at the given place in degrees, magnitude 1, class A; the remaining fields are
// false and 0.
sky::SkyTables OneStar(double raDegrees, double decDegrees)
{
    sky::SkyTables tables;
    tables.Stars.Catalogue.push_back({float(raDegrees * Deg), float(decDegrees * Deg), 1.0f, 'A', false, 0});
    return tables;
}

// fmod keeps the sign of its dividend, so a negative remainder gets a turn added: -0.5 gives about
// 5.78.
double Reduced(double radians)
{
    const double r = std::fmod(radians, 2 * 3.14159265358979323846);
    return r < 0 ? r + 2 * 3.14159265358979323846 : r;
}

TEST(SkyStages, PrecessionMatchesMeeusExample21b)
{
    // Theta Persei, J2000.0 with its proper motion applied, to 2028 Nov 13.19 TD (Meeus, Astronomical
    // Algorithms, example 21.b): 2h 46m 11.331s, +49 deg 20' 54.54".
    sky::SkyTables tables = OneStar(41.054063, 49.227750);
    // Precession fills the date table from the catalogue and carries the spectral class over.
    sky::PrecessStars(tables, 2462088.69);
    ASSERT_EQ(tables.Stars.Date.size(), 1u);
    testsupport::ExpectNear(tables.Stars.Date[0].RA, 41.547214 * Deg, 1 * Arcsecond, "RA", Arcsecond, "\"");
    testsupport::ExpectNear(tables.Stars.Date[0].Dec, 49.348483 * Deg, 1 * Arcsecond, "Dec", Arcsecond, "\"");
    EXPECT_EQ(tables.Stars.Date[0].SpectralClass, 'A');
}

TEST(SkyStages, GalacticLandmarksLandAtTheirJ2000Places)
{
    // Galactic centre and north galactic pole in J2000.0 (IAU 1958 frame, Liu et al. 2011, A&A 526,
    // A16): 266.405, -28.936 and 192.859, +27.128 degrees.
    const struct {
        double l, b, ra, dec;
        const char* what;
    } rows[] = {{0, 0, 266.405, -28.936, "galactic centre"}, {0, 90, 192.859, 27.128, "north galactic pole"},
                {180, -90, 12.859, -27.128, "south galactic pole"}};
    sky::SkyTables tables;
    for (const auto& row : rows)
        tables.MilkyLines.Catalogue.Points.push_back({float(row.l * Deg), float(row.b * Deg)});
    // 2451545.0 is J2000.0, so only the frame rotation moves the points. With true, only the line
    // set is built, as the last check shows.
    sky::MilkyToEquatorial(tables, 2451545.0, true);
    ASSERT_EQ(tables.MilkyLines.DatePoints.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const sky::SkyPoint& p = tables.MilkyLines.DatePoints[i];
        const double cosine = std::sin(p.Y) * std::sin(rows[i].dec * Deg) +
                              std::cos(p.Y) * std::cos(rows[i].dec * Deg) * std::cos(p.X - rows[i].ra * Deg);
        // Only the upper side needs clamping; a cosine near -1 would mean a separation near 180
        // degrees, far beyond the tolerance.
        const double separation = std::acos(std::min(cosine, 1.0));
        testsupport::ExpectNear(separation, 0, 0.02 * Deg, rows[i].what, Deg, " deg");
    }
    EXPECT_TRUE(tables.MilkyFilled.DatePoints.empty()) << "only the chosen set is built";
}

TEST(SkyStages, GalacticRotationAgreesWithTheTurnAndPrecessionPerPoint)
{
    // The one rotation per moment must put every direction where GalacticToB1950 and Precess do,
    // the poles and both sides of l = 0 included, at a date far from B1950.0.
    const double rows[][2] = {{0, 0}, {123, 27.4}, {359.5, -5}, {200, 89.9}, {45, -89.9}, {270, 60}};
    for (const double jd : {2433282.4235, 2488069.5}) {
        // One rotation for each date is checked against the two-step route through B1950 and
        // precession. 2433282.4235 is B1950.0 itself, and the second date is far from it; 1e-9
        // between unit vectors is about 1e-9 radians.
        const astro::Rotation toDate = sky::GalacticToDateRotation(jd);
        for (const auto& row : rows) {
            const astro::EquatorialPosition b1950 = sky::GalacticToB1950(row[0] * Deg, row[1] * Deg);
            const astro::EquatorialPosition expected =
                astro::Precess(sky::B1950, jd, b1950.rightAscension, b1950.declination);
            const astro::Vector3 v = astro::Rotate(toDate, astro::UnitVectorOf({row[0] * Deg, row[1] * Deg}));
            const astro::Vector3 w = astro::UnitVectorOf(expected);
            const double apart = std::hypot(v.x - w.x, v.y - w.y, v.z - w.z);
            EXPECT_LT(apart, 1e-9) << "l " << row[0] << " b " << row[1] << " at " << jd;
        }
    }
}

TEST(SkyStages, ZodiacalLightFollowsTheSun)
{
    sky::SkyTables tables;
    // Points are given as elongation from the Sun and ecliptic latitude.
    tables.ZodiacFilled.Catalogue.Points = {{0, 0}, {float(90 * Deg), 0}, {float(30 * Deg), float(90 * Deg)}};
    // The Sun at the June solstice: elongation 0 is at 6h, +23.44 deg; 90 degrees east at 12h, 0;
    // latitude 90 (as a float, a hair past the pole) is the ecliptic's north pole, 18h +66.56 deg.
    sky::ZodiacToEquatorial(tables, 2451545.0, 90 * Deg, false);
    ASSERT_EQ(tables.ZodiacFilled.DatePoints.size(), 3u);
    // RA may come out negative, so it is reduced to one turn before comparing.
    testsupport::ExpectNear(Reduced(tables.ZodiacFilled.DatePoints[2].X), 270 * Deg, 1e-5, "RA of the pole");
    testsupport::ExpectNear(tables.ZodiacFilled.DatePoints[2].Y, 66.5607 * Deg, 1e-4, "Dec of the pole");
    testsupport::ExpectNear(tables.ZodiacFilled.DatePoints[0].X, 90 * Deg, 1e-5, "RA at the Sun");
    testsupport::ExpectNear(tables.ZodiacFilled.DatePoints[0].Y, 23.4393 * Deg, 1e-4, "Dec at the Sun");
    testsupport::ExpectNear(Reduced(tables.ZodiacFilled.DatePoints[1].X), 180 * Deg, 1e-5, "RA 90 deg east");
    testsupport::ExpectNear(tables.ZodiacFilled.DatePoints[1].Y, 0, 1e-5, "Dec 90 deg east");
}

TEST(SkyStages, HorizonOfStarsOnTheMeridian)
{
    // Greenwich mean sidereal time at 2000 Jan 1 12h UT is 280.46062 degrees (Meeus 12.4); a site 10
    // degrees west at latitude 51.5 has 270.46062 degrees on its meridian.
    const double jd = 2451545.0;
    const double west = 10 * Deg;
    const double latitude = 51.5 * Deg;
    const double meridian = 270.46062;
    const struct {
        double ra, dec, altitude, azimuth;
        // An azimuth of -1 skips the azimuth check where it is not wanted. Azimuth runs from north
        // through east: 0 north, 180 south, 270 west. Worked: the equator on the meridian stands
        // at 90 - 51.5 = 38.5, and a star at Dec 80 under the pole stands at 51.5 - 10 = 41.5.
        const char* what;
    } rows[] = {{meridian, 51.5, 90, -1, "zenith"},
                {meridian, 0, 38.5, 180, "south on the equator"},
                {meridian + 180, 80, 41.5, 0, "north below the pole"},
                {meridian - 90, 0, 0, 270, "setting due west"},
                {0, 90, 51.5, -1, "the pole"}};
    sky::SkyTables tables;
    for (const auto& row : rows)
        tables.Stars.Catalogue.push_back({float(row.ra * Deg), float(row.dec * Deg), 1.0f, 0, false, 0});
    // Precession comes first and is taken to the same moment; at J2000.0 it leaves each star where
    // its row puts it.
    sky::PrecessStars(tables, jd);
    sky::StarsToHorizon(tables, jd, west, latitude);
    ASSERT_EQ(tables.Stars.Horizon.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const sky::CatalogueStar& star = tables.Stars.Horizon[i];
        // In the horizon table, Dec holds the altitude and RA holds the azimuth.
        testsupport::ExpectNear(star.Dec, rows[i].altitude * Deg, 0.01 * Deg, rows[i].what, Deg, " deg");
        if (rows[i].azimuth >= 0)
            testsupport::ExpectNear(Reduced(star.RA), rows[i].azimuth * Deg, 0.02 * Deg, rows[i].what, Deg, " deg");
    }
}

TEST(SkyStages, ExtinctionSteps)
{
    const struct {
        double altitude;
        float extinction;
    } rows[] = {{90, 0}, {30.01, 0}, {30, 0.2f}, {25, 0.2f}, {12.5, 0.6f}, {9.5, 1.0f}, {6, 1.6f},
                {1.5, 3.7f}, {0.5, 5.2f}, {0, 8}, {-5, 8}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(sky::Extinction(row.altitude), row.extinction) << row.altitude << " degrees";
}

TEST(SkyStages, AboveHorizonAndExtinctionOfStars)
{
    // Stars on the meridian of the site above, south: altitude = 38.5 + declination.
    const double jd = 2451545.0;
    sky::SkyTables tables;
    for (double altitude : {0.5, -0.1, 45.0})
        tables.Stars.Catalogue.push_back({float(270.46062 * Deg), float((altitude - 38.5) * Deg), 1.0f, 0, false, 0});
    sky::PrecessStars(tables, jd);
    sky::StarsToHorizon(tables, jd, 10 * Deg, 51.5 * Deg);
    const struct {
        bool above;
        float extinction;
    } expected[] = {{true, 5.2f}, {false, 0}, {true, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tables.Stars.Horizon[i].AboveHorizon, expected[i].above) << i;
        EXPECT_FLOAT_EQ(tables.Stars.Horizon[i].Extinction, expected[i].extinction) << i;
    }
}

TEST(SkyStages, IsophoteLinesBelowTheHorizonAreRaisedAndHidden)
{
    // Points on the southern meridian (altitude 38.5 + declination): line 1 wholly below, line 2
    // crossing the horizon.
    const double jd = 2451545.0;
    const float meridian = float(270.46062 * Deg);
    sky::SkyTables tables;
    sky::StagedIsophotes& set = tables.MilkyFilled;
    set.Catalogue.Lines = {{1, 2, 'A', true}, {3, 4, 'B', false}};
    set.Catalogue.Points.resize(4);
    // Date points are set directly, so no equatorial stage runs. The catalogue's points are only
    // sized to match the count.
    set.DatePoints = {{meridian, float(-50 * Deg)}, {meridian, float(-60 * Deg)},
                      {meridian, float(-50 * Deg)}, {meridian, float(-20 * Deg)}};
    sky::MilkyToHorizon(tables, jd, 10 * Deg, 51.5 * Deg, false);
    ASSERT_EQ(set.Horizon.Lines.size(), 2u);
    EXPECT_FALSE(set.Horizon.Lines[0].Visible);
    EXPECT_TRUE(set.Horizon.Lines[1].Visible);
    EXPECT_EQ(set.Horizon.Lines[1].Level, 'B');
    EXPECT_FLOAT_EQ(set.Horizon.Points[0].Y, sky::LowestIsophoteAltitude);
    testsupport::ExpectNear(set.Horizon.Points[3].Y, 18.5 * Deg, 0.01 * Deg, "point above");
    EXPECT_TRUE(set.Catalogue.Lines[0].Visible) << "the catalogue's lines keep their flags";
}

TEST(SkyStages, PrecessedCatalogueIsReusedWithin1000DaysOfTheMomentItWasBuiltFor)
{
    const double t0 = 2460483.0;
    const struct {
        double step;
        bool rebuilt;
    } steps[] = {{999, false}, {1001, true}, {-999, false}};
    for (const auto& s : steps) {
        sky::SkyTables tables = OneStar(41.054063, 49.227750);
        sky::SetSkyMoment(tables, t0);
        sky::BuildSkyStages(tables, t0, 0, 0, 0.9);
        sky::SetSkyMoment(tables, t0 + s.step);
        EXPECT_TRUE(tables.Stars.Horizon.empty()) << "every new moment rebuilds the horizon";
        EXPECT_EQ(tables.Stars.Date.empty(), s.rebuilt) << s.step << " days";
    }

    // Steps of 600 days: the second is 1200 days from the moment the catalogue was precessed for.
    sky::SkyTables tables = OneStar(41.054063, 49.227750);
    sky::SetSkyMoment(tables, t0);
    sky::BuildSkyStages(tables, t0, 0, 0, 0.9);
    sky::SetSkyMoment(tables, t0 + 600);
    sky::BuildSkyStages(tables, t0 + 600, 0, 0, 0.9);
    // The 600-day step is within 1000 days, so the table and its moment stay as built for t0.
    EXPECT_EQ(tables.Stars.dateMoment, t0);
    sky::SetSkyMoment(tables, t0 + 1200);
    EXPECT_TRUE(tables.Stars.Date.empty()) << "precession must not creep in small steps";
    sky::BuildSkyStages(tables, t0 + 1200, 0, 0, 0.9);
    // Rebuilt after the drop, the table carries the new moment, so later steps are measured from
    // t0 + 1200.
    EXPECT_EQ(tables.Stars.dateMoment, t0 + 1200);
}

TEST(SkyStages, NewMomentRebuildsTheZodiacalLightAndOpeningRebuildsNames)
{
    sky::SkyTables tables = OneStar(10, 10);
    tables.ZodiacLines.Catalogue.Points = {{0, 0}};
    tables.StarNames.Catalogue.push_back({});
    // With 1.0 as the third argument, the zodiacal light's date points are built. A new moment a
    // tenth of a day later drops them but keeps the names; RefreshNamesAndPlanets drops the names
    // and keeps the precessed stars.
    sky::BuildSkyStages(tables, 2460483.0, 1.0, 0, 0.9);
    ASSERT_FALSE(tables.ZodiacLines.DatePoints.empty());
    sky::SetSkyMoment(tables, 2460483.1);
    EXPECT_TRUE(tables.ZodiacLines.DatePoints.empty());
    EXPECT_FALSE(tables.StarNames.Date.empty());
    sky::RefreshNamesAndPlanets(tables);
    EXPECT_TRUE(tables.StarNames.Date.empty());
    EXPECT_FALSE(tables.Stars.Date.empty());
}

} // namespace
