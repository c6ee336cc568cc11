// The self-drawn scroll bar: its layout, its value, its pointer handling and what it draws.
#include "app/picture_scroll_bar.h"
#include "ui/image_surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using app::PictureScrollBar;
using app::ScrollOrientation;

constexpr int Thickness = 14; // a 16-pixel high horizontal bar less two borders

struct Bar {
    // A horizontal bar `length` pixels long (or a vertical one as high), 16 pixels thick.
    Bar(int length, int min, int max, int page, int value, ScrollOrientation orientation = ScrollOrientation::Horizontal)
        : picture(orientation == ScrollOrientation::Horizontal ? QSize(length, 16) : QSize(15, length))
    {
        app::ScrollInit(picture, bar, orientation, min, max, page, value);
        app::ScrollPaint(picture, bar);
    }
    void Click(double position)
    {
        app::ScrollMouseDown(picture, bar, position);
        app::ScrollMouseUp(picture, bar, position);
    }
    // The pixel at a place along and across the bar.
    QColor At(double along, double across) const
    {
        return bar.Orientation == ScrollOrientation::Horizontal ? picture.Pixel(along, across)
                                                                 : picture.Pixel(across, along);
    }

    ui::ImageSurface picture;
    PictureScrollBar bar;
};

TEST(PictureScrollBar, LaysOutButtonsTrackAndThumbFromTheValue)
{
    // 200 pixels: buttons of 14, the track from 17 to 183 (166 pixels) for 100 units.
    Bar b(200, 0, 100, 20, 50);
    EXPECT_EQ(b.bar.ButtonLength, Thickness);
    EXPECT_EQ(b.bar.TrackStart, 17);
    EXPECT_EQ(b.bar.TrackEnd, 183);
    EXPECT_EQ(b.bar.TrackLength, 166);
    EXPECT_DOUBLE_EQ(b.bar.UnitPixels, 1.66);
    EXPECT_DOUBLE_EQ(b.bar.ThumbLength, 20 * 1.66);
    // The value is the end of the page: the thumb ends where the value lies on the track.
    EXPECT_DOUBLE_EQ(b.bar.ThumbPos + b.bar.ThumbLength, 17 + 166 * 0.5);
    EXPECT_TRUE(b.bar.Enabled);
    EXPECT_EQ(b.bar.TrackColour, QColor(227, 227, 227));
}

TEST(PictureScrollBar, KeepsTheValueWithinTheRangeLessOnePage)
{
    Bar low(200, 0, 100, 20, 5);
    EXPECT_EQ(low.bar.Value, 20);
    Bar high(200, 0, 100, 20, 500);
    EXPECT_EQ(high.bar.Value, 100);
    Bar equal(200, 7, 7, 0, 7);
    EXPECT_EQ(equal.bar.Max, 8);
}

TEST(PictureScrollBar, ArrowsStepByOneAndTheTrackByAPage)
{
    Bar b(200, 0, 100, 20, 50);
    b.Click(5); // the low arrow
    EXPECT_EQ(b.bar.Value, 49);
    EXPECT_TRUE(b.bar.Changed);
    b.Click(195); // the high arrow
    EXPECT_EQ(b.bar.Value, 50);
    b.Click(b.bar.ThumbPos - 5); // the track before the thumb
    EXPECT_EQ(b.bar.Value, 30);
    b.Click(b.bar.ThumbPos + b.bar.ThumbLength + 5); // the track after it
    EXPECT_EQ(b.bar.Value, 50);
    EXPECT_FALSE(b.bar.LowPressed || b.bar.HighPressed);
}

TEST(PictureScrollBar, TheLowArrowAtTheFirstPageDoesNothing)
{
    Bar b(200, 0, 100, 20, 20);
    const double thumb = b.bar.ThumbPos;
    b.Click(5);
    EXPECT_EQ(b.bar.Value, 20);
    EXPECT_FALSE(b.bar.Changed);
    EXPECT_EQ(b.bar.ThumbPos, thumb);
}

TEST(PictureScrollBar, ABarWhoseRangeFitsOnePageIgnoresThePointerAndDrawsGreyArrows)
{
    Bar b(200, 0, 30, 30, 30);
    EXPECT_FALSE(b.bar.Enabled);
    b.Click(5);
    b.Click(100);
    EXPECT_EQ(b.bar.Value, 30);
    EXPECT_FALSE(b.bar.Changed || b.bar.Dragging);
    // The arrow's middle (the low button's centre, one pixel towards its point) is grey.
    EXPECT_EQ(b.At(1 + Thickness / 2 - 1, 1 + Thickness / 2), b.bar.TrackColour);

    Bar enabled(200, 0, 100, 30, 30);
    EXPECT_EQ(enabled.At(1 + Thickness / 2 - 1, 1 + Thickness / 2), QColor(Qt::black));
}

