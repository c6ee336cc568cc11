#pragma once
// The ephemeris run of a graph type.
#include "data/preferences.h"
#include "graph/layout/graph_state.h"
#include "graph/run/graph_host.h"

namespace graph {

// Sets the twilight altitudes and fills the state's table for [GraphStart, GraphFinish] inside the
// host's progress window. False, with the table unchanged, for a type whose run is not here, or
// when an orbit could not be solved on some day: after the orbit's own message
// (ConvergenceFailureMessage) and " Convergence failure  - nothing to draw ".
bool RunEphemeris(GraphState& state, const data::Preferences& preferences, GraphHost& host);

} // namespace graph
