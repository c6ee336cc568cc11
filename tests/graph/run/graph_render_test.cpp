// The darkness graph drawn offscreen, read pixel by pixel where the geometry puts each day line and
// hour. Lines are night lines from noon to noon (-10 to 10 hours, the "Reduced" frame) unless said;
// line 0 is the night that begins on the start date, or the start date itself in day mode.
#include "offscreen_graph_support.h"

#include "astro/constants.h"
#include "graph/run/paint_graph.h"
#include "ui/message_box.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

using namespace graph::testing;
using ColourKey = std::int32_t data::Preferences::*;

const data::Site NorthCape = SiteAt("70 N", 70.0f, -20.0f, 1);

// Day line 2 lies clear of the edge ticks, which reach into the first and last lines at every hour
// and into the middles of the day-grid lines at the lines' ends.
constexpr int ClearLine = 2;

struct LineCase {
    const char* what;
    data::Site site;
    int year, month, day;
    bool dayMode;
    const char* display;
    double hours;        // where the colour is read
    ColourKey expected;
    ColourKey absent;    // a colour that no pixel along the line may show; null for none
};

TEST(GraphRender, SkyColoursAlongADayLine)
{
    const LineCase cases[] = {
        {"London, December midnight", London, 2025, 12, 1, false, "Landscape", 0, &data::Preferences::NIGHTCOLOUR, nullptr},
        {"London, December, 9 hours before midnight", London, 2025, 12, 1, false, "Landscape", -9,
         &data::Preferences::DAYCOLOUR, nullptr},
        {"London, December midnight, portrait", London, 2025, 12, 1, false, "Portrait", 0,
         &data::Preferences::NIGHTCOLOUR, nullptr},
        {"London, December, 9 hours before midnight, portrait", London, 2025, 12, 1, false, "Portrait", -9,
         &data::Preferences::DAYCOLOUR, nullptr},
        {"London around 21 June: astronomical twilight all night", London, 2025, 6, 21, false, "Landscape", 0,
         &data::Preferences::TWILIGHTCOLOUR, &data::Preferences::NIGHTCOLOUR},
        {"70 N in June: the midnight Sun", NorthCape, 2025, 6, 21, false, "Landscape", 0,
         &data::Preferences::DAYCOLOUR, &data::Preferences::NIGHTCOLOUR},
        {"70 N at midwinter noon: twilight, never daylight", NorthCape, 2025, 12, 21, true, "Landscape", 12,
         &data::Preferences::TWILIGHTCOLOUR, &data::Preferences::DAYCOLOUR},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        data::Preferences preferences = PreferencesFor("Sun");
        preferences.DAYMODE = data::FlagOf(c.dayMode);
        preferences.DISPLAY = QString::fromLatin1(c.display);
        const auto graph = DrawOffscreen(preferences, c.site, RequestFrom(c.year, c.month, c.day));
        const GraphGeometry& g = graph->State().Geometry;
        ASSERT_TRUE(g.Drawable());
        EXPECT_EQ(Name(PixelAt(*graph, ClearLine, c.hours)), Name(Colour(preferences.*c.expected)));
        if (!c.absent)
            continue;
        for (int pixel = 0; pixel <= g.HourPixels * (g.LastHour - g.FirstHour); ++pixel) {
            const double hours = g.FirstHour + double(pixel) / g.HourPixels;
            ASSERT_NE(Name(PixelAt(*graph, ClearLine, hours, 1)), Name(Colour(preferences.*c.absent))) << "at hour " << hours;
        }
    }
}

TEST(GraphRender, MidnightSunLineIsDaylightFromEndToEnd)
{
    const data::Preferences preferences = PreferencesFor("Sun");
    const auto graph = DrawOffscreen(preferences, NorthCape, RequestFrom(2025, 6, 21));
    const GraphGeometry& g = graph->State().Geometry;
    const QColor day = Colour(preferences.DAYCOLOUR);
    for (int pixel = 0; pixel <= g.HourPixels * (g.LastHour - g.FirstHour); ++pixel)
        ASSERT_EQ(Name(PixelAt(*graph, ClearLine, g.FirstHour + double(pixel) / g.HourPixels, 1)), Name(day)) << pixel;
}

