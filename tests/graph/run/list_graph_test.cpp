// The single-night list drawn offscreen: one 15-pixel row per entry in the sorted order, each drawn
// like a "Fixed" line, and a row of daylight alone for an entry without positions.
#include "calendar/list/list_test_support.h"
#include "graph/layout/graph_site.h"
#include "graph/list/list_order.h"
#include "offscreen_graph_support.h"

namespace graph::testing {
namespace {

using calendar::testing::Betelgeuse;
using calendar::testing::Sirius;
using calendar::testing::TableOf;
using calendar::testing::Vega;

data::Preferences ListPreferences(const char* order)
{
    data::Preferences preferences = ObjectColours("List");
    preferences.LISTORDER = QString::fromLatin1(order);
    preferences.USESKYCOLOUR = data::FlagOn;
    preferences.DAYMODE = data::FlagOff;
    return preferences;
}

// The night of 2025-01-16 at London: Vega never sets, Sirius and Betelgeuse set before dawn; the
// missing star has no positions.
std::unique_ptr<OffscreenGraph> DrawList(const data::Preferences& preferences, int dayPixels = 6)
{
    data::Preferences chosen = preferences;
    chosen.DAYPIXELS = static_cast<std::int16_t>(dayPixels);
    chosen.CurrentList = QStringLiteral("Test");
    return DrawOffscreen(chosen, London, RequestFrom(2025, 1, 16), FrameSize, [](GraphState& state) {
        state.List = TableOf({&Sirius, nullptr, &Vega, &Betelgeuse});
    });
}

QStringList RowNames(const GraphState& state)
{
    QStringList names;
    for (int row = 1; row <= state.List.Count(); ++row)
        names << calendar::EntryName(state.List, state.List.EntryOfRow(row));
    return names;
}

TEST(ListGraph, RowsOfFifteenPixelsWhateverTheDayPixelsOneForEachEntry)
{
    for (const int dayPixels : {1, 6, 10}) {
        auto graph = DrawList(ListPreferences("List"), dayPixels);
        const GraphGeometry& g = graph->State().Geometry;
        EXPECT_FALSE(g.Landscape);
        EXPECT_EQ(g.LinePixels, 15);
        EXPECT_EQ(g.DayCount, 4);
        EXPECT_EQ(g.VisibleDays, 4);
        EXPECT_EQ(g.PictureHeight, 4 * 15 + 1);
        // In night mode the list date is the morning's.
        EXPECT_EQ(graph->State().GraphStart, astro::DateToJulian({2025, 1, 17}));
    }
}

TEST(ListGraph, EachRowShowsItsObjectInTheSortedOrderAndAMissingObjectOnlyDaylight)
{
    const data::Preferences preferences = ListPreferences("Set");
    auto graph = DrawList(preferences);
    // Setting order: Sirius (about 3:35), Betelgeuse (about 4:50), then Vega that never sets; the
    // missing star last.
    ASSERT_EQ(RowNames(graph->State()),
              (QStringList{"Sirius", "Betelgeuse", "Vega", "Missing star"}));
    const QColor object = Colour(preferences.OBJECTCOLOUR);
    const QColor night = Colour(preferences.NIGHTCOLOUR);
    // At 23h every star is up; at 4h12 Sirius has set.
    for (const int row : {0, 1, 2})
        EXPECT_EQ(Name(PixelAt(*graph, row, -1)), Name(object)) << row;
    EXPECT_EQ(Name(PixelAt(*graph, 0, 4.2)), Name(night));
    EXPECT_EQ(Name(PixelAt(*graph, 1, 4.2)), Name(object));
    EXPECT_EQ(Name(PixelAt(*graph, 2, 4.2)), Name(object));
    // The row without positions is daylight from end to end, without the night.
    for (const double hour : {-9.0, 0.0, 5.0})
        EXPECT_EQ(Name(PixelAt(*graph, 3, hour)), Name(Colour(preferences.DAYCOLOUR))) << hour;
}

TEST(ListGraph, ASortMovesTheRowsWithoutANewRunAndASiteChangeKeepsTransitOrder)
{
    data::Preferences preferences = ListPreferences("Transit");
    auto graph = DrawList(preferences);
    GraphState& state = graph->State();
    const auto* run = state.List.Ephemeris.data();
    const QStringList byTransit = RowNames(state);
    EXPECT_EQ(byTransit, (QStringList{"Betelgeuse", "Sirius", "Vega", "Missing star"}));

    // Transit order does not depend on the site: a new site leaves the rows.
    state.Site = SetupSite(SiteAt("Sydney", -33.9f, -151.2f, 10));
    SortListForNewSite(state, graph->Preferences());
    EXPECT_EQ(RowNames(state), byTransit);

    graph->Preferences().LISTORDER = QStringLiteral("Name");
    SortGraphList(state, graph->Preferences());
    graph->Repaint();
    EXPECT_EQ(RowNames(state), (QStringList{"Betelgeuse", "Missing star", "Sirius", "Vega"}));
    EXPECT_EQ(state.List.Ephemeris.data(), run);
    // The missing star's row, now the second, is the daylight row.
    EXPECT_EQ(Name(PixelAt(*graph, 1, 0)), Name(Colour(graph->Preferences().DAYCOLOUR)));
}

} // namespace
} // namespace graph::testing
