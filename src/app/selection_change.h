#pragma once
// What a change of the selection makes stale. The table of a run depends on the type, the object,
// the dates and summer time; the site, the mask and the display settings only change how the table
// is laid out and drawn (the site's latitude and longitude enter when each day is drawn).
#include "graph/layout/graph_state.h"

namespace app {

enum class SelectionChange {
    GraphType,         // the type box
    Object,            // the object box
    StartDate,
    FinishDate,
    Summer,            // the "Summer" box
    NewObject,         // SetupNewObject: start-up, an editor's or the preferences' new object, an import
    Site,
    Mask,
    DisplaySettings,   // preferences that change only how the graph is drawn
};

struct Invalidation {
    bool ephemeris = false; // clears EphemerisCurrent: the next draw computes the table again
    bool layout = false;    // clears LayoutCurrent: the next draw lays the graph out again
};

Invalidation InvalidatedBy(SelectionChange change);

// Clears the flags that the change makes stale and no other.
void Invalidate(graph::GraphState& state, SelectionChange change);

} // namespace app
