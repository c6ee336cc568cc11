// Edge ticks and grid lines, read from a graph picture of one flat colour at the pixels the geometry
// predicts; the "&Grid" toggle on a real graph; and the same drawing on paper, which cannot invert.
#include "offscreen_graph_support.h"

#include "graph/text/edge_ticks.h"
#include "graph/text/grid_lines.h"
#include "graph/text/grid_placement.h"
#include "ui/image_surface.h"
#include "ui/message_box.h"
#include "ui/painter_surface.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

using graph::testing::Name;

// The Julian date at which the sections start; FirstDay sits half a day before it.
constexpr double January1 = 2460676.5;
const QColor Background(0x20, 0x60, 0xa0);
// Each channel is 0xff minus Background's: 0x20 gives 0xdf, 0x60 gives 0x9f, 0xa0 gives 0x5f. A
// pixel inverted once reads Inverted, and inverted twice reads Background again.
const QColor Inverted(0xdf, 0x9f, 0x5f); // Background XOR white

// Night lines from -10 to 10 hours of London, 40 of them from the night of 1 January 2025; by
// GridJulian the lines 3, 13, 23 and 33 are on the day grid of ten days.
GraphGeometry Geometry(bool landscape)
{
    GraphGeometry g;
    g.Landscape = landscape;
    g.FirstHour = -10;
    g.LastHour = 10;
    g.LinePixels = 6;
    g.HourPixels = 20;
    g.DayGridSpacing = 10;
    g.VisibleDays = 40;
    g.FirstDay = January1 - 0.5;
    g.SectionStart = January1;
    g.SectionEnd = January1 + g.VisibleDays;
    // 20 hours (FirstHour -10 to LastHour 10) at 20 pixels is 400. The extra pixel holds the far
    // edge, so the time offsets 0 to 400 that the tests read all lie inside the picture.
    const int timePixels = 20 * g.HourPixels + 1;
    // 40 lines of 6 pixels give rows 0 to 240. Row 240 is the far day edge on which the ticks are
    // also drawn.
    const int dayPixels = g.VisibleDays * g.LinePixels + 1;
    g.PictureWidth = landscape ? dayPixels : timePixels;
    g.PictureHeight = landscape ? timePixels : dayPixels;
    return g;
}

// The lines whose middles carry day ticks and day grid lines, each ten lines from the next as
// DayGridSpacing gives.
constexpr int GridLines[] = {3, 13, 23, 33};

struct Picture {
    // The graph surface starts as a single pixel of Background and is resized below to the picture
    // the geometry describes; the other three surfaces stay one pixel, since these tests read only
    // the graph picture.
    Picture(bool landscape, bool solidGrid) : graph(QSize(1, 1), Background)
    {
        state.Type = GraphType::Sun;
        state.Site = {QStringLiteral("London"), 51.5, 0.12, 0};
        state.Geometry = Geometry(landscape);
        preferences.DAYMODE = data::FlagOff;
        // SOLIDGRID chooses between black marks and inverting ones; the expected tick colour in
        // the cases below follows this flag.
        preferences.SOLIDGRID = data::FlagOf(solidGrid);
        // Every kind of grid line is given the same style 0, so whether a line counts as an hour,
        // dawn or midnight line makes no difference to the pixels read.
        for (std::int16_t* style : {&preferences.DAYGRIDSTYLE, &preferences.HOURGRIDSTYLE, &preferences.DAWNGRIDSTYLE,
                                    &preferences.MIDNIGHTGRIDSTYLE})
            *style = 0;
        graph.Resize(QSize(state.Geometry.PictureWidth, state.Geometry.PictureHeight));
        SetGraphScale(graph, state.Geometry);
    }
    PaintContext Paint() { return {state, preferences, {graph, frame, status, legend}}; }
    // The colour at a time offset and a row along the day axis.
    QColor At(int time, int row) const
    {
        const GraphGeometry& g = state.Geometry;
        // In portrait x is time and y is row. In landscape x is row and time counts up from the
        // bottom, so time 0 is pixel row PictureHeight - 1 = 400 and time 400 is row 0.
        const QPoint p = g.Landscape ? QPoint(row, g.PictureHeight - 1 - time) : QPoint(time, row);
        return QColor(graph.Image().pixel(p));
    }

