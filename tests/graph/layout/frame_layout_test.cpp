// The layout of the frame in twips with fixed metrics: 15 twips a pixel, "X" 8 x 16 pixels.
#include "graph/layout/frame_layout.h"
#include "graph/layout/graph_section.h"
#include "graph/layout/graph_setup.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

// Fifteen twips a pixel each way and an "X" of 120 x 240 twips (8 x 16 pixels), so every expected
// number below is fixed arithmetic rather than a property of the system font.
const FrameMetrics Metrics{15, 15, 120, 240};

// Runs the type setup and the hour setup from the preferences, then sets the span directly as
// Julian dates, skipping the request's date checks, so the layout can be called on its own.
GraphState StateFor(const data::Preferences& preferences, double start, double finish)
{
    GraphState state;
    SetupGraphType(state, preferences);
    SetupHours(state.Geometry, preferences);
    state.GraphStart = start;
    state.GraphFinish = finish;
    return state;
}

// Preferences at their defaults except the graph type, chosen by its display name.
data::Preferences Defaults(const char* type = "Sun")
{
    data::Preferences preferences;
    preferences.CurrentType = QString::fromLatin1(type);
    return preferences;
}

// An 800 x 600 pixel frame, landscape, night lines of 6 pixels from -10 to 10 hours, 31 days:
// text bands of round(2.4 x 240) twips, margins of 4 and 5 "X" widths, a scroll bar of 220 twips.
TEST(PositionFrameControls, LandscapeFrameOfADefaultGraph)
{
    GraphState state = StateFor(Defaults(), 2460645.5, 2460675.5);
    // A frame of 12000 x 9000 twips is 800 x 600 pixels at 15 twips a pixel; 11940 and 8940 below
    // are these sizes less 60 twips.
    const FrameLayout layout = PositionFrameControls(state, Defaults(), 12000, 9000, Metrics);
    const GraphGeometry& g = state.Geometry;
    ASSERT_TRUE(layout.placed);
    EXPECT_TRUE(g.Landscape);
    EXPECT_EQ(g.LinePixels, 6);
    // The 30-day span from 2460645.5 to 2460675.5 counts both ends, giving 31 lines.
    EXPECT_EQ(g.DayCount, 31);
    EXPECT_EQ(g.VisibleDays, 31);  // Int((11940 - 600 - 510) / 90) - 1 = 119, at most the days
    EXPECT_EQ(g.HourPixels, 24);   // Int((8465 - 576 - 606) / 15 / 20)
    EXPECT_EQ(g.PictureWidth, 31 * 6 + 1);
    EXPECT_EQ(g.PictureHeight, 24 * 20 + 1);
    EXPECT_FALSE(layout.legendShown);
    // The status bar's top is 270 twips above the inner bottom; the scroll bar's 220 twips rise
    // from there, overlapping the status bar by one pixel (15 twips).
    EXPECT_DOUBLE_EQ(layout.status.top, 8940 - 270);
    EXPECT_DOUBLE_EQ(layout.scrollBar.top, 8670 - 220 + 15);
    EXPECT_TRUE(layout.horizontalScroll);
    // Centred in the space between the margins.
    EXPECT_DOUBLE_EQ(layout.graph.left, 510 + std::floor((10830 - 187 * 15) / 2.0));
    // The picture's 187 pixels at 15 twips each, that is 2805 twips.
    EXPECT_DOUBLE_EQ(layout.graph.width, 187 * 15);
    // All 31 lines fit, so the page spans the whole range and the value is the last line in view.
    EXPECT_EQ(layout.scroll.maximum, 31);
    EXPECT_EQ(layout.scroll.page, 31);
    EXPECT_EQ(layout.scroll.value, 31);
    // Night mode: the first line is the day after the start, the section its 31 lines.
    EXPECT_DOUBLE_EQ(g.FirstDay, 2460646);
    EXPECT_DOUBLE_EQ(g.SectionStart, 2460646.5);
    // The end is the start plus the 31 visible lines.
    EXPECT_DOUBLE_EQ(g.SectionEnd, 2460677.5);
}