// With SHOWGAPS a line of more than 3 pixels starts with a pixel of background; smaller lines keep
// their colour from edge to edge.
TEST(GraphRender, GapsBetweenLines)
{
    const struct {
        int dayPixels;
        bool gaps;
        ColourKey firstPixel;
    } cases[] = {
        {6, true, &data::Preferences::BACKCOLOUR},
        {4, true, &data::Preferences::BACKCOLOUR},
        {6, false, &data::Preferences::NIGHTCOLOUR},
        {3, true, &data::Preferences::NIGHTCOLOUR},
    };
    for (const auto& c : cases) {
        data::Preferences preferences = PreferencesFor("Sun");
        preferences.DAYPIXELS = static_cast<std::int16_t>(c.dayPixels);
        preferences.SHOWGAPS = data::FlagOf(c.gaps);
        const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 12, 1));
        const std::string what = std::to_string(c.dayPixels) + " pixels, gaps " + (c.gaps ? "on" : "off");
        EXPECT_EQ(Name(PixelAt(*graph, ClearLine, 0, 0)), Name(Colour(preferences.*c.firstPixel))) << what;
        EXPECT_EQ(Name(PixelAt(*graph, ClearLine, 0, c.dayPixels - 1)), Name(Colour(preferences.NIGHTCOLOUR))) << what;
    }
}

// Dusk shows over twilight only while the toggle is on.
TEST(GraphRender, DuskColourFollowsTheToggle)
{
    const data::Preferences preferences = PreferencesFor("Sun");
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 12, 1));
    auto duskPixels = [&] {
        const GraphGeometry& g = graph->State().Geometry;
        int count = 0;
        for (int pixel = 0; pixel <= g.HourPixels * (g.LastHour - g.FirstHour); ++pixel)
            count += PixelAt(*graph, 0, g.FirstHour + double(pixel) / g.HourPixels) == Colour(preferences.DUSKCOLOUR);
        return count;
    };
    EXPECT_EQ(duskPixels(), 0);
    graph->State().DuskShown = true;
    graph->Repaint();
    // About 40 minutes of dusk on each side of a London December night, at 24 pixels an hour, less
    // the ticks at its limits.
    EXPECT_GT(duskPixels(), 2 * 10);
}

TEST(GraphRender, EveryDayOfTheRangeGetsItsLine)
{
    const data::Preferences preferences = PreferencesFor("Sun");
    // A span under 30 days is drawn as 30 days from the start: 31 lines.
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 12, 1, 10));
    const GraphGeometry& g = graph->State().Geometry;
    EXPECT_EQ(g.DayCount, 31);
    EXPECT_EQ(g.VisibleDays, 31);
    EXPECT_EQ(graph->GraphImage().width(), 31 * g.LinePixels + 1);
    EXPECT_EQ(Name(PixelAt(*graph, 30, 0, 0)), Name(Colour(preferences.NIGHTCOLOUR))) << "clear of the edge ticks";
}

TEST(GraphRender, TwoRepaintsGiveIdenticalImages)
{
    data::Preferences preferences = PreferencesFor("Moon");
    preferences.USEOBJECTCOLOUR = data::FlagOff;
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 3, 1, 60));
    graph->State().DuskShown = true;
    graph->State().MaskShown = true;
    graph->Repaint();
    const QImage first = graph->GraphImage().copy();
    graph->Repaint();
    EXPECT_EQ(graph->GraphImage(), first);
}

// The line display (object colours off): the night is a black bar from the line's second pixel, one
// pixel short of the line where the Moon is down, one pixel thick under a full Moon.
TEST(GraphRender, NightLineThicknessFollowsTheMoon)
{
    data::Preferences preferences = PreferencesFor("Moon");
    preferences.USEOBJECTCOLOUR = data::FlagOff;
    const QColor black(Qt::black);
    const QColor night = Colour(preferences.NIGHTCOLOUR);
    struct Case {
        const char* what;
        int day; // December 2025
        std::vector<QColor> acrossLine;
    } cases[] = {
        // New Moon on the 20th: down all night.
        {"new Moon", 20, {night, black, black, black, black, black}},
        // Full Moon on the 4th: up all night.
        {"full Moon", 4, {night, black, night, night, night, night}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 12, c.day));
        ASSERT_EQ(graph->State().Geometry.LinePixels, 6);
        for (int across = 0; across < 6; ++across)
            EXPECT_EQ(Name(PixelAt(*graph, ClearLine, 0, across)), Name(c.acrossLine[across])) << "pixel " << across;
    }
}

