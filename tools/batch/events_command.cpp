#include "batch/events_command.h"

#include "astro/constants.h"
#include "astro/daily_run.h"
#include "astro/day_events.h"
#include "astro/sidereal_time.h"
#include "astro/standard_time.h"
#include "batch/csv_time.h"
#include "batch/site_options.h"

namespace batch {

namespace {

enum class EventObject { Sun, Moon };

EventObject ReadEventObject(const Arguments& args)
{
    const std::string name = args.Text("object");
    if (name == "Sun")
        return EventObject::Sun;
    if (name == "Moon")
        return EventObject::Moon;
    throw UsageError("--object must be Sun or Moon: " + name);
}

void WriteRow(std::ostream& out, EventObject object, const astro::DayEvents& events, double dayJulian,
              double zoneHours, double labelJulian)
{
    auto cell = [&](float hours) { return EventCell(hours, dayJulian, zoneHours); };
    out << DateText(labelJulian);
    if (object == EventObject::Sun) {
        out << ',' << cell(events.sunRise) << ',' << cell(events.sunTransit) << ',' << cell(events.sunSet) << ','
            << cell(events.nightCrossings.set) << ',' << cell(events.nightCrossings.rise) << ','
            << cell(events.duskCrossings.set) << ',' << cell(events.duskCrossings.rise);
    } else {
        out << ',' << cell(events.moonRise) << ',' << cell(events.moonTransit) << ',' << cell(events.moonSet);
    }
    out << "\n";
}

} // namespace

void EventsCommand(const std::vector<std::string>& argv, const std::string& executableFolder, std::ostream& out)
{
    std::set<std::string> valueOptions = SiteOptionNames;
    valueOptions.insert({"object", "from", "days", "twilight"});
    const Arguments args(argv, valueOptions, {"day-mode"});
    const EventObject object = ReadEventObject(args);
    const double firstLabel = astro::DateToJulian(args.Date("from"));
    const int days = args.WholeNumber("days", 1, 5000);
    const bool dayMode = args.Has("day-mode");
    const std::string twilightName = args.OptionalText("twilight").value_or("Astronomical");
    if (twilightName != "Astronomical" && twilightName != "Intermediate" && twilightName != "Nautical")
        throw UsageError("--twilight must be Astronomical, Intermediate or Nautical: " + twilightName);
    const BatchSite site = ReadSite(args, executableFolder);

    const astro::Zone zone = astro::StandardTimeZone(site.westLongitudeDeg, site.hoursFromUt);
    astro::EventContext context;
    context.site = astro::MakeSiteQuantities(site.latitudeDeg, site.westLongitudeDeg, site.hoursFromUt);
    context.zoneHours = zone.zoneHours;
    const astro::TwilightAltitudes twilight = astro::SetTwilightAltitudes(twilightName);

    // A night line runs from noon to noon and belongs to the record of the day it ends on; it is
    // labelled by the evening's date, as the graph labels it.
    const double firstHour = dayMode ? 0.0 : -12.0;
    const double firstRecordDay = firstLabel + (dayMode ? 0 : 1);
    astro::NoRunObject none;
    const astro::DailyRunResult run = astro::DailyRun(firstRecordDay, firstRecordDay + days - 1, none);

    out << (object == EventObject::Sun ? "date,rise,transit,set,night_start,night_end,dusk_start,dusk_end\n"
                                       : "date,rise,transit,set\n");
    for (int line = 0; line < days; ++line) {
        const std::size_t i = static_cast<std::size_t>(line + astro::RunMarginBefore);
        const astro::DayWindow window{run.table[i - 1], run.table[i], run.table[i + 1]};
        const double day = window[1].julianDay;
        context.daySiderealTime = astro::SiderealTimeAtZeroHours(day);
        const astro::DayEvents events = astro::SunAndMoonEvents(window, context, dayMode, twilight);
        const double label = day + (site.hoursFromUt + firstHour - zone.zoneHours) / 24.0;
        WriteRow(out, object, events, day, zone.zoneHours, label);
    }
}

} // namespace batch