TEST(PositionFrameControls, PortraitTakesTheScrollBarFromTheWidth)
{
    data::Preferences preferences = Defaults();
    preferences.DISPLAY = QStringLiteral("Portrait");
    preferences.DAYMODE = data::FlagOn;
    preferences.FRAMETYPE = QStringLiteral("Full");
    // Day mode with the full frame gives hours 0 to 24, and this 365-day span gives 366 lines.
    GraphState state = StateFor(preferences, 2460645.5, 2461010.5);
    const FrameLayout layout = PositionFrameControls(state, preferences, 12000, 9000, Metrics);
    const GraphGeometry& g = state.Geometry;
    EXPECT_FALSE(g.Landscape);
    EXPECT_EQ(g.LastHour - g.FirstHour, 24);
    // Width 11940 - 200 - round(7.5 x 120) - (30 + 840) = 9970 twips: Int(9970 / 15 / 24) = 27.
    EXPECT_EQ(g.HourPixels, 27);
    // Height 8670 - 576 - 606 = 7488 twips: Int(7488 / 90) - 1 = 82 lines of the 366.
    EXPECT_EQ(g.VisibleDays, 82);
    EXPECT_EQ(g.PictureWidth, 27 * 24 + 1);
    EXPECT_EQ(g.PictureHeight, 82 * 6 + 1);
    EXPECT_FALSE(layout.horizontalScroll);
    // In portrait the bar is vertical, 200 twips wide, with its right edge 45 twips (three pixels)
    // inside the frame's width.
    EXPECT_DOUBLE_EQ(layout.scrollBar.left, 12000 - 200 - 45);
    // The range is every line of the span; the page is the 82 lines that fit.
    EXPECT_EQ(layout.scroll.maximum, 366);
    EXPECT_EQ(layout.scroll.page, 82);
    // Day mode: the first line is the start itself.
    EXPECT_DOUBLE_EQ(g.SectionStart, 2460645.5);
}

TEST(PositionFrameControls, LegendOnlyForAColouredMaskOtherThanHaze)
{
    data::Preferences preferences = Defaults("Fixed");
    // An empty mask is among the cases, so neither an empty mask nor "Haze" gets a legend.
    for (const char* mask : {"Haze", "", "Contours"}) {
        preferences.CurrentMask = QString::fromLatin1(mask);
        GraphState state = StateFor(preferences, 2460645.5, 2460675.5);
        const FrameLayout layout = PositionFrameControls(state, preferences, 12000, 9000, Metrics);
        EXPECT_EQ(layout.legendShown, std::string(mask) == "Contours") << mask;
        if (layout.legendShown)
            EXPECT_DOUBLE_EQ(layout.legend.height, 240 + 30);
    }
}

TEST(PositionFrameControls, ThePlanetsLegendHoldsALineOfAxisText)
{
    data::Preferences preferences = Defaults("All Planets");
    GraphState state = StateFor(preferences, 2460645.5, 2460675.5);
    const FrameLayout layout = PositionFrameControls(state, preferences, 12000, 9000, Metrics);
    ASSERT_TRUE(layout.legendShown);
    // The planets' legend has the same 270-twip height as a mask legend.
    EXPECT_DOUBLE_EQ(layout.legend.height, 240 + 30);
    // Paper keeps its strip of three half lines: 3 x round(120 / 15).
    EXPECT_EQ(state.Geometry.Text.LegendPixels, 24);
}

TEST(PositionFrameControls, NoDivisionByZeroForUnusableSizes)
{
    const struct {
        const char* what;
        int dayPixels;
        double width, height;
    } cases[] = {
        {"DAYPIXELS 0", 0, 12000, 9000},
        {"DAYPIXELS -3", -3, 12000, 9000},
        {"DAYPIXELS 11", 11, 12000, 9000},
        {"frame too narrow for two lines", 6, 1200, 9000},
        {"frame too low for one pixel an hour", 6, 12000, 2000},
    };
    for (const auto& c : cases) {
        data::Preferences preferences = Defaults();
        // DAYPIXELS is stored in 16 bits, so the cast only narrows these small test values.
        preferences.DAYPIXELS = static_cast<std::int16_t>(c.dayPixels);
        GraphState state = StateFor(preferences, 2460645.5, 2460675.5);
        const FrameLayout layout = PositionFrameControls(state, preferences, c.width, c.height, Metrics);
        // Each case must leave the geometry undrawable and the graph box with zero area; either a
        // zero width or a zero height satisfies the product check.
        EXPECT_FALSE(state.Geometry.Drawable()) << c.what;
        EXPECT_EQ(layout.graph.width * layout.graph.height, 0) << c.what;
    }
}

TEST(PositionFrameControls, TypesWithTheirOwnLayoutAreNotPlacedHere)
{
    for (const char* type : {"List", "World map", "Comet"}) {
        GraphState state = StateFor(Defaults(type), 2460645.5, 2460675.5);
        // These types return with placed false, so the caller leaves their layout alone.
        EXPECT_FALSE(PositionFrameControls(state, Defaults(type), 12000, 9000, Metrics).placed) << type;
    }
}

