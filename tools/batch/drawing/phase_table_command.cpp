/*
 * Adds --table to the phases command. Without it, the plain PhasesCommand runs. With it, the
 * site's zone, the --time choice and the --from and --to dates give the rows of the lunar phase
 * dates table, one CSV line per row.
 */
#include "batch/drawing/phase_table_command.h"

#include "astro/calendar.h"
#include "batch/arguments.h"
#include "batch/positions_command.h"
#include "batch/site_options.h"
#include "calendar/lunar/phase_dates.h"

namespace batch {

namespace {

calendar::PhaseTimes ReadPhaseTimes(const Arguments& args)
{
    // Only the exact words UT, Local and Summer are accepted; when --time is absent, Local is
    // used.
    const std::string time = args.OptionalText("time").value_or("Local");
    if (time == "UT")
        return calendar::PhaseTimes::UT;
    if (time == "Local")
        return calendar::PhaseTimes::Local;
    if (time == "Summer")
        return calendar::PhaseTimes::Summer;
    throw UsageError("--time must be UT, Local or Summer: " + time);
}

} // namespace

void PhasesOrTableCommand(const Arguments& args, const CommandContext& context)
{
    if (!args.Has("table")) {
        PhasesCommand(args, context);
        return;
    }
    std::ostream& out = context.out;
    const BatchSite site = ReadSite(args, context.executableFolder);
    const calendar::PhaseTimes times = ReadPhaseTimes(args);
    const double start = astro::DateToJulian(args.Date("from"));
    const double finish = astro::DateToJulian(args.Date("to"));
    // An equal or earlier --to is rejected, so the range covers at least one day.
    if (finish <= start)
        throw UsageError("--to must be after --from");

    // The --time choice and the site's hours from UT become the single offset that PhasesDatesRows
    // takes for every row.
    const double offset = calendar::PhaseOffset(times, site.hoursFromUt);
    out << "year,new_moon,first_quarter,full_moon,last_quarter\n";
    for (const calendar::PhaseDatesRow& row : calendar::PhaseDatesRows(start, finish, offset)) {
        // Each line starts with the row's firstYear text, followed by one cell for each entry of
        // its phases.
        out << row.firstYear.toStdString();
        for (const calendar::PhaseCell& cell : row.phases)
            out << ',' << cell.Text().toStdString();
        out << '\n';
    }
}

} // namespace batch
