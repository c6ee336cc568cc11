// The single-night list of 999 fixed objects spread over the sky, for one night at Greenwich, in a
// picture tall enough for every row: a sort button (sort by rise, repaint every row) and a repaint
// that finds every row's events again, as after a new run or a new site. Goal: under 100 ms.
#include "astro/calendar.h"
#include "astro/constants.h"
#include "data/object_list.h"
#include "data/preferences.h"
#include "data/site_record.h"
#include "graph/list/list_order.h"
#include "graph/run/offscreen_graph.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int Entries = data::MaximumListEntries;

calendar::ListTable SpreadOverTheSky()
{
    calendar::ListTable table;
    table.List.name = QStringLiteral("Bench");
    for (int i = 0; i < Entries; ++i) {
        table.List.entries.push_back({QStringLiteral("F"), QStringLiteral("Object %1").arg(i)});
        calendar::ListObject object;
        object.kind = calendar::ListObjectKind::Fixed;
        object.rightAscension = std::fmod(i * 2.39996, 2 * astro::Pi);        // golden-angle steps
        object.declination = std::asin(1 - 2 * (i + 0.5) / Entries);           // even in sine
        object.RunKind = QStringLiteral("F");
        table.Objects.push_back(object);
    }
    return table;
}

std::unique_ptr<graph::OffscreenGraph> DrawnList()
{
    data::Preferences preferences;
    preferences.CurrentType = QStringLiteral("List");
    preferences.CurrentList = QStringLiteral("Bench");
    preferences.USEOBJECTCOLOUR = data::FlagOn;
    preferences.LISTORDER = QStringLiteral("List");
    auto graph = std::make_unique<graph::OffscreenGraph>(preferences, QSize(1000, Entries * 15 + 300));
    graph->SetSite({QStringLiteral("Greenwich"), 0.0f, 51.48f, 0.0f});
    graph->State().List = SpreadOverTheSky();
    graph::GraphRequest request;
    request.startText = QString::number(astro::DateToJulian({2025, 1, 16}), 'f', 1);
    request.dateRules.julianStyle = true;
    if (!graph->Request(request) || graph->State().Geometry.VisibleDays != Entries)
        return nullptr;
    return graph;
}

void SortAndDrawEveryRow(benchmark::State& bench, bool newEvents)
{
    const auto graph = DrawnList();
    if (!graph) {
        bench.SkipWithError("the list was not drawn whole");
        return;
    }
    graph::GraphState& state = graph->State();
    int turn = 0;
    for (auto _ : bench) {
        graph->Preferences().LISTORDER = ++turn % 2 ? QStringLiteral("Rise") : QStringLiteral("Set");
        graph::SortGraphList(state, graph->Preferences());
        if (newEvents)
            state.DayLines = {};
        state.FrameRepaintPending = true;
        graph->Repaint();
    }
    bench.counters["rows"] = state.Geometry.VisibleDays;
}

void SortButton(benchmark::State& bench) { SortAndDrawEveryRow(bench, false); }
void SortWithEventsFoundAgain(benchmark::State& bench) { SortAndDrawEveryRow(bench, true); }

BENCHMARK(SortButton)->Unit(benchmark::kMillisecond);
BENCHMARK(SortWithEventsFoundAgain)->Unit(benchmark::kMillisecond);

} // namespace
