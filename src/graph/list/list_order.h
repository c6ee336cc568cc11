#pragma once
// The order of the single-night list's rows on the graph: SortObjectList at the graph's site.
#include "data/preferences.h"
#include "graph/layout/graph_state.h"

namespace graph {

// Sorts the rows of state.List by LISTORDER at the loaded site, in the zone of its event times.
void SortGraphList(GraphState& state, const data::Preferences& preferences);

// A change of site moves only the rise and set keys: the rows are sorted again for "Rise" and
// "Set" when the list has entries; every other order keeps its rows.
void SortListForNewSite(GraphState& state, const data::Preferences& preferences);

} // namespace graph