TEST(PictureScrollBar, DrawsTheThumbRaisedOnTheTrack)
{
    Bar b(200, 0, 100, 20, 50);
    const int a = int(b.bar.ThumbPos);
    const int e = int(b.bar.ThumbPos + b.bar.ThumbLength);
    EXPECT_EQ(b.At(a, 5), QColor(Qt::white));    // its low edge
    EXPECT_EQ(b.At(e, 5), QColor(Qt::black));    // its high edge
    EXPECT_EQ(b.At(a - 2, 5), b.bar.TrackColour); // the track before it
    EXPECT_EQ(b.At(e + 2, 5), b.bar.TrackColour); // and after it
}

TEST(PictureScrollBar, AThumbShorterThanThreePixelsIsDrawnThreePixelsLong)
{
    Bar b(200, 0, 1000, 1, 500);
    ASSERT_LT(b.bar.ThumbLength, 1);
    const int a = int(b.bar.ThumbPos);
    EXPECT_EQ(b.At(a, 5), QColor(Qt::white));
    EXPECT_EQ(b.At(a + 3, 5), QColor(Qt::black));
    EXPECT_EQ(b.At(a + 5, 5), b.bar.TrackColour);
}

TEST(PictureScrollBar, DragsTheThumbOnlyPastATenthOfAUnit)
{
    Bar b(200, 0, 10, 2, 5); // 16.6 pixels per unit
    const double thumb = b.bar.ThumbPos;
    const double start = thumb + 1;
    app::ScrollMouseDown(b.picture, b.bar, start);
    ASSERT_TRUE(b.bar.Dragging);
    app::ScrollMouseMove(b.picture, b.bar, start + 1);
    EXPECT_EQ(b.bar.ThumbPos, thumb);
    EXPECT_DOUBLE_EQ(b.bar.DragAnchor, start);
    app::ScrollMouseMove(b.picture, b.bar, start + 17);
    EXPECT_DOUBLE_EQ(b.bar.DragAnchor, start + 17);
    EXPECT_EQ(b.bar.Value, 6);
    // Dragged far beyond the end: the thumb stops at the track's end and the value at Max.
    app::ScrollMouseUp(b.picture, b.bar, start + 500);
    EXPECT_FALSE(b.bar.Dragging);
    EXPECT_EQ(b.bar.Value, 10);
    EXPECT_DOUBLE_EQ(b.bar.ThumbPos, b.bar.TrackEnd - b.bar.ThumbLength);
    EXPECT_TRUE(b.bar.Changed);
}

// Bars too short for a thumb: shorter than twice their thickness, and bars whose track has no
// length left between the buttons (which would divide by zero).
class ShortBar : public testing::TestWithParam<int> {};

TEST_P(ShortBar, HasNoThumbButItsButtonsStepTheValue)
{
    Bar b(GetParam(), 0, 100, 20, 50);
    EXPECT_EQ(b.bar.ThumbLength, 0);
    EXPECT_EQ(b.bar.UnitPixels, 0);
    b.Click(1);
    EXPECT_EQ(b.bar.Value, 49);
    b.Click(GetParam() - 2);
    b.Click(GetParam() - 2);
    EXPECT_EQ(b.bar.Value, 51);
    // A press in the middle starts no drag, and moving there changes nothing.
    app::ScrollMouseDown(b.picture, b.bar, b.bar.Length / 2);
    app::ScrollMouseMove(b.picture, b.bar, b.bar.Length / 2 + 40);
    app::ScrollMouseUp(b.picture, b.bar, b.bar.Length / 2 + 40);
    EXPECT_EQ(b.bar.Value, 51);
    EXPECT_TRUE(std::isfinite(b.bar.ThumbPos));
}

// 20: shorter than 28; 28: exactly twice the thickness, track -6; 34: a track of exactly 0.
INSTANTIATE_TEST_SUITE_P(Lengths, ShortBar, testing::Values(20, 28, 34));

TEST(PictureScrollBar, TheVerticalBarWorksAlongY)
{
    Bar b(200, 0, 100, 20, 50, ScrollOrientation::Vertical);
    EXPECT_EQ(b.bar.Thickness, Thickness); // 15 wide less one border
    EXPECT_EQ(b.bar.TrackStart, 17);
    b.Click(195);
    EXPECT_EQ(b.bar.Value, 51);
    const int a = int(b.bar.ThumbPos);
    EXPECT_EQ(b.At(a, 5), QColor(Qt::white));
    EXPECT_EQ(b.At(a - 2, 5), b.bar.TrackColour);
}

TEST(PictureScrollBar, LightenColourAddsThirtyFiveUpTo255)
{
    EXPECT_EQ(app::LightenColour(QColor(192, 192, 192)), QColor(227, 227, 227));
    EXPECT_EQ(app::LightenColour(QColor(250, 10, 0)), QColor(255, 45, 35));
}

} // namespace
