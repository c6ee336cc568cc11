// The zenith chart's projection, zoom, pan and orientation.
#include "sky/zenith/zenith_view.h"
#include "support/expect_near.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectNear;

// The zoom is set before sizing because the extents depend on it.
sky::ZenithView SizedView(double zoom, int width = 600, int height = 600)
{
    sky::ZenithView view;
    view.zoom = zoom;
    sky::SizeZenithView(view, width, height, 8000, 7480);
    return view;
}

TEST(ZenithView, ScaledZenithDistance)
{
    const struct {
        double z, expected;
    } cases[] = {{0, 0}, {45, 54}, {90, 126}, {93, 131.44}};
    for (const auto& c : cases)
        EXPECT_NEAR(sky::ScaledZenithDistance(c.z), c.expected, 0.005) << c.z;
}

TEST(ZenithView, NorthUpEastLeftAndTurnedByTheOrientation)
{
    sky::ZenithView view = SizedView(1);
    const double zenithY = sky::PlotRadius;
    const struct {
        int orientation;
        double azimuth, altitude, x, y;
    } cases[] = {
        {0, 0, 90, 0, zenithY},          // the zenith
        {0, 0, 0, 0, zenithY + 126},     // north at the top
        {0, 90, 0, -126, zenithY},       // east to the left
        {0, 180, 0, 0, zenithY - 126},   // south at the bottom
        {0, 270, 45, 54, zenithY},       // west to the right
        {90, 90, 0, 0, zenithY + 126},   // orientation 90: east at the top
        {90, 0, 0, 126, zenithY},        // and north to the right
    };
    for (const auto& c : cases) {
        view.orientation = c.orientation;
        const QPointF p = sky::TransformFlatSky(view, c.azimuth, c.altitude);
        ExpectNear(p.x(), c.x, 1e-9, "x");
        ExpectNear(p.y(), c.y, 1e-9, "y");
    }
}

TEST(ZenithView, ExtentsAndSymbolSizeFollowThePictureAndZoom)
{
    const sky::ZenithView square = SizedView(1, 604, 604);
    EXPECT_DOUBLE_EQ(square.left, -131);
    EXPECT_DOUBLE_EQ(square.right, 131);
    EXPECT_DOUBLE_EQ(square.top, 262);
    EXPECT_DOUBLE_EQ(square.bottom, 0);
    EXPECT_DOUBLE_EQ(square.scale, 600.0 / 262);
    EXPECT_NEAR(square.symbolSize, 1.2 * 6780 / 8000, 1e-12);
    // Zoom 2 on a 1200 by 600 picture halves the visible height to 131 and halves the symbol size.
    const sky::ZenithView wide = SizedView(2, 1200, 600);
    EXPECT_DOUBLE_EQ(wide.right, 131);
    EXPECT_DOUBLE_EQ(wide.top, 131);
    EXPECT_NEAR(wide.symbolSize, 1.2 * 6780 / 8000 / 2, 1e-12);
}

TEST(ZenithView, OrientationWrapsAt360)
{
    const struct {
        int from, by, expected;
    } cases[] = {{350, 10, 360}, {360, 10, 10}, {0, -10, 350}, {10, -10, 0}, {180, 10, 190}};
    for (const auto& c : cases) {
        sky::ZenithView view;
        view.orientation = c.from;
        sky::TurnBy(view, c.by);
        EXPECT_EQ(view.orientation, c.expected) << c.from << " + " << c.by;
    }
}

TEST(ZenithView, PanOnlyWhileZoomedAndWithinItsLimits)
{
    sky::ZenithView view = SizedView(1);
    // At zoom 1 the chart cannot pan, and centring leaves the pan at zero.
    sky::PanBy(view, 10, -10);
    sky::CentreZenith(view);
    EXPECT_EQ(view.panX, 0);
    EXPECT_EQ(view.panY, 0);

    sky::ZoomBy(view, 1.5);
    EXPECT_EQ(view.zoom, 2) << "zoom stops at 2";
    // The view is sized again after zooming so its extents are those of zoom 2.
    sky::SizeZenithView(view, 600, 600, 8000, 7480);
    sky::CentreZenith(view);
    // The zenith point comes to the middle of the picture.
    EXPECT_NEAR(view.ZenithPoint().x(), (view.left + view.right) / 2, 1e-9);
    EXPECT_NEAR(view.ZenithPoint().y(), (view.top + view.bottom) / 2, 1e-9);
    sky::PanBy(view, 1000, 1000);
    // The pan is clamped: large positive moves stop at 131 - right across and 0 upward; large
    // negative ones stop at right - 131 and 131 - 262.
    EXPECT_DOUBLE_EQ(view.panX, 131 - view.right);
    EXPECT_DOUBLE_EQ(view.panY, 0);
    sky::PanBy(view, -1000, -1000);
    EXPECT_DOUBLE_EQ(view.panX, view.right - 131);
    EXPECT_DOUBLE_EQ(view.panY, 131 - 262);

    // The zoom is clamped at 1, and reaching 1 resets the pan.
    sky::ZoomBy(view, -5);
    EXPECT_EQ(view.zoom, 1);
    EXPECT_EQ(view.panX, 0) << "zoom 1 resets the pan";
    EXPECT_EQ(view.panY, 0);
}

TEST(ZenithView, DoubleClickBringsThePointToTheMiddle)
{
    sky::ZenithView view = SizedView(2);
    sky::CentreZenith(view);
    const QPointF target = sky::TransformFlatSky(view, 180, 60);
    // PanToPoint moves the given point to the middle of the picture: x becomes 0 and y becomes
    // 131.44 / 2.
    sky::PanToPoint(view, target.x(), target.y());
    const QPointF moved = sky::TransformFlatSky(view, 180, 60);
    EXPECT_NEAR(moved.x(), 0, 1e-9);
    EXPECT_NEAR(moved.y(), 131.44 / 2, 1e-9);
}

} // namespace
