#include "sky/horizon/skyline_editor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool AllWithinGroundAndZenith(const data::HorizonAltitudes& horizon)
{
    return std::all_of(horizon.begin(), horizon.end(), [](std::int16_t a) { return a >= 0 && a <= 90; });
}

TEST(SkylineEditor, OneLongMoveKeepsAWholeDegreeSlope)
{
    data::HorizonAltitudes horizon{};
    sky::SkylineDrag drag;
    ASSERT_TRUE(sky::StartSkylineDrag(drag, 10.2, 5));
    // 3 degrees over 10 columns rounds to a slope of 0: columns 10 to 20 all take 5.
    const std::vector<int> changed = sky::DragSkyline(drag, horizon, 0, 20.5, 8);
    EXPECT_EQ(changed.size(), 11u);
    for (int column = 10; column <= 20; ++column)
        EXPECT_EQ(horizon[column], 5) << column;
    EXPECT_EQ(horizon[21], 0);
    // Small moves follow the pointer exactly.
    sky::DragSkyline(drag, horizon, 0, 21, 9);
    sky::DragSkyline(drag, horizon, 0, 21.7, 12.2);
    EXPECT_EQ(horizon[21], 12);
}

TEST(SkylineEditor, ColumnsBetweenTwoPositionsFillInEitherDirection)
{
    for (int orientation : {0, 90, 355}) {
        data::HorizonAltitudes horizon{};
        sky::SkylineDrag drag;
        ASSERT_TRUE(sky::StartSkylineDrag(drag, 50, 0));
        sky::DragSkyline(drag, horizon, orientation, 40, 20); // leftwards: slope -2 per column
        for (int column = 40; column <= 50; ++column)
            EXPECT_EQ(horizon[sky::SkylineIndex(column, orientation)], 2 * (50 - column))
                << "orientation " << orientation << " column " << column;
        // The panorama column's azimuth is the orientation on from it.
        EXPECT_EQ(sky::SkylineIndex(40, orientation), (40 + orientation) % 360);
    }
}

TEST(SkylineEditor, StoredAltitudesStayBetweenGroundAndZenith)
{
    data::HorizonAltitudes horizon{};
    sky::SkylineDrag drag;
    ASSERT_TRUE(sky::StartSkylineDrag(drag, 100, 88));
    // A slope of round(2 / 3) = 1 would carry the last column past the zenith.
    sky::DragSkyline(drag, horizon, 0, 103, 90);
    sky::DragSkyline(drag, horizon, 0, 103.5, 90.9);
    EXPECT_EQ(horizon[103], 90);
    ASSERT_TRUE(sky::StartSkylineDrag(drag, 200, 2));
    sky::DragSkyline(drag, horizon, 0, 203, 0); // slope round(-2 / 3) = -1 would reach -1
    EXPECT_EQ(horizon[203], 0);
    EXPECT_TRUE(AllWithinGroundAndZenith(horizon));
}

TEST(SkylineEditor, PressesAndMovesOutsideThePictureDoNothing)
{
    data::HorizonAltitudes horizon{};
    sky::SkylineDrag drag;
    for (auto [x, y] : {std::pair{-0.5, 10.0}, {360.0, 10.0}, {10.0, -0.2}, {10.0, 91.0}})
        EXPECT_FALSE(sky::StartSkylineDrag(drag, x, y)) << x << " " << y;
    EXPECT_TRUE(sky::DragSkyline(drag, horizon, 0, 10, 10).empty()); // no drag started
    ASSERT_TRUE(sky::StartSkylineDrag(drag, 10, 10));
    EXPECT_TRUE(sky::DragSkyline(drag, horizon, 0, 400, 10).empty());
    EXPECT_EQ(horizon, data::HorizonAltitudes{});
}

} // namespace
