#include "batch/events_command.h"

#include "astro/constants.h"
#include "astro/daily_run.h"
#include "astro/day_events.h"
#include "astro/sidereal_time.h"
#include "astro/standard_time.h"
#include "batch/csv_time.h"
#include "batch/object_option.h"
#include "batch/site_options.h"

namespace batch {

namespace {

void WriteRow(std::ostream& out, ObjectKind object, const astro::DayEvents& events, double dayJulian,
              double zoneHours, double labelJulian)
{
    auto cell = [&](float hours) { return EventCell(hours, dayJulian, zoneHours); };
    out << DateText(labelJulian);
    if (object == ObjectKind::Sun) {
        out << ',' << cell(events.sunRise) << ',' << cell(events.sunTransit) << ',' << cell(events.sunSet) << ','
            << cell(events.nightCrossings.set) << ',' << cell(events.nightCrossings.rise) << ','
            << cell(events.duskCrossings.set) << ',' << cell(events.duskCrossings.rise);
    } else {
        out << ',' << cell(events.moonRise) << ',' << cell(events.moonTransit) << ',' << cell(events.moonSet);
    }
    out << "\n";
}

// Any other object rises and sets at the altitude of a star, as the graph's ObjectRiseSet finds
// it. A meteor radiant out of season on any of the three days has no events: empty cells.
void WriteObjectRow(std::ostream& out, const astro::DayWindow& window, const astro::EventContext& context,
                    bool dayMode, double zoneHours, double labelJulian)
{
    out << DateText(labelJulian);
    astro::ThreeDayPositions positions;
    for (int slot = 0; slot < 3; ++slot) {
        if (window[slot].objectRa == astro::NoValue) {
            out << ",,,\n";
            return;
        }
        positions[slot] = {window[slot].objectRa, window[slot].objectDec};
    }
    const astro::RiseTransitSetTimes times =
        astro::RiseTransitSet(context, dayMode, astro::StarRiseAltitude, positions);
    const double day = window[1].julianDay;
    out << ',' << EventCell(times.rise, day, zoneHours) << ',' << EventCell(times.transit, day, zoneHours) << ','
        << EventCell(times.set, day, zoneHours) << "\n";
}

} // namespace

void EventsCommand(const Arguments& args, const CommandContext& command)
{
    std::ostream& out = command.out;
    const BatchObject object = ParseObjectOption(args.Text("object"), ProgramFolderOf(args, command));
    const double firstLabel = astro::DateToJulian(args.Date("from"));
    const int days = args.WholeNumber("days", 1, 5000);
    const bool dayMode = args.Has("day-mode");
    const std::string twilightName = args.OptionalText("twilight").value_or("Astronomical");
    if (twilightName != "Astronomical" && twilightName != "Intermediate" && twilightName != "Nautical")
        throw UsageError("--twilight must be Astronomical, Intermediate or Nautical: " + twilightName);
    const BatchSite site = ReadSite(args, command.executableFolder);

    const astro::Zone zone = astro::StandardTimeZone(site.westLongitudeDeg, site.hoursFromUt);
    astro::EventContext context;
    context.site = astro::MakeSiteQuantities(site.latitudeDeg, site.westLongitudeDeg, site.hoursFromUt);
    context.zoneHours = zone.zoneHours;
    const astro::TwilightAltitudes twilight = astro::SetTwilightAltitudes(twilightName);

    // A night line runs from noon to noon and belongs to the record of the day it ends on; it is
    // labelled by the evening's date, as the graph labels it.
    const double firstHour = dayMode ? 0.0 : -12.0;
    const double firstRecordDay = firstLabel + (dayMode ? 0 : 1);
    const std::unique_ptr<astro::RunObject> runObject = MakeRunObject(object, firstLabel, firstLabel + days - 1);
    // Only the Moon's rows read the Moon's columns.
    const astro::RunMoon moon = object.kind == ObjectKind::Moon ? astro::RunMoon::Computed : astro::RunMoon::LeftZero;
    const astro::DailyRunResult run =
        astro::DailyRun(firstRecordDay, firstRecordDay + days - 1, *runObject, {}, moon);
    if (run.convergenceFailure)
        throw UsageError(ConvergenceFailureText(run.lastGoodDay + 1));

    out << (object.kind == ObjectKind::Sun ? "date,rise,transit,set,night_start,night_end,dusk_start,dusk_end\n"
                                           : "date,rise,transit,set\n");
    for (int line = 0; line < days; ++line) {
        const std::size_t i = static_cast<std::size_t>(line + astro::RunMarginBefore);
        const astro::DayWindow window{run.table[i - 1], run.table[i], run.table[i + 1]};
        const double day = window[1].julianDay;
        context.daySiderealTime = astro::SiderealTimeAtZeroHours(day);
        const double label = day + (site.hoursFromUt + firstHour - zone.zoneHours) / 24.0;
        if (object.kind == ObjectKind::Sun || object.kind == ObjectKind::Moon)
            WriteRow(out, object.kind,
                     astro::SunAndMoonEvents(window, context, dayMode, twilight,
                                             object.kind == ObjectKind::Sun ? astro::EventBodies::Sun
                                                                            : astro::EventBodies::Moon),
                     day, zone.zoneHours, label);
        else
            WriteObjectRow(out, window, context, dayMode, zone.zoneHours, label);
    }
}

} // namespace batch
