#pragma once
// DrawGraph: lays the graph out when the layout is stale and computes the run when the table is.
// The paint handlers then draw from the table.
#include "data/preferences.h"
#include "data/run_limits.h"
#include "graph/layout/graph_state.h"
#include "graph/run/graph_host.h"

namespace graph {

// The last day computed for a request: the finish, or MinimumDays after the start when the span is
// shorter, so that every graph spans at least 30 days.
double GraphFinishFor(double graphStart, double finishDate);

// DrawGraph: nothing while the main window starts or a dialog is open. A new start or finish makes
// the table stale. A stale table or layout lays the graph out again (picGraph cleared); a stale table is then
// computed (no message when nothing is chosen for the type), picGraph cleared and a repaint asked.
void DrawGraph(GraphState& state, const data::Preferences& preferences, GraphHost& host);

} // namespace graph
