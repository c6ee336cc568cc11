// Whether the Sun and the Moon are up at a point, the daylight class and the status line.
#include "world/map/world_markers.h"
#include "world/status/point_status.h"
#include "world/time/map_time.h"
#include "world_test_view.h"

#include "astro/constants.h"
#include "support/expect_near.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectNear;
using worldtest::Ut;
using worldtest::ViewAt;

TEST(WorldStatusTest, LondonAndSydneyAtTheMarchEquinox)
{
    // ViewAt takes a west longitude, so 0.1 puts the site at 0.1 W, at midnight UT on the equinox.
    const world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), 0.1, 51.5);
    struct Case {
        const char* where;
        double latitude, longitude;
        const char* daylight;
        const char* sun;
        double altitude;
    };
    // Case longitudes count east as positive, as Sydney's 151.2 shows, unlike the view's west
    // longitude; altitudes are compared to within 0.05 degrees.
    for (const Case& c : {Case{"London", 51.5, -0.1, "Night", "Sun down", -38.5},
                          Case{"Sydney", -33.9, 151.2, "Daylight", "Sun up", 45.6}}) {
        const world::PointStatus status = world::StatusAt(view, c.latitude, c.longitude);
        EXPECT_EQ(status.daylightClass, c.daylight) << c.where;
        EXPECT_EQ(status.sunText, c.sun) << c.where;
        ExpectNear(status.sunAltitude, c.altitude, 0.05, c.where, 1, " degrees");
    }
}

TEST(WorldStatusTest, TheSubSolarPointAtTheJuneSolstice)
{
    const world::WorldMapView view = ViewAt(Ut(2024, 6, 21, 12, 0), 0, 50);
    // At 12:00 UT on the solstice the sub-solar point is expected within a tenth of a degree of
    // 0.45 longitude and 23.4 latitude.
    const world::LatLon sun = world::SubSolarPoint(view);
    ExpectNear(sun.longitude, 0.45, 0.1, "sub-sun longitude", 1, " degrees");
    ExpectNear(sun.latitude, 23.4, 0.1, "sub-sun latitude", 1, " degrees");
}

// The Sun put on the equator and on the meridian of Greenwich: at the equator its true altitude is
// 90 degrees less the longitude.
TEST(WorldStatusTest, ClassesAndTextsByTheSunsAltitude)
{
    world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), 0, 0);
    view.SunDec = 0;
    // With the right ascension equal to the sidereal time, the hour angle is zero at longitude 0,
    // which puts the Sun over Greenwich on the equator.
    view.SunRa = world::MomentSiderealTime(view);
    // The expected classes rest on these defaults: -18.5 lies below T3, and -15 lies between T3
    // and T2.
    ASSERT_NEAR(view.T3, -18 * astro::DegToRad, 1e-6);
    ASSERT_NEAR(view.T2, -12 * astro::DegToRad, 1e-6);
    struct Case {
        double trueAltitude;
        const char* daylight;
        const char* sun;
    };
    // -0.7 and -0.2 straddle two different limits: at -0.7 the class is already Daylight while the
    // text still says Sun down.
    for (const Case& c : {Case{-18.5, "Night", "Sun down"}, Case{-15, "Deep twilight", "Sun down"},
                          Case{-5, "Twilight", "Sun down"}, Case{-0.7, "Daylight", "Sun down"},
                          Case{-0.2, "Daylight", "Sun up"}, Case{0, "Daylight", "Sun up"}}) {
        // Worked example: a true altitude of -5 gives longitude 95, where the Sun lies five
        // degrees below the horizon.
        const world::PointStatus status = world::StatusAt(view, 0, 90 - c.trueAltitude);
        EXPECT_EQ(status.daylightClass, c.daylight) << c.trueAltitude;
        EXPECT_EQ(status.sunText, c.sun) << c.trueAltitude;
    }
}

TEST(WorldStatusTest, TheSiteLineNamesTheSiteAndAddsTheMoonAndTheObjectWhenOn)
{
    world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), 0.1, 51.5);
    view.SiteName = QStringLiteral("London");
    view.ObjectName = QStringLiteral("Vega");
    view.ObjectRa = 279.23 * astro::DegToRad;
    view.ObjectDec = 38.78 * astro::DegToRad;
    world::PointStatus site = world::SiteStatus(view);
    // With the Moon and the object off, the line holds the site name, its coordinates, the class,
    // the Sun text and the altitude to one decimal; the exact comparison fixes the padding between
    // them.
    EXPECT_EQ(world::WorldStatusText(view, site, false, true).toStdString(),
              "London : 0.1 W   51.5 N    Night       Sun down  " + QString::number(site.sunAltitude, 'f', 1).toStdString());
    view.MoonOn = true;
    view.ObjectOn = true;
    const QString text = world::WorldStatusText(view, site, false, true);
    // These look for the padded labels rather than exact positions, because the added parts come
    // after variable text.
    EXPECT_TRUE(text.contains(QStringLiteral("        Moon up  "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("        Vega "))) << text.toStdString();
    // With the fourth argument false the object is left out, even though ObjectOn is set.
    EXPECT_FALSE(world::WorldStatusText(view, site, false, false).contains(QStringLiteral("Vega")));
}

} // namespace
