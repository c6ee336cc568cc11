/*
 * Checks the mapping between sky azimuth and panorama x for an orientation, x = azimuth −
 * orientation wrapped into 0 to 360. It also checks the helpers built on that mapping: turning by
 * drag or double-click, building the skyline polygon, flatness, and repeating labels across the
 * seam.
 */
#include "sky/horizon/horizon_projection.h"

#include <gtest/gtest.h>

namespace {

TEST(HorizonProjection, OrientationNinetyPutsNorthAtTwoHundredSeventy)
{
    // Azimuth 0 at orientation 90 gives 0 − 90 = −90, which wraps to 270; azimuth 360 wraps to the
    // same place.
    EXPECT_DOUBLE_EQ(sky::HorizonX(0, 90), 270);
    EXPECT_DOUBLE_EQ(sky::HorizonX(360, 90), 270);
    EXPECT_DOUBLE_EQ(sky::HorizonX(90, 90), 0);
    EXPECT_DOUBLE_EQ(sky::HorizonX(180, 90), 90);
    for (double x : {0.0, 45.5, 270.0, 359.9})
        EXPECT_NEAR(sky::HorizonX(sky::SkyAz(x, 90), 90), x, 1e-9) << x;
}

TEST(HorizonProjection, TurningByDragAndDoubleClick)
{
    struct Case {
        int orientation;
        double press, release;
        int expected;
    };
    // The new orientation is the old one minus the drag rounded to whole degrees: 10 − 30 = −20
    // wraps to 340. A 0.4 drag rounds to no turn, and a 0.6 drag rounds to one degree, giving 359.
    for (const Case& c : {Case{10, 100, 130, 340}, // dragged 30 degrees to the right
                          Case{10, 130, 100, 40}, Case{350, 100, 80, 10}, Case{0, 50, 50.4, 0},
                          Case{0, 50, 50.6, 359}}) {
        EXPECT_EQ(sky::OrientationAfterDrag(c.orientation, c.press, c.release), c.expected)
            << c.orientation << " " << c.press << " -> " << c.release;
    }
    // The double-clicked azimuth comes to the middle.
    EXPECT_EQ(sky::OrientationCentredOn(0, 180), 0);
    EXPECT_EQ(sky::OrientationCentredOn(0, 90), 270);
    EXPECT_EQ(sky::OrientationCentredOn(300, 200), 320);
    EXPECT_DOUBLE_EQ(sky::SkyAz(180, sky::OrientationCentredOn(300, 200)), sky::SkyAz(200, 300));
}

TEST(HorizonProjection, SkylinePolygonStartsAtTheOrientationAndClosesBelowThePicture)
{
    data::HorizonAltitudes horizon{};
    for (int azimuth = 0; azimuth < 360; ++azimuth)
        horizon[azimuth] = std::int16_t(azimuth % 90);
    const std::vector<QPointF> points = sky::CalcHorizon(horizon, 100);
    // One point for each x from 0 to 359, one at x 360 repeating the first altitude, then three
    // corners one unit outside the picture that close it below.
    ASSERT_EQ(points.size(), 364u);
    EXPECT_EQ(points[0], QPointF(0, 10));    // azimuth 100
    EXPECT_EQ(points[259], QPointF(259, 89)); // azimuth 359
    EXPECT_EQ(points[260], QPointF(260, 0));  // azimuth 0
    EXPECT_EQ(points[360], QPointF(360, 10));
    EXPECT_EQ(points[361], QPointF(360, -1));
    EXPECT_EQ(points[362], QPointF(-1, -1));
    EXPECT_EQ(points[363], QPointF(-1, 10));
}

TEST(HorizonProjection, OneRaisedAzimuthIsNotFlat)
{
    data::HorizonAltitudes horizon{};
    EXPECT_TRUE(sky::HorizonFlat(horizon));
    horizon[359] = 1;
    EXPECT_FALSE(sky::HorizonFlat(horizon));
}

TEST(HorizonProjection, LabelsNearAnEdgeRepeatAcrossTheSeam)
{
    EXPECT_EQ(sky::SeamCopies(180, 5), std::vector<double>{180});
    EXPECT_EQ(sky::SeamCopies(2, 5), (std::vector<double>{2, 362}));
    EXPECT_EQ(sky::SeamCopies(358, 5), (std::vector<double>{358, -2}));
}

} // namespace
