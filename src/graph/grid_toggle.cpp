/*
 * Flips the grid flag, clears the graph picture and repaints it with PaintGraph.
 */
#include "graph/grid_toggle.h"

#include "graph/paint_graph.h"
#include "ui/surface.h"

namespace graph {

void ToggleGrid(GraphState& state, const data::Preferences& preferences, GraphHost& host)
{
    state.GridShown = !state.GridShown;
    host.Pictures().graph.Cls();
    PaintGraph(state, preferences, host);
}

} // namespace graph
