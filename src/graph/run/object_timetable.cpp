#include "graph/run/object_timetable.h"

#include "graph/day/draw_day.h"
#include "graph/day/object_events.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/rounding.h"

namespace graph {

namespace {

// Record i of the table; an empty record (Julian date 0, never in a section) beyond its ends.
astro::DailyEphemeris Record(const astro::DailyRunResult& run, int index)
{
    if (index < 0 || index >= static_cast<int>(run.table.size()))
        return {};
    return run.table[static_cast<std::size_t>(index)];
}

} // namespace

void DrawObjectTimetable(PaintContext& paint, double sectionStart, double sectionEnd)
{
    paint.state.Levels = AltMaskInit(paint.state.Mask, paint.preferences);
    const GraphState& state = paint.state;
    const data::Preferences& preferences = paint.preferences;
    const astro::Zone zone = SetStandardTime(state.Site);
    const bool dayMode = IsDayMode(preferences);
    // The haze level's crossings serve only the line display.
    const bool hazeShown = state.MaskShown && !UsesColourBands(state.Type, preferences);
    const std::optional<double> hazeDegrees = hazeShown ? std::optional<double>(preferences.CurrentHaze) : std::nullopt;
    const ObjectEventSettings objectSettings{state.Type, state.Geometry.Line(), dayMode, hazeDegrees, state.Meteor};
    DayLinePainter painter = MakeDayLinePainter(paint);

    const astro::DailyRunResult& run = state.Run;
    int i = RoundInt(sectionStart - state.GraphStart + astro::RunMarginBefore);
    astro::DayWindow window{Record(run, i - 1), Record(run, i), Record(run, i + 1)};
    while (i < run.dailyCount) {
        const double day = window[1].julianDay;
        if (day >= sectionStart && day <= sectionEnd) {
            const astro::EventContext context = DayEventContext(state.Site, zone, day);
            const astro::DayWindow shown = WithObjectPositions(window, state.Type);
            DayLineEvents events = DayLineEventsOf(shown, context, dayMode, state.Twilight, hazeDegrees);
            FindObjectEvents(events, objectSettings, shown, context);
            // Near the Earth an object may rise twice: the line is drawn once for each time it is up.
            const std::vector<DayLineEvents> passes = ObjectPasses(state.Geometry.Line(), events);
            const int lineNumber = LineNumberOf(state.Geometry, day);
            for (std::size_t k = 0; k < passes.size(); ++k)
                DrawDay(painter, lineNumber, k == 0, passes[k].activity, passes[k], shown, context);
        }
        if (day >= sectionEnd)
            break;
        window = {window[1], window[2], Record(run, i + 2)};
        ++i;
    }
}

} // namespace graph
