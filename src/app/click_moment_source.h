#pragma once
// What a click or "Now" takes its moment from: the graph's tables, site and chosen objects.
#include "data/preferences.h"
#include "graph/layout/graph_state.h"
#include "sky/moment/moment_source.h"

#include <optional>

namespace app {

// The moment's source for the graph on show; nothing for the types whose moment is not taken
// from a day-line table ("Lunar Calendar", "World map"). "List" reads the list's ListEphemeris.
//   narrow: the main window is narrow (the weekday abbreviated).
std::optional<sky::MomentSource> ClickMomentSource(const graph::GraphState& state,
                                                   const data::Preferences& preferences, bool narrow);

} // namespace app
