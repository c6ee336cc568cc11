#pragma once
// The drawings that the later layers of the graph add to the day lines drawn here: bands in object
// colours, the axis text, the legend, the marks over the day lines and the status line. Each has an
// empty default, so the timetable is complete without them; the main window installs the layers it
// has (GraphHost::Layers).
#include "astro/day_events.h"
#include "astro/rise_transit_set.h"
#include "data/preferences.h"
#include "graph/day/day_line_events.h"
#include "graph/day/day_line_style.h"
#include "graph/day/draw_times.h"
#include "graph/layout/graph_state.h"
#include "graph/run/graph_pictures.h"

namespace graph {

struct PaintContext {
    GraphState& state;
    const data::Preferences& preferences;
    GraphPictures pictures;
};

// One day line as DrawDay has prepared it.
struct DayLine {
    int number = 0;        // the line's place in the section, 0 for the first line shown
    bool firstPass = true; // false for the second and third pieces of a close approach
    double activity = 1;   // the meteor stream's activity; 1 otherwise
    DrawPixels pixels;
    DaySpan sunlit;        // the dark span is sunlit.Reversed()
    const DayLineEvents& events;
    const astro::DayWindow& window; // the object's slots hold the Sun's or the Moon's for those graphs
    const astro::EventContext& context;
};

class GraphLayers {
public:
    virtual ~GraphLayers() = default;
    // The bands that replace the line display: the object, Moon and planet bands when USEOBJECTCOLOUR
    // is on, the Sun's altitude levels for "Sun" with USESKYCOLOUR on.
    virtual void DrawColourBands(const PaintContext&, const DayLine&) {}
    // The axis text on picFrame (TimetableText).
    virtual void DrawFrameText(const PaintContext&) {}
    // The legend strip (ShowLegend).
    virtual void ShowLegend(const PaintContext&) {}
    // After the day lines: weekend marks, ticks along the edges, grid lines, phase marks, click mark.
    virtual void DrawOverDayLines(const PaintContext&) {}
    // The status line's text (GeneralStatus).
    virtual void ShowStatus(const PaintContext&) {}
};

} // namespace graph