    GraphState state;
    data::Preferences preferences;
    ui::ImageSurface graph;
    ui::ImageSurface frame{QSize(1, 1)};
    ui::ImageSurface status{QSize(1, 1)};
    ui::ImageSurface legend{QSize(1, 1)};
};

TEST(EdgeTicks, AtEveryInnerHourAndEveryGridDayAlongTheEdges)
{
    struct Case {
        bool landscape;
        bool solidGrid;
        int length; // Int(20 x 0.2) or Int(20 x 0.15)
        QColor tick;
    };
    // Inverting pens show as Inverted on the flat background; solid ones show as black. Tick
    // lengths differ by orientation only.
    const Case cases[] = {{true, false, 4, Inverted}, {false, false, 3, Inverted}, {true, true, 4, Qt::black},
                          {false, true, 3, Qt::black}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.landscape ? "landscape" : "portrait") + (c.solidGrid ? ", solid" : ", inverting"));
        Picture picture(c.landscape, c.solidGrid);
        EdgeTicks(picture.Paint());
        // dayEnd (240) and timeEnd (400) are the far edges: the last row and the last time pixel
        // of the picture.
        const int dayEnd = 40 * 6;
        const int timeEnd = 20 * 20;
        // Only the inner hours get ticks; -10 and 10 are the line's own ends, which are checked
        // below to stay bare.
        for (int hour = -9; hour <= 9; ++hour) {
            // Hour -9 is at time 20 and hour 9 at time 380.
            const int time = (hour + 10) * 20;
            EXPECT_EQ(Name(picture.At(time, 0)), Name(c.tick)) << "hour " << hour;
            // The tick covers rows 0 to length - 1 from the near edge. Row length is the first
            // untouched row, checked on the next line.
            EXPECT_EQ(Name(picture.At(time, c.length - 1)), Name(c.tick)) << "hour " << hour;
            EXPECT_EQ(Name(picture.At(time, c.length)), Name(Background)) << "hour " << hour;
            EXPECT_EQ(Name(picture.At(time, dayEnd)), Name(c.tick)) << "hour " << hour;
            // At the far edge the tick runs back from row 240 for length rows, so row 240 - length
            // stays background.
            EXPECT_EQ(Name(picture.At(time, dayEnd - c.length)), Name(Background)) << "hour " << hour;
            EXPECT_EQ(Name(picture.At(time + 10, 0)), Name(Background)) << "half past " << hour;
        }
        for (const int edge : {0, timeEnd})
            EXPECT_EQ(Name(picture.At(edge, 0)), Name(Background)) << "no tick at the line's own ends";
        for (const int line : GridLines) {
            const int middle = line * 6 + 3;
            EXPECT_EQ(Name(picture.At(0, middle)), Name(c.tick)) << "line " << line;
            EXPECT_EQ(Name(picture.At(c.length - 1, middle)), Name(c.tick)) << "line " << line;
            EXPECT_EQ(Name(picture.At(c.length, middle)), Name(Background)) << "line " << line;
            EXPECT_EQ(Name(picture.At(timeEnd, middle)), Name(c.tick)) << "line " << line;
            // middle + 6 is the middle of the next line, which is off the ten-day grid.
            EXPECT_EQ(Name(picture.At(0, middle + 6)), Name(Background)) << "line " << line + 1;
        }
    }
}

