#include "batch/events_command.h"

#include <initializer_list>
#include <string>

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

// A line's cells are appended to one text, written once per line.
void AppendCells(std::string& line, std::initializer_list<float> hours, double dayJulian, double zoneHours)
{
    for (const float time : hours) {
        line += ',';
        AppendEventCell(line, time, dayJulian, zoneHours);
    }
}

void AppendRow(std::string& line, ObjectKind object, const astro::DayEvents& events, double dayJulian,
               double zoneHours)
{
    if (object == ObjectKind::Sun)
        AppendCells(line,
                    {events.sunRise, events.sunTransit, events.sunSet, events.nightCrossings.set,
                     events.nightCrossings.rise, events.duskCrossings.set, events.duskCrossings.rise},
                    dayJulian, zoneHours);
    else
        AppendCells(line, {events.moonRise, events.moonTransit, events.moonSet}, dayJulian, zoneHours);
}

// Any other object rises and sets at the altitude of a star, as the graph's ObjectRiseSet finds
// it. A meteor radiant out of season on any of the three days has no events: empty cells.
void AppendObjectRow(std::string& line, const astro::DayWindow& window, const astro::EventContext& context,
                     bool dayMode, double zoneHours)
{
    astro::ThreeDayPositions positions;
    for (int slot = 0; slot < 3; ++slot) {
        if (window[slot].objectRa == astro::NoValue) {
            line += ",,,";
            return;
        }
        positions[slot] = {window[slot].objectRa, window[slot].objectDec};
    }
    const astro::RiseTransitSetTimes times =
        astro::RiseTransitSet(context, dayMode, astro::StarRiseAltitude, positions);
    AppendCells(line, {times.rise, times.transit, times.set}, window[1].julianDay, zoneHours);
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
    // The Sun's rows read only the Sun's columns, the Moon's only the Moon's, any other object's
    // only its own.
    const astro::RunBodies bodies{.sun = object.kind == ObjectKind::Sun, .moon = object.kind == ObjectKind::Moon};
    const astro::DailyRunResult run =
        astro::DailyRun(firstRecordDay, firstRecordDay + days - 1, *runObject, {}, bodies);
    if (run.convergenceFailure)
        throw UsageError(ConvergenceFailureText(run.lastGoodDay + 1));

    out << (object.kind == ObjectKind::Sun ? "date,rise,transit,set,night_start,night_end,dusk_start,dusk_end\n"
                                           : "date,rise,transit,set\n");
    std::string line;
    for (int lineIndex = 0; lineIndex < days; ++lineIndex) {
        const std::size_t i = static_cast<std::size_t>(lineIndex + astro::RunMarginBefore);
        const astro::DayWindow window{run.table[i - 1], run.table[i], run.table[i + 1]};
        const double day = window[1].julianDay;
        context.daySiderealTime = astro::SiderealTimeAtZeroHours(day);
        const double label = day + (site.hoursFromUt + firstHour - zone.zoneHours) / 24.0;
        line.clear();
        AppendDate(line, label);
        if (object.kind == ObjectKind::Sun || object.kind == ObjectKind::Moon)
            AppendRow(line, object.kind,
                      astro::SunAndMoonEvents(window, context, dayMode, twilight,
                                              object.kind == ObjectKind::Sun ? astro::EventBodies::Sun
                                                                             : astro::EventBodies::Moon),
                      day, zone.zoneHours);
        else
            AppendObjectRow(line, window, context, dayMode, zone.zoneHours);
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
}

} // namespace batch
