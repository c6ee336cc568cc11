// The line display drawn on a small portrait picture: one day line of 6 pixels, 16 pixels an hour.
#include "graph/bands/line_display.h"

#include "ui/image_surface.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

constexpr DayLineSpan DayLine{0, 24};
const QColor Background(255, 255, 255);
const QColor NightColour(0, 0, 128);

class SegmentPicture : public ::testing::Test {
protected:
    SegmentPicture() : surface(QSize(24 * 16 + 1, 14), Background), canvas(surface, false)
    {
        style.maskShown = true;
        style.duskShown = false;
        style.hazeBreak = NightColour;
    }

    QColor At(int column, int row) const { return QColor(surface.Image().pixel(column, row)); }

    ui::ImageSurface surface;
    DayLineCanvas canvas;
    DayLineStyle style;
    const DrawPixels pixels{6, 16, 1};
};

TEST_F(SegmentPicture, BarThicknessFromTheSecondRow)
{
    DrawSegments(canvas, DayLine, 1, pixels, style, {{2, 3, 5}, {5, 6, 1}, {8, 9, 2, true, false}});
    // Line 1 starts at row 6; bars start at row 7.
    const int first = 7;
    for (int row = 6; row < 13; ++row) {
        EXPECT_EQ(At(40, row), row >= first && row < first + 5 ? QColor(Qt::black) : Background) << "row " << row;
        EXPECT_EQ(At(88, row), row == first ? QColor(Qt::black) : Background) << "row " << row;
        EXPECT_EQ(At(136, row), Background) << "twilight without dusk shown, row " << row;
    }
    // The bar runs from Int(2 x 16 + 0.5) to Int(3 x 16 - 0.5).
    EXPECT_EQ(At(31, first), Background);
    EXPECT_EQ(At(32, first), QColor(Qt::black));
    EXPECT_EQ(At(47, first), QColor(Qt::black));
    EXPECT_EQ(At(48, first), Background);
}

TEST_F(SegmentPicture, HazeBarsAreBrokenAtTheirMiddle)
{
    const struct {
        const char* what;
        DaySegment segment;
        std::vector<int> breaks;
    } cases[] = {
        // d = 0.2 h: no whole quarter hour; one break at Int(1.1 x 16).
        {"shorter than a quarter hour", {1.0f, 1.2f, 1, false, true}, {17}},
        // d = 2 h, whole quarter hours: every 4 pixels from Int(3 x 16) to Int(5 x 16) + 1.
        {"two hours", {3.0f, 5.0f, 1, false, true}, {48, 52, 56, 60, 64, 68, 72, 76, 80}},
        // d = 1.9 h: 1.75 h of it, centred: from Int(3.075 x 16) to Int(4.825 x 16) + 1.
        {"not whole quarter hours", {3.0f, 4.9f, 1, false, true}, {49, 53, 57, 61, 65, 69, 73, 77}},
    };
    for (const auto& c : cases) {
        surface.Cls();
        DrawSegments(canvas, DayLine, 0, pixels, style, {c.segment});
        std::vector<int> found;
        for (int column = 0; column < surface.PixelWidth(); ++column)
            if (At(column, 1) == NightColour)
                found.push_back(column);
        EXPECT_EQ(found, c.breaks) << c.what;
        // A break crosses the line from its second row to its last, not into the next line.
        EXPECT_EQ(At(c.breaks.front(), 5), NightColour) << c.what;
        EXPECT_EQ(At(c.breaks.front(), 6), Background) << c.what;
    }
}

} // namespace
} // namespace graph
