#pragma once
// The hour and day grid lines and their "&Grid" toggle.
#include "data/preferences.h"
#include "graph/layout/graph_state.h"
#include "graph/run/graph_host.h"
#include "graph/run/paint_context.h"

namespace graph {

// DrawGrids: hour and day grid lines while the "&Grid" toggle is on.
void DrawGrids(const PaintContext& paint);

// Flips GridShown and paints picGraph again from a cleared picture. Drawing inverting grid lines a
// second time would not do: the grid takes the edge ticks' place, so they would stay away, and a
// repaint in between would leave the second drawing inverting lines that are no longer there.
void ToggleGrid(GraphState& state, const data::Preferences& preferences, GraphHost& host);

} // namespace graph