TEST(GridLines, HourLinesAcrossEveryLineDayLinesAlongTheGridDays)
{
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Picture picture(landscape, false);
        picture.state.GridShown = true;
        // Ticks are drawn before the grid, so the test sees how grid lines meet ticks already on
        // the picture.
        EdgeTicks(picture.Paint());
        DrawGrids(picture.Paint());
        const int dayEnd = 40 * 6;
        const int timeEnd = 20 * 20;
        for (int hour = -9; hour <= 9; ++hour) {
            const int time = (hour + 10) * 20;
            // Inverted once along the whole line: the edge ticks gave way rather than invert back.
            for (const int row : {0, 1, 50, dayEnd})
                EXPECT_EQ(Name(picture.At(time, row)), Name(Inverted)) << "hour " << hour << ", row " << row;
            // Hour lines are one pixel wide: the next time offset is untouched.
            EXPECT_EQ(Name(picture.At(time + 1, 50)), Name(Background)) << "hour " << hour;
        }
        for (const int line : GridLines) {
            const int middle = line * 6 + 3;
            for (const int time : {0, 1, 15, 399, timeEnd})
                EXPECT_EQ(Name(picture.At(time, middle)), Name(Inverted)) << "line " << line << ", time " << time;
            // Time 20 is hour -9, whose line crosses the day line here. Both lines invert, so the
            // crossing pixel is inverted twice and comes back to Background.
            EXPECT_EQ(Name(picture.At(20, middle)), Name(Background)) << "where the hour line crosses it";
            // Day lines are one pixel high: the row below the middle is untouched.
            EXPECT_EQ(Name(picture.At(15, middle + 1)), Name(Background)) << "line " << line;
        }
    }
}

TEST(GridLines, NothingWhileTheToggleIsOff)
{
    Picture picture(true, false);
    const QImage before = picture.graph.Image();
    // GridShown is not set on this picture, and DrawGrids must then leave every pixel as it was.
    DrawGrids(picture.Paint());
    EXPECT_EQ(picture.graph.Image(), before);
}

TEST(GridLines, StyleByTheClockHourOfTheSite)
{
    data::Preferences p;
    p.HOURGRIDSTYLE = 0;
    p.DAWNGRIDSTYLE = 1;
    p.MIDNIGHTGRIDSTYLE = 2;
    const struct {
        int hour;
        double zoneCorrection;
        bool summer;
        int style;
    } cases[] = {
        {0, 0, false, 2},  {-12, 0, false, 2}, {12, 0, false, 2}, {24, 0, false, 2}, {6, 0, false, 1},
        {-6, 0, false, 1}, {18, 0, false, 1},  {1, 0, false, 0},  {-1, 0, true, 2},  {5, 0, true, 1},
        {0, 0, true, 0},   {-1, 1, false, 2},  {5, 1, true, 0},   {-13, 1, false, 2}, {-7, 0, true, 1},
    };
    // The clock hour is the hour plus the zone correction, plus one in summer. Multiples of 12 (0,
    // ±12, 24) take the midnight style 2, the other multiples of 6 take the dawn style 1, and the
    // rest take the hour style 0. For example, {5, 1, summer} gives 5 + 1 + 1 = 7, so style 0;
    // {-13, 1} gives -12, so style 2.
    for (const auto& c : cases)
        EXPECT_EQ(HourGridStyle(c.hour, c.zoneCorrection, c.summer, p), c.style)
            << "hour " << c.hour << " + " << c.zoneCorrection << (c.summer ? " in summer" : "");
}

// ---- The toggle on a real graph ------------------------------------------------------------------