// A fixed object's bar covers only the night while it is up: a star near the pole is up all night, one
// 60 degrees south never rises at London.
TEST(GraphRender, FixedObjectBarWhileTheObjectIsUp)
{
    data::Preferences preferences = PreferencesFor("Fixed");
    preferences.USEOBJECTCOLOUR = data::FlagOff;
    const struct {
        const char* what;
        double declinationDeg;
        QColor atMidnight;
    } cases[] = {
        {"circumpolar", 80, Qt::black},
        {"never rises", -60, Colour(preferences.NIGHTCOLOUR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::MessageRecorder messages;
        OffscreenGraph graph(preferences, FrameSize, FixedMetrics);
        graph.SetSite(London);
        graph.State().Fixed = {QStringLiteral("Test star"), 1.0, c.declinationDeg * astro::DegToRad, 2000};
        ASSERT_TRUE(graph.Request(RequestFrom(2025, 12, 20)));
        ASSERT_TRUE(graph.State().EphemerisCurrent);
        EXPECT_EQ(graph.State().WorkingObjectName, QStringLiteral("Test star"));
        EXPECT_EQ(Name(PixelAt(graph, ClearLine, 0, 3)), Name(c.atMidnight));
    }
}

// At 60 N around midsummer the Sun stays above -12 degrees: no night and no dusk. With dusk shown no
// twilight bar may appear, least of all in daylight.
TEST(GraphRender, NoNightAndNoDuskDrawNoTwilightBar)
{
    data::Preferences preferences = PreferencesFor("Moon");
    preferences.USEOBJECTCOLOUR = data::FlagOff;
    const data::Site oslo = SiteAt("Oslo", 59.9f, -10.75f, 1);
    ui::MessageRecorder messages;
    OffscreenGraph graph(preferences, FrameSize, FixedMetrics);
    graph.SetSite(oslo);
    graph.State().DuskShown = true;
    ASSERT_TRUE(graph.Request(RequestFrom(2025, 6, 21)));
    EXPECT_EQ(Name(PixelAt(graph, ClearLine, -9, 1)), Name(Colour(preferences.DAYCOLOUR)));
    EXPECT_EQ(Name(PixelAt(graph, ClearLine, 0, 1)), Name(Colour(preferences.TWILIGHTCOLOUR)));
}

TEST(GraphRender, UnusableLineSizeOrTinyFrameDrawsNothing)
{
    struct Case {
        const char* what;
        int dayPixels;
        QSize frame;
    } cases[] = {
        {"DAYPIXELS 0", 0, FrameSize},
        {"DAYPIXELS 11", 11, FrameSize},
        {"a frame too small for one line", 6, QSize(60, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data::Preferences preferences = PreferencesFor("Sun");
        preferences.DAYPIXELS = static_cast<std::int16_t>(c.dayPixels);
        const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 12, 1), c.frame);
        EXPECT_FALSE(graph->State().Geometry.Drawable());
        EXPECT_TRUE(graph->GraphImage().isNull());
        EXPECT_FALSE(graph->State().GraphPainting);
        EXPECT_FALSE(graph->FrameImage().isNull());
    }
}

TEST(PaintGraph, LeavesItsGuardClearOnEveryWayOut)
{
    const data::Preferences preferences = PreferencesFor("Sun");
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 12, 1));
    GraphState& state = graph->State();
    state.Type = GraphType::Unknown;
    PaintGraph(state, preferences, *graph);
    EXPECT_FALSE(state.GraphPainting);

    // A later paint still draws.
    state.Type = GraphType::Sun;
    graph->Pictures().graph.Cls();
    PaintGraph(state, preferences, *graph);
    EXPECT_EQ(Name(PixelAt(*graph, ClearLine, 0)), Name(Colour(preferences.NIGHTCOLOUR)));
}

TEST(PaintGraph, DrawsNothingWhileSuppressedOrStale)
{
    const data::Preferences preferences = PreferencesFor("Sun");
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 12, 1));
    GraphState& state = graph->State();
    const QColor background = Colour(preferences.BACKCOLOUR);
    for (bool GraphState::*flag : {&GraphState::Loading, &GraphState::DialogOpen, &GraphState::FramePainting}) {
        graph->Pictures().graph.Cls();
        state.*flag = true;
        PaintGraph(state, preferences, *graph);
        state.*flag = false;
        EXPECT_EQ(Name(PixelAt(*graph, 0, 0)), Name(background));
    }
    state.EphemerisCurrent = false;
    PaintGraph(state, preferences, *graph);
    EXPECT_EQ(Name(PixelAt(*graph, 0, 0)), Name(background));
}

} // namespace
} // namespace graph
