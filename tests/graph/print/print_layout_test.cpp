// The page window of a print: factor limits, offsets, centring and the half sheet of a portrait page.
#include "graph/print/print_layout.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

// An A4 sheet standing upright at 600 dots per inch: 2.4 twips per pixel.
ui::PrinterPage A4Portrait()
{
    return {11906, 16838, 2.4, 2.4, false};
}

// A frame of 800 x 500 pixels whose picture starts 100 pixels in from its left edge and 80 down.
TextBands PortraitFrame()
{
    TextBands frame;
    frame.FrameLeftPixel = -100;
    frame.FrameRightPixel = 700;
    frame.TextTopPixel = -80;
    frame.TextBottomPixel = 420;
    frame.StatusGapPixels = 20;
    return frame;
}

// The same in a landscape graph, whose y grows upwards: the top is the larger value.
TextBands LandscapeFrame()
{
    TextBands frame = PortraitFrame();
    frame.TextTopPixel = 420;
    frame.TextBottomPixel = -80;
    return frame;
}

TEST(PrintLayout, PageOfEachOrientation)
{
    PageLayoutState layout;
    SetPrintPage(layout, A4Portrait(), 2);
    EXPECT_TRUE(layout.PrintLandscape);
    EXPECT_DOUBLE_EQ(layout.PageWidth, 16838);
    EXPECT_DOUBLE_EQ(layout.PageHeight, 11906);
    SetPrintPage(layout, A4Portrait(), 1);
    EXPECT_FALSE(layout.PrintLandscape);
    EXPECT_DOUBLE_EQ(layout.PageWidth, 11906);
    SetPrintPage(layout, A4Portrait(), 0);
    EXPECT_FALSE(layout.PrintLandscape);
    SetPrinterOffsets(layout, 5, 7);
    EXPECT_EQ(layout.OffsetAcross, 7);
    EXPECT_EQ(layout.OffsetDown, 5);
}

// A portrait sheet holds the graph in its upper half: its width allows 11906 / 2.4 / 800 = 6 and the
// half height 8419 / 2.4 / 500 = 7; a landscape sheet's width 16838 / 2.4 / 800 = 8 and its height
// 11906 / 2.4 / 500 = 9. The smaller rules.
TEST(PrintLayout, LargestFactorOfEachPage)
{
    PageLayoutState layout;
    SetPrintPage(layout, A4Portrait(), 1);
    PrintLayout(layout, PortraitFrame(), false, 100);
    EXPECT_EQ(layout.MaxPixelFactor, 6);
    EXPECT_EQ(layout.PrintPixelFactor, 6);
    EXPECT_LE(500 * 6 * 2.4, 16838 / 2.0);

    SetPrintPage(layout, A4Portrait(), 2);
    PrintLayout(layout, PortraitFrame(), false, 100);
    EXPECT_EQ(layout.MaxPixelFactor, 8);
    PrintLayout(layout, PortraitFrame(), false, 0);
    EXPECT_EQ(layout.PrintPixelFactor, 1);
    EXPECT_EQ(layout.MaxPrinterLeft, 37); // an eighth of 297 mm
    EXPECT_EQ(layout.MaxPrinterTop, 26);
}

// Not centred, the frame's corner lands the margin and header in from the page's corner; the
// window is one page of printer pixels.
TEST(PrintLayout, MarginAndHeaderPlaceTheFrame)
{
    PageLayoutState layout;
    SetPrintPage(layout, A4Portrait(), 1);
    layout.LayoutMargin = 10;
    layout.LayoutHeader = 20;
    PrintLayout(layout, PortraitFrame(), false, 2);
    const int m = int(10 * TwipsPerMillimetre / 2.4);
    const int h = int(20 * TwipsPerMillimetre / 2.4);
    EXPECT_EQ(layout.PageLeft, -100 * 2 - m);
    EXPECT_EQ(layout.PageTop, -80 * 2 - h);
    EXPECT_EQ(layout.PageRight, layout.PageLeft + int(11906 / 2.4));
    EXPECT_EQ(layout.PageBottom, layout.PageTop + int(16838 / 2.4) + 1);

    PrintLayout(layout, LandscapeFrame(), true, 2);
    EXPECT_EQ(layout.PageTop, 420 * 2 + h);
    EXPECT_LT(layout.PageBottom, layout.PageTop);
}

// Centred, the frame's middle lies in the middle of the width and of the usable height: the upper
// half of a portrait sheet.
TEST(PrintLayout, CentredFrameOnAHalfSheet)
{
    for (bool landscapeGraph : {false, true}) {
        SCOPED_TRACE(landscapeGraph ? "landscape graph" : "portrait graph");
        const TextBands frame = landscapeGraph ? LandscapeFrame() : PortraitFrame();
        PageLayoutState layout;
        SetPrintPage(layout, A4Portrait(), 1);
        layout.LayoutCentre = true;
        PrintLayout(layout, frame, landscapeGraph, 3);
        const int f = layout.PrintPixelFactor;
        const double frameMiddleX = (frame.FrameLeftPixel + frame.FrameRightPixel) / 2.0 * f - layout.PageLeft;
        const double frameMiddleY = std::abs((frame.TextTopPixel + frame.TextBottomPixel) / 2.0 * f - layout.PageTop);
        EXPECT_NEAR(frameMiddleX, 11906 / 2.4 / 2, f);
        EXPECT_NEAR(frameMiddleY, 16838 / 2.4 / 4, 1);
    }
}

// A frame of no width or height would divide by zero: it prints at factor 1.
TEST(PrintLayout, EmptyFramePrintsAtFactorOne)
{
    TextBands empty;
    PageLayoutState layout;
    SetPrintPage(layout, A4Portrait(), 2);
    PrintLayout(layout, empty, false, 5);
    EXPECT_EQ(layout.MaxPixelFactor, 1);
    EXPECT_EQ(layout.PrintPixelFactor, 1);
    TextBands flat = PortraitFrame();
    flat.TextBottomPixel = flat.TextTopPixel;
    layout.LayoutCentre = true;
    PrintLayout(layout, flat, false, 5);
    EXPECT_EQ(layout.PrintPixelFactor, 1);
}

} // namespace
} // namespace graph
