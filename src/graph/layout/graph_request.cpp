/*
 * Handles a Draw Graph request in a fixed order: the site, the object, the start date, then the
 * finish date and span. After that the table is marked stale if the dates moved, the old layout is
 * cleared and DrawGraph is called. Each failing step shows its message and returns false before
 * the state's dates are written.
 */
#include "graph/layout/graph_request.h"

#include "data/run_limits.h"
#include "data/sites_file.h"
#include "graph/layout/graph_site.h"
#include "graph/run/draw_graph.h"
#include "ui/message_box.h"

#include <optional>

namespace graph {

namespace {

// The date of a box, or nothing after the message that names the box.
std::optional<double> ReadDate(const QString& text, const data::DateEntryRules& rules, const QString& boxName)
{
    const data::DateEntryResult date = data::ParseDateEntry(text, rules);
    // A date the reader accepts but that is zero or negative is refused as well, with the box name
    // in front of the reader's message.
    if (!date.accepted() || date.julian <= 0) {
        ui::ShowMessage(boxName + date.message);
        return std::nullopt;
    }
    return date.julian;
}

bool LoadSite(GraphState& state, const GraphRequest& request)
{
    const QString name = request.siteText.trimmed();
    // A blank site box keeps the site already loaded.
    if (name.isEmpty())
        return true;
    const std::optional<data::Site> site = data::FindSite(request.programFolder, name);
    if (!site) {
        ui::ShowMessage(QStringLiteral("Site not found"));
        state.Site.SiteName.clear();
        return false;
    }
    state.Site = SetupSite(*site);
    return true;
}

bool TakesFinishDate(GraphType type)
{
    return type != GraphType::List && type != GraphType::WorldMap;
}

} // namespace

bool RequestGraph(GraphState& state, const data::Preferences& preferences, const GraphRequest& request,
                  GraphHost& host)
{
    if (!LoadSite(state, request))
        return false;
    // The object is loaded only when the table is not current.
    if (!state.EphemerisCurrent && !host.LoadCurrentObject())
        return false;

    const std::optional<double> start = ReadDate(request.startText, request.dateRules, QStringLiteral(" Start date "));
    if (!start)
        return false;
    double finish = state.FinishDate;
    // The type is taken from the preferences' CurrentType, not from state.Type. For List and World
    // map the finish stays at state.FinishDate.
    if (TakesFinishDate(GraphTypeFromName(preferences.CurrentType))) {
        const std::optional<double> finishRead =
            ReadDate(request.finishText, request.dateRules, QStringLiteral(" Finish date "));
        if (!finishRead)
            return false;
        if (const QString refusal = data::DateSpanRefusal(*start, *finishRead); !refusal.isEmpty()) {
            ui::ShowMessage(refusal);
            return false;
        }
        finish = *finishRead;
    }
    // Dates read from the boxes that differ from those of the table make it stale, however they got there.
    if (*start != state.StartDate || finish != state.FinishDate)
        state.EphemerisCurrent = false;
    state.StartDate = *start;
    state.FinishDate = finish;

    // The frame and graph are cleared only when a layout was current. Either way the layout is
    // marked not current before DrawGraph.
    if (state.LayoutCurrent) {
        host.ClearFrame();
        host.ClearGraph();
    }
    state.LayoutCurrent = false;
    DrawGraph(state, preferences, host);
    return true;
}

} // namespace graph
