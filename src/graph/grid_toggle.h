#pragma once
// The "&Grid" toggle of the day-line graphs.
#include "data/preferences.h"
#include "graph/graph_host.h"
#include "graph/graph_state.h"

namespace graph {

// Flips GridShown and paints picGraph again from a cleared picture. Drawing inverting grid lines a
// second time would not do: the grid takes the edge ticks' place, so they would stay away, and a
// repaint in between would leave the second drawing inverting lines that are no longer there.
void ToggleGrid(GraphState& state, const data::Preferences& preferences, GraphHost& host);

} // namespace graph
