#pragma once
// What every drawing of one paint of the graph reads: the state, the preferences and the pictures,
// and for the drawings along a day line, that line as DrawDay has prepared it.
#include "astro/day_events.h"
#include "astro/rise_transit_set.h"
#include "data/preferences.h"
#include "graph/day/day_line_events.h"
#include "graph/day/day_line_style.h"
#include "graph/day/draw_times.h"
#include "graph/day/level_crossings.h"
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
    const LevelCrossingTable& levels; // the object's crossings of the mask's levels, for its bands
};

} // namespace graph
