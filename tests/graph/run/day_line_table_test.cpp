// The day lines' events are computed once for a layout: a scroll and a repaint read the table.
#include "offscreen_graph_support.h"

#include "graph/layout/graph_section.h"
#include "graph/layout/graph_setup.h"

namespace graph::testing {
namespace {

// Requests a 400-day run from 2025-01-01 at London; a failed request is reported through
// EXPECT_TRUE, but the graph is still returned so each test can go on.
std::unique_ptr<OffscreenGraph> MoonGraph(const data::Preferences& preferences)
{
    auto graph = std::make_unique<OffscreenGraph>(preferences, FrameSize, FixedMetrics);
    graph->SetSite(London);
    EXPECT_TRUE(graph->Request(RequestFrom(2025, 1, 1, 400)));
    return graph;
}

TEST(DayLineTable, OneEntryPerDayOfTheRunInDateOrder)
{
    ui::MessageRecorder messages;
    const auto graph = MoonGraph(PreferencesFor("Moon"));
    const GraphState& state = graph->State();
    const std::vector<DayLineEntry>& lines = state.DayLines.lines;
    // The table holds one entry per daily record, and entry k must carry the same Julian day as
    // run record k.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(state.Run.dailyCount));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].julianDay, state.Run.table[k].julianDay) << k;
        EXPECT_EQ(lines[k].passes.size(), 1u) << k;
    }
}

TEST(DayLineTable, ScrollingReadsTheTableAndDrawsWhatAFreshComputationDraws)
{
    ui::MessageRecorder messages;
    const data::Preferences preferences = PreferencesFor("Moon");
    const auto graph = MoonGraph(preferences);
    GraphState& state = graph->State();
    // The table's buffer address marks the computed table, so a repaint that rebuilt the vector
    // could show up as a changed pointer.
    const DayLineEntry* computed = state.DayLines.lines.data();

    MoveSection(state.Geometry, state.Type, IsDayMode(preferences), 300);
    // Clearing the picture before each repaint makes sure every compared pixel comes from that
    // repaint, not from a leftover.
    graph->Pictures().graph.Cls();
    graph->Repaint();
    EXPECT_EQ(state.DayLines.lines.data(), computed) << "a scroll computes no events";
    const QImage scrolled = graph->GraphImage();

    // Emptying the table makes the next repaint compute it afresh, and the image must match the
    // one drawn from the stored table.
    state.DayLines = {};
    graph->Pictures().graph.Cls();
    graph->Repaint();
    EXPECT_NE(state.DayLines.lines.data(), nullptr);
    EXPECT_EQ(graph->GraphImage(), scrolled);
}

} // namespace
} // namespace graph::testing
