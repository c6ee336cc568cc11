/*
 * Tests ScaleMapping, which converts between scale units and device pixels. By default it is a
 * pixel scale, one unit per pixel, whose width and height follow the device size. SetScale(left,
 * top, right, bottom) sets a user scale that keeps its corners when the device size changes.
 * Degenerate or non-finite scales are refused and the present one is kept, and even an empty
 * device maps to finite values.
 */
#include "ui/scale_mapping.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(ScaleMapping, PixelScaleIsOneUnitPerPixelAndFollowsTheDevice)
{
    // The default scale maps units to pixels one to one, and Width and Height report the device
    // size each time it changes.
    ui::ScaleMapping mapping;
    mapping.SetDeviceSize(200, 100);
    EXPECT_DOUBLE_EQ(mapping.DeviceX(12.0), 12.0);
    EXPECT_DOUBLE_EQ(mapping.DeviceY(34.0), 34.0);
    EXPECT_DOUBLE_EQ(mapping.Width(), 200.0);
    mapping.SetDeviceSize(300, 150);
    EXPECT_DOUBLE_EQ(mapping.Width(), 300.0);
    EXPECT_DOUBLE_EQ(mapping.Height(), 150.0);
}

TEST(ScaleMapping, GraphScaleWithYGrowingUpwards)
{
    // A graph 102 x 52 pixels whose left edge is x = 1 and whose top edge is y = 51.
    ui::ScaleMapping mapping;
    mapping.SetDeviceSize(100, 50);
    // SetScale(1, 51, 101, 1) on 100 by 50 pixels gives DeviceX = x - 1 and DeviceY = 51 - y, so y
    // = 11 lands on row 40.
    ASSERT_TRUE(mapping.SetScale(1, 51, 101, 1));
    EXPECT_DOUBLE_EQ(mapping.DeviceX(1), 0.0);
    EXPECT_DOUBLE_EQ(mapping.DeviceX(101), 100.0);
    EXPECT_DOUBLE_EQ(mapping.DeviceY(51), 0.0);
    EXPECT_DOUBLE_EQ(mapping.DeviceY(1), 50.0);
    EXPECT_DOUBLE_EQ(mapping.DeviceY(11), 40.0);
    // Height is bottom minus top, 1 - 51 = -50, so each pixel downwards is -1 unit.
    EXPECT_DOUBLE_EQ(mapping.Height(), -50.0);
    EXPECT_DOUBLE_EQ(mapping.UnitsPerPixelY(), -1.0);
    // ScaleX and ScaleY invert the device mapping, even for values outside the corners.
    EXPECT_DOUBLE_EQ(mapping.ScaleY(mapping.DeviceY(17.25)), 17.25);
    EXPECT_DOUBLE_EQ(mapping.ScaleX(mapping.DeviceX(-3.5)), -3.5);
}

TEST(ScaleMapping, UserScaleKeepsItsCornersWhenTheDeviceChanges)
{
    ui::ScaleMapping mapping;
    mapping.SetDeviceSize(100, 100);
    ASSERT_TRUE(mapping.SetScale(0, 0, 360, 180));
    // Resizing keeps the corners: 360 units now span 720 pixels, 2 per unit, so DeviceX(360) is
    // 720, DeviceY(90) is 180 and one pixel is 0.5 units.
    mapping.SetDeviceSize(720, 360);
    EXPECT_DOUBLE_EQ(mapping.DeviceX(360), 720.0);
    EXPECT_DOUBLE_EQ(mapping.DeviceY(90), 180.0);
    EXPECT_DOUBLE_EQ(mapping.UnitsPerPixelX(), 0.5);
}

TEST(ScaleMapping, RefusesDegenerateScalesAndKeepsThePresentOne)
{
    ui::ScaleMapping mapping;
    mapping.SetDeviceSize(100, 100);
    ASSERT_TRUE(mapping.SetScale(0, 10, 10, 0));
    // Equal x corners, equal y corners, a NaN or an infinity are each refused.
    EXPECT_FALSE(mapping.SetScale(5, 0, 5, 10));
    EXPECT_FALSE(mapping.SetScale(0, 3, 10, 3));
    EXPECT_FALSE(mapping.SetScale(0, 0, std::nan(""), 10));
    EXPECT_FALSE(mapping.SetScale(0, 0, INFINITY, 10));
    // The earlier scale (0, 10, 10, 0) still holds: x = 10 and y = 0 both map to pixel 100.
    EXPECT_DOUBLE_EQ(mapping.DeviceX(10), 100.0);
    EXPECT_DOUBLE_EQ(mapping.DeviceY(0), 100.0);
}

TEST(ScaleMapping, AnEmptyDeviceStillMapsFinitely)
{
    ui::ScaleMapping mapping;
    // No device size has been set, yet the units per pixel and the converted x stay finite.
    ASSERT_TRUE(mapping.SetScale(0, 0, 10, 10));
    EXPECT_TRUE(std::isfinite(mapping.UnitsPerPixelX()));
    EXPECT_TRUE(std::isfinite(mapping.ScaleX(5)));
}

} // namespace
