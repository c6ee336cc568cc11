#pragma once
// The day line table of the graph's run, computed when the layout or the run changed and kept in the
// state for every later paint.
#include "data/preferences.h"
#include "graph/day/day_line_table.h"
#include "graph/layout/graph_state.h"

namespace graph {

// The lines of the daily run's table (the object timetables), with the object's crossings of the
// mask's levels when the type draws colour bands. The levels are those of state.Levels.
const DayLineTable& ObjectDayLines(GraphState& state, const data::Preferences& preferences);

// The rows of the single-night list, one per entry in list order (not in the rows' order, which a
// sort changes without a new run): each entry's events on the list date. An entry without positions
// has no passes.
const DayLineTable& ListDayLines(GraphState& state, const data::Preferences& preferences);

// The lines of the "All Planets" table: the Sun's and the Moon's events and each planet's.
const DayLineTable& PlanetDayLines(GraphState& state, const data::Preferences& preferences);

} // namespace graph
