/*
 * Prints the single-night list as CSV. Settings come from NOCTIG.DAT, with --day-mode and --order
 * laid over them. The list table is loaded, run for the graph's start date and sorted. The day
 * lines the graph would draw then give each entry's rise, transit and set, in the sorted order.
 */
#include "batch/drawing/list_command.h"

#include "batch/csv_time.h"
#include "batch/drawing/list_options.h"
#include "batch/drawing/rendered_graph.h"
#include "calendar/list/list_run.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/list/list_order.h"
#include "graph/run/day_line_tables.h"

namespace batch {

void ListCommand(const Arguments& args, const CommandContext& context)
{
    const QString folder = QString::fromStdString(ProgramFolderOf(args, context));
    data::Preferences preferences = ReadSettings(folder.toStdString());
    // Only --day-mode decides the mode here, whatever DAYMODE NOCTIG.DAT holds.
    preferences.DAYMODE = args.Has("day-mode") ? -1 : 0;
    graph::GraphState state;
    state.Type = graph::GraphType::List;
    LoadListOption(args, folder, preferences, state.List, context.err);
    preferences.LISTORDER = ListOrderOption(args, preferences.LISTORDER);
    state.Site = graph::SetupSite(SiteRecord(args, context.executableFolder));
    // In night mode the list date is the morning's: the night begins on the date given.
    state.GraphStart = astro::DateToJulian(args.Date("date")) + (graph::IsDayMode(preferences) ? 0 : 1);
    state.Twilight = astro::SetTwilightAltitudes(preferences.TWILIGHT.toStdString());
    graph::SetupHours(state.Geometry, preferences);
    // The list is run and sorted only after GraphStart, the site, the hours and the twilight
    // altitudes are set.
    calendar::RunListTable(state.List, state.GraphStart);
    graph::SortGraphList(state, preferences);

    // The site's standard-time offset; EventCell subtracts it to turn the day lines' zone hours
    // into UT.
    const double zoneHours = graph::SetStandardTime(state.Site).zoneHours;
    const graph::DayLineTable& rows = graph::ListDayLines(state, preferences);
    std::ostream& out = context.out;
    out << "name,kind,rise,transit,set\n";
    // Rows holds entry numbers in sorted order; the list entries and the day lines are indexed by
    // the same number.
    for (const int entry : state.List.Rows) {
        const data::ObjectListEntry& listed = state.List.List.entries[static_cast<std::size_t>(entry)];
        out << listed.Name.trimmed().toStdString() << ',' << listed.Kind.toStdString();
        const graph::DayLineEntry& row = rows.lines[static_cast<std::size_t>(entry)];
        // An entry without passes gets three empty cells.
        if (row.passes.empty()) {
            out << ",,,\n";
            continue;
        }
        const double day = row.julianDay;
        // Rise and transit come from the first pass and the set from the last, so several passes
        // in one night show the first rising and the last setting.
        out << ',' << EventCell(row.passes.front().ObjectRise, day, zoneHours) << ','
            << EventCell(row.passes.front().ObjectTransit, day, zoneHours) << ','
            << EventCell(row.passes.back().ObjectSet, day, zoneHours) << '\n';
    }
}

} // namespace batch