TEST(GridToggle, OnAndOffTwiceGivesTheOriginalPicture)
{
    using namespace graph::testing;
    for (const bool solidGrid : {false, true}) {
        SCOPED_TRACE(solidGrid ? "solid grid" : "inverting grid");
        data::Preferences preferences = PreferencesFor("Sun");
        preferences.SOLIDGRID = data::FlagOf(solidGrid);
        ui::MessageRecorder messages;
        OffscreenGraph graph(preferences, FrameSize, FixedMetrics);
        graph.SetSite(London);
        // ASSERT stops the case here if the graph was not drawn, since nothing after it would mean
        // anything.
        ASSERT_TRUE(graph.Request(RequestFrom(2025, 12, 1, 60)));
        // copy() keeps a pixel buffer of its own, so later drawing on the graph cannot alter the
        // saved picture.
        const QImage original = graph.GraphImage().copy();

        // Four toggles follow: on, off, on, off. Each "off" must give back the original pixels
        // exactly, for solid as well as inverting pens, and each "on" must give the same grid
        // picture.
        ToggleGrid(graph.State(), graph.Preferences(), graph);
        const QImage withGrid = graph.GraphImage().copy();
        EXPECT_NE(withGrid, original);
        // A repaint while the grid is shown must not lay a second grid over the first; with
        // inverting pens a second pass would erase it.
        graph.Repaint(); // the window repaints while the grid is on
        EXPECT_EQ(graph.GraphImage(), withGrid);
        ToggleGrid(graph.State(), graph.Preferences(), graph);
        EXPECT_EQ(graph.GraphImage(), original);
        ToggleGrid(graph.State(), graph.Preferences(), graph);
        EXPECT_EQ(graph.GraphImage(), withGrid);
        ToggleGrid(graph.State(), graph.Preferences(), graph);
        EXPECT_EQ(graph.GraphImage(), original);
        // After an even number of toggles, the toggle reads off.
        EXPECT_FALSE(graph.State().GridShown);
    }
}

// ---- Paper ---------------------------------------------------------------------------------------

// Printing at twice the size: the picture's coordinates on the page are the graph's times 2, pens
// and ticks are two pixels wide. What an inverting pen would show on white paper is black, whatever
// was printed below it.
TEST(EdgeTicksAndGridOnPaper, PrintBlackAtThePrintScale)
{
    Picture picture(false, false);
    picture.state.Printing = true;
    picture.state.PrintPixelFactor = 2;
    const GraphGeometry& g = picture.state.Geometry;
    // The page is twice the picture each way: 802 by 482 pixels for this 401 by 241 portrait
    // picture.
    QImage paper(2 * g.PictureWidth, 2 * g.PictureHeight, QImage::Format_RGB32);
    paper.fill(Qt::white);
    ui::PainterSurface page(paper);
    // The page is filled with Background, so printed marks show against that colour rather than
    // against white.
    page.FillBox(0, 0, paper.width() - 1, paper.height() - 1, Background);
    // The page stands in for all four surfaces, so everything drawn lands on this single image.
    PaintContext paint{picture.state, picture.preferences, {page, page, page, page}};
    auto at = [&](int x, int y) { return Name(QColor(paper.pixel(x, y))); };
    const std::string black = Name(Qt::black);

    EdgeTicks(paint);
    const int hour = 2 * 40; // hour -8, 40 pixels an hour on paper; ticks Int(40 x 0.15) = 6 long
    // The hour tick is two pixels wide (columns 79 and 80) and six long (rows 0 to 5).
    for (const QPoint p : {QPoint(hour - 1, 0), QPoint(hour, 5)})
        EXPECT_EQ(at(p.x(), p.y()), black) << "the hour tick at " << p.x() << ", " << p.y();
    EXPECT_EQ(at(hour, 6), Name(Background)) << "past the tick";
    const int middle = 3 * 12 + 6; // line 3, 12 pixels a line
    // The day tick is two pixels tall (rows 41 and 42) and runs from column 0 to column 5.
    for (const QPoint p : {QPoint(0, middle - 1), QPoint(5, middle)})
        EXPECT_EQ(at(p.x(), p.y()), black) << "the day tick at " << p.x() << ", " << p.y();
    EXPECT_EQ(at(6, middle), Name(Background)) << "past the tick";

    picture.state.GridShown = true;
    DrawGrids(paint);
    EXPECT_EQ(at(hour, 100), black) << "the hour line";
    EXPECT_EQ(at(100, middle), black) << "the day line";
    // Four pixels right of hour -8 is clear of its two-pixel line.
    EXPECT_EQ(at(hour + 4, 100), Name(Background));
    page.Finish();
}

} // namespace
} // namespace graph
