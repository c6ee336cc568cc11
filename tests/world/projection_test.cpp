// The plate carree projection centred on the site, its inverse and the pixel copy.
#include "world/map/projection.h"
#include "world/map/world_grid.h"
#include "world/status/point_status.h"
#include "world_test_view.h"

#include <gtest/gtest.h>

namespace {

using worldtest::Ut;
using worldtest::ViewAt;

TEST(WorldProjectionTest, ShiftCentresTheSiteWhateverItsLongitude)
{
    struct Case {
        double west;
        int width, height;
        double shift;
    };
    // At width 720 the shift equals the west longitude; a 360 by 360 picture gives -90 for a site
    // at 0, so the shift depends on the picture's size as well. A view with no site gets 0.
    for (const Case c : {Case{0, 720, 360, 0}, Case{100, 720, 360, 100}, Case{-150, 720, 360, -150},
                         Case{0, 360, 360, -90}, Case{world::NoSiteWestLongitude, 720, 360, 0}}) {
        world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), c.west, 50, c.width, c.height);
        EXPECT_DOUBLE_EQ(view.Shift, c.shift) << "west " << c.west << " width " << c.width;
        if (c.west != world::NoSiteWestLongitude) {
            // Whatever the shift, the site's own meridian, passed east-positive as -west, lands at
            // the horizontal centre.
            EXPECT_DOUBLE_EQ(world::ProjectPoint(view, 50, -c.west).x(), c.width / 2.0) << "west " << c.west;
        }
    }
}

TEST(WorldProjectionTest, ShiftZeroPutsGreenwichInTheMiddleAndTheDateLineAtTheEdges)
{
    const world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), 0, 50);
    // 720 pixels across 360 degrees give two pixels per degree. With no shift, x = (longitude +
    // 180) × 2 and y = (90 - latitude) × 2, so longitude 0 maps to 360, -180 to 0 and 180 to 720.
    EXPECT_DOUBLE_EQ(view.Scale, 2);
    EXPECT_DOUBLE_EQ(world::ProjectPoint(view, 0, 0).x(), 360);
    EXPECT_DOUBLE_EQ(world::ProjectPoint(view, 0, -180).x(), 0);
    EXPECT_DOUBLE_EQ(world::ProjectPoint(view, 0, 180).x(), 720);
    EXPECT_DOUBLE_EQ(world::ProjectPoint(view, 90, 0).y(), 0);
    EXPECT_DOUBLE_EQ(world::ProjectPoint(view, -90, 0).y(), 360);
}

TEST(WorldProjectionTest, TheLeftEdgeOfAMapCentredAt100WestReads80East)
{
    const world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), 100, 40, 720, 360);
    // Worked example: pixel x 0 reads 0 / 2 - 180 - 100 = -280 degrees, brought into range as 80
    // E; pixel y 90 reads 90 - 90 / 2 = 45 N.
    const world::LatLon corner = world::PixelToLatLon(view, 0, 90);
    EXPECT_DOUBLE_EQ(corner.longitude, 80);
    EXPECT_DOUBLE_EQ(corner.latitude, 45);
    const QString text = world::WorldStatusText(view, world::StatusAtPixel(view, 0, 90), true, false);
    // The status line writes the longitude with three digits before the point, followed by a
    // hemisphere letter.
    EXPECT_TRUE(text.startsWith(QStringLiteral("080.0 E   45.0 N    "))) << text.toStdString();
    // Meridian -170 projects 110 degrees from the left, meridian 180 at 460 brought back to 100.
    EXPECT_DOUBLE_EQ(world::WrappedX(view, -170) / view.Scale, 110);
    EXPECT_DOUBLE_EQ(world::WrappedX(view, 180) / view.Scale, 100);
}

TEST(WorldProjectionTest, TheInverseIsZeroUntilTheScaleIsSet)
{
    const world::WorldMapView view;
    // Before SetupWorldMap, a default view gives 0 N 0 E for any pixel.
    const world::LatLon point = world::PixelToLatLon(view, 100, 100);
    EXPECT_EQ(point.latitude, 0);
    EXPECT_EQ(point.longitude, 0);
}

// With a shift of 100 the second copy lies a whole turn to the left and fills the left part.
TEST(WorldProjectionTest, ThePixelCopyHoldsEveryLineTwiceAWholeTurnApart)
{
    world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), 100, 40);
    view.Data.Points = {{10, 120}, {20, 130}};
    // One land line over points 1 to 2; indices count from one.
    view.Data.Lines = {{world::LandCode, false, 1, 2}};
    world::WorldPixels(view);
    // Each of the two points is projected twice, and the copy's line refers to points 3 and 4,
    // right after the first pair.
    ASSERT_EQ(view.Pixels.size(), 4u);
    ASSERT_EQ(view.PixelLines.size(), 2u);
    EXPECT_EQ(view.PixelLines[1].FirstPoint, 3);
    EXPECT_EQ(view.PixelLines[1].LastPoint, 4);
    // Worked example: longitude 120 with shift 100 gives (120 + 100 + 180) × 2 = 800, past the
    // 720-pixel width; the copy a turn to the left, at (400 - 360) × 2 = 80, falls inside the
    // picture.
    EXPECT_DOUBLE_EQ(view.Pixels[0].x(), (120 + 100 + 180) * 2);
    EXPECT_DOUBLE_EQ(view.Pixels[2].x(), (120 + 100 + 180 - 360) * 2);
    EXPECT_DOUBLE_EQ(view.Pixels[2].y(), (90 - 10) * 2);
}

TEST(WorldProjectionTest, GridLabels)
{
    // Meridian labels add W or E with no space, parallel labels add a space before N or S, and
    // zero gets no letter.
    EXPECT_EQ(world::MeridianLabel(0), "0");
    EXPECT_EQ(world::MeridianLabel(-30), "30W");
    EXPECT_EQ(world::MeridianLabel(180), "180E");
    EXPECT_EQ(world::ParallelLabel(0), "0");
    EXPECT_EQ(world::ParallelLabel(30), "30 N");
    EXPECT_EQ(world::ParallelLabel(-60), "60 S");
}

} // namespace
