/*
 * Maps each selection change to the cached graph state it makes stale, and clears only those flags
 * on the graph state.
 */
#include "app/selection_change.h"

namespace app {

Invalidation InvalidatedBy(SelectionChange change)
{
    switch (change) {
    case SelectionChange::GraphType:
    case SelectionChange::Object:
    case SelectionChange::StartDate:
    case SelectionChange::FinishDate:
    case SelectionChange::Summer:
        return {.ephemeris = true, .layout = false};
    case SelectionChange::NewObject:
        return {.ephemeris = true, .layout = true};
    case SelectionChange::Site:
    case SelectionChange::Mask:
    case SelectionChange::DisplaySettings:
        return {.ephemeris = false, .layout = true};
    }
    // Reached only for a value outside the enumerators; such a value invalidates nothing.
    return {};
}

void Invalidate(graph::GraphState& state, SelectionChange change)
{
    const Invalidation stale = InvalidatedBy(change);
    // Flags already false stay false; a change never sets a flag back to true.
    if (stale.ephemeris)
        state.EphemerisCurrent = false;
    if (stale.layout)
        state.LayoutCurrent = false;
}

} // namespace app
