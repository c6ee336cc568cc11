#pragma once
// The paint handlers of the graph's two pictures. Both draw only from the computed table and do
// nothing while the main window starts, while a dialog is open or while the other is painting.
#include "data/preferences.h"
#include "graph/layout/graph_state.h"
#include "graph/run/graph_host.h"
#include "graph/run/paint_context.h"

namespace graph {

// PaintGraph: the day lines of the section in view with the marks, ticks and grids over them. Nothing while the
// table is not current, and nothing but the legend and status for a layout with no room for a line.
void PaintGraph(GraphState& state, const data::Preferences& preferences, GraphHost& host);

// The day lines of the section in view and the marks, ticks, grids and band legend over them, in
// the scale the picture (or the page, with Printing set) already has.
void DrawTimetable(PaintContext& paint);

// PaintFrame: the axis text; and the graph too when a new layout asked for it.
void PaintFrame(GraphState& state, const data::Preferences& preferences, GraphHost& host);

} // namespace graph
