/*
 * Sorts the single-night list's rows for the graph's loaded site. The site's quantities, standard
 * zone and day mode are computed afresh from state on each call. SortListForNewSite is the guarded
 * entry used after a site change, and it falls through to SortGraphList.
 */
#include "graph/list/list_order.h"

#include "calendar/list/sort_object_list.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"

namespace graph {

void SortGraphList(GraphState& state, const data::Preferences& preferences)
{
    const GraphSite& site = state.Site;
    calendar::SortObjectList(state.List, preferences.LISTORDER,
                             astro::MakeSiteQuantities(site.latitudeDeg, site.westLongitudeDeg, site.hoursFromUt),
                             SetStandardTime(site), IsDayMode(preferences));
}

void SortListForNewSite(GraphState& state, const data::Preferences& preferences)
{
    const QString order = preferences.LISTORDER.trimmed();
    // A sort is skipped unless the graph is a List with rows and a computed ephemeris, because
    // only the rise and set keys depend on the site.
    if (state.Type == GraphType::List && state.List.Count() > 0 && !state.List.Ephemeris.empty() &&
        (order == QLatin1String("Rise") || order == QLatin1String("Set")))
        SortGraphList(state, preferences);
}

} // namespace graph
