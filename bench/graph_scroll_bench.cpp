// Repainting one screen of a 5000-day darkness graph after a scroll: the day lines' events are
// computed once for the layout, so a scroll only draws.
#include "astro/calendar.h"
#include "data/preferences.h"
#include "data/site_record.h"
#include "graph/layout/graph_section.h"
#include "graph/layout/graph_setup.h"
#include "graph/run/offscreen_graph.h"

#include <benchmark/benchmark.h>

namespace {

using graph::GraphType;

constexpr int Days = 5000;

data::Site Greenwich()
{
    return {QStringLiteral("Greenwich"), 0.0f, 51.48f, 0.0f};
}

graph::GraphRequest FiveThousandDays()
{
    const double start = astro::DateToJulian({2025, 1, 1});
    graph::GraphRequest request;
    request.startText = QString::number(start, 'f', 1);
    request.finishText = QString::number(start + Days, 'f', 1);
    request.dateRules.julianStyle = true;
    return request;
}

// A screen of the graph of `type`, scrolled by a screen at each step and painted.
void RepaintAfterScroll(benchmark::State& bench, const char* type, bool objectColours)
{
    data::Preferences preferences;
    preferences.CurrentType = QString::fromLatin1(type);
    preferences.USEOBJECTCOLOUR = objectColours ? data::FlagOn : data::FlagOff;
    graph::OffscreenGraph graph(preferences, QSize(1000, 700));
    graph.SetSite(Greenwich());
    if (!graph.Request(FiveThousandDays())) {
        bench.SkipWithError("the graph was not drawn");
        return;
    }
    graph::GraphState& state = graph.State();
    const bool dayMode = graph::IsDayMode(graph.Preferences());
    const int screens = Days / std::max(1, state.Geometry.VisibleDays);
    int screen = 0;
    for (auto _ : bench) {
        screen = screen % screens + 1;
        // As the window does when its scroll bar is released.
        graph::MoveSection(state.Geometry, state.Type, dayMode, screen * state.Geometry.VisibleDays);
        state.FrameClearPending = true;
        state.FrameRepaintPending = true;
        graph.Repaint();
    }
    bench.counters["lines"] = state.Geometry.VisibleDays;
}

void MoonGraph(benchmark::State& bench) { RepaintAfterScroll(bench, "Moon", false); }
void MoonInObjectColours(benchmark::State& bench) { RepaintAfterScroll(bench, "Moon", true); }
void AllPlanetsGraph(benchmark::State& bench) { RepaintAfterScroll(bench, "All Planets", false); }

BENCHMARK(MoonGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(MoonInObjectColours)->Unit(benchmark::kMillisecond);
BENCHMARK(AllPlanetsGraph)->Unit(benchmark::kMillisecond);

} // namespace