TEST(SizeFrame, BesideTheInputBar)
{
    InputBarPlacement input;
    input.frame = {20, 20, 8000, 500};
    input.innerWidth = 9000;
    input.innerHeight = 7000;
    // The frame's top is always the 850 passed in. With bar 1 the frame starts 50 past the bar's
    // left and is 100 narrower than the bar (8000 - 100 = 7900). With bar 3 it starts 50 past the
    // bar's right edge (20 + 8000 + 50 = 8070). With bar 0 it spans the inner width less 100.
    const struct {
        int inputBar;
        TwipsRect expected;
    } cases[] = {
        {1, {70, 850, 7900, 7000 - 850 - 50}},
        {2, {70, 850, 7900, 20 - 850}},
        {3, {8070, 850, 9000 - 8070 - 100, 6100}},
        {4, {50, 850, 20 - 100, 6100}},
        {0, {50, 850, 8900, 6100}},
    };
    for (const auto& c : cases) {
        const TwipsRect got = SizeFrame(850, {c.inputBar, input.frame, input.innerWidth, input.innerHeight});
        EXPECT_DOUBLE_EQ(got.left, c.expected.left) << "INPUTBAR " << c.inputBar;
        EXPECT_DOUBLE_EQ(got.top, c.expected.top) << "INPUTBAR " << c.inputBar;
        EXPECT_DOUBLE_EQ(got.width, c.expected.width) << "INPUTBAR " << c.inputBar;
        EXPECT_DOUBLE_EQ(got.height, c.expected.height) << "INPUTBAR " << c.inputBar;
    }
}

TEST(SetupSection, KeepsTheLastLineAskedForInView)
{
    GraphGeometry g;
    g.FirstDay = 2460646;
    g.DayCount = 365;
    g.VisibleDays = 100;
    g.SectionEnd = 0;
    // A zero SectionEnd puts the section at the first line, FirstDay + 0.5, for the 100 visible
    // lines.
    SetupSection(g, GraphType::Sun, false);
    EXPECT_DOUBLE_EQ(g.SectionStart, 2460646.5);
    EXPECT_DOUBLE_EQ(g.SectionEnd, 2460746.5);
    EXPECT_EQ(ScrollPosition(g, GraphType::Sun), 100);

    MoveSection(g, GraphType::Sun, false, 250);
    EXPECT_DOUBLE_EQ(g.SectionStart, 2460796.5);
    EXPECT_DOUBLE_EQ(g.SectionEnd, 2460896.5);
    EXPECT_DOUBLE_EQ(g.SectionOffset, 151); // Int(150.5 + 0.5001) in night mode
    EXPECT_EQ(ScrollPosition(g, GraphType::Sun), 250);

    // A section ending before a full page starts at the first line; day mode counts one less.
    MoveSection(g, GraphType::Sun, true, 40);
    EXPECT_DOUBLE_EQ(g.SectionStart, 2460646.5);
    EXPECT_DOUBLE_EQ(g.SectionEnd, 2460746.5);
    EXPECT_DOUBLE_EQ(g.SectionOffset, 0);
}

TEST(SetupHours, RangeByFrameAndMode)
{
    const struct {
        const char* frame;
        bool dayMode;
        float first, last;
    } cases[] = {
        {"Reduced", true, 2, 22}, {"Reduced", false, -10, 10}, {"Full", true, 0, 24}, {"Full", false, -12, 12},
        {" Reduced ", false, -10, 10},
    };
    // The padded " Reduced " case still gets the reduced range, so surrounding spaces in the frame
    // type do not change the result.
    for (const auto& c : cases) {
        data::Preferences preferences;
        preferences.FRAMETYPE = QString::fromLatin1(c.frame);
        preferences.DAYMODE = data::FlagOf(c.dayMode);
        GraphGeometry g;
        SetupHours(g, preferences);
        EXPECT_EQ(g.FirstHour, c.first) << c.frame << " " << c.dayMode;
        EXPECT_EQ(g.LastHour, c.last) << c.frame << " " << c.dayMode;
    }
}

TEST(SetBandLevels, TwilightAndHazeThickness)
{
    // At the same line size List's twilight level is one more than Moon's, and a one-pixel line
    // has neither twilight nor haze.
    EXPECT_EQ(SetBandLevels(6, GraphType::Moon).TwilightLevel, 1);
    EXPECT_EQ(SetBandLevels(6, GraphType::List).TwilightLevel, 2);
    EXPECT_EQ(SetBandLevels(1, GraphType::Moon).TwilightLevel, 0);
    EXPECT_EQ(SetBandLevels(1, GraphType::Moon).HazeLevel, 0);
    EXPECT_EQ(SetBandLevels(0, GraphType::Moon).HazeLevel, 1); // taken as 6
}

} // namespace
} // namespace graph
