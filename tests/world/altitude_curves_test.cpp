// The altitude curves and the polygons they close over a pole.
#include "world/daylight/altitude_curves.h"
#include "world/map/projection.h"
#include "world/status/point_status.h"
#include "world/time/map_time.h"
#include "world_test_view.h"

#include "astro/constants.h"
#include "astro/coordinates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using worldtest::Ut;
using worldtest::ViewAt;

// Every point of a curve has the body at the curve's altitude.
TEST(AltitudeCurvesTest, EveryPointHasTheBodyAtTheAltitude)
{
    const double sidereal = 1.2;
    for (const double declination : {0.4, -0.3, 0.01}) {
        for (const double altitude : {-0.014544, -0.2, -0.31}) {
            const double ra = 2.0;
            for (const world::LatLon& point : world::AltitudeCurve(sidereal, ra, declination, altitude)) {
                const double hourAngle = sidereal + point.longitude * astro::DegToRad - ra;
                EXPECT_NEAR(astro::AltitudeOf(hourAngle, declination, point.latitude * astro::DegToRad), altitude, 1e-9)
                    << "declination " << declination << " altitude " << altitude;
            }
        }
    }
}

double LowestY(const std::vector<QPointF>& polygon)
{
    return std::max_element(polygon.begin(), polygon.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); })->y();
}

double HighestY(const std::vector<QPointF>& polygon)
{
    return std::min_element(polygon.begin(), polygon.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); })->y();
}

// A month after the March equinox (declination above the horizon's depression) the Sun's horizon
// circles the north pole and the polygon of the night closes below the picture, over the south
// pole; a month after the September equinox over the north pole.
TEST(AltitudeCurvesTest, TheNightPolygonClosesOverThePoleAwayFromTheSun)
{
    for (const auto& [ut, overSouth] : {std::pair{Ut(2024, 4, 20, 0, 0), true}, std::pair{Ut(2024, 10, 20, 0, 0), false}}) {
        world::WorldMapView view = ViewAt(ut, 0, 50);
        ASSERT_EQ(view.SunDec > 0, overSouth);
        world::AltitudeCurves(view);
        world::CurvePolygons(view);
        const std::vector<QPointF>& night = view.Polygons[world::SunRiseCurve];
        ASSERT_EQ(night.size(), 361u + 4 + 1);
        EXPECT_EQ(night.front(), night.back());
        // The dark pole's status agrees.
        EXPECT_EQ(world::StatusAt(view, overSouth ? -89 : 89, 0).sunText, "Sun down");
        if (overSouth)
            EXPECT_GT(LowestY(night), view.Bottom);
        else
            EXPECT_LT(HighestY(night), view.Top);
    }
}

TEST(AltitudeCurvesTest, AMoonThatNeverReachesTheAltitudeUsesJustAboveTheHorizon)
{
    world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), 0, 50);
    view.MoonDec = 0.5 * astro::DegToRad;
    view.MoonRa = 1;
    world::AltitudeCurves(view);
    const world::LatLon point = view.Curves[world::MoonCurve][37];
    const double hourAngle = world::MomentSiderealTime(view) + point.longitude * astro::DegToRad - view.MoonRa;
    EXPECT_NEAR(astro::AltitudeOf(hourAngle, view.MoonDec, point.latitude * astro::DegToRad), 0.001, 1e-9);
    EXPECT_TRUE(view.Curves[world::ObjectCurve].empty());
}

} // namespace
