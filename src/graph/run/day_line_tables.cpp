/*
 * Builds the day line table for the graph's run and keeps it in the state. Each entry is one day,
 * or one list entry, holding the events found on that line, the pieces of line for each time the
 * object is up, and the mask level crossings when colour bands are drawn. Each builder first forms
 * a key from the run table's address and size, the site, twilight, day mode and hour span. A key
 * equal to the stored one returns the stored table; otherwise the table is rebuilt and replaces
 * it. Three-record windows (the day before, the day, the day after) feed the rise and set
 * searches.
 */
#include "graph/run/day_line_tables.h"

#include "astro/all_planets_run.h"
#include "graph/day/draw_day.h"
#include "graph/day/object_events.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"

#include <algorithm>

namespace graph {

namespace {

// Record i of a run's table; an empty record (Julian date 0) beyond its ends.
template <typename Record>
Record RecordAt(const std::vector<Record>& table, int index)
{
    // The first and last days get a default record in their missing slot instead of a read beyond
    // the table.
    if (index < 0 || index >= static_cast<int>(table.size()))
        return {};
    return table[static_cast<std::size_t>(index)];
}

template <typename Record>
DayLineTableKey KeyOf(const GraphState& state, const std::vector<Record>& table, bool dayMode)
{
    DayLineTableKey key;
    // The table's data pointer and size stand for the run, so the cache follows a run whose buffer
    // or length changed without comparing its records.
    key.run = table.data();
    key.records = table.size();
    key.type = state.Type;
    key.latitudeDeg = state.Site.latitudeDeg;
    key.westLongitudeDeg = state.Site.westLongitudeDeg;
    key.hoursFromUt = state.Site.hoursFromUt;
    key.nightAltitude = state.Twilight.night;
    key.duskAltitude = state.Twilight.dusk;
    key.dayMode = dayMode;
    // The hour span decides where passes are cut, so a change of hours rebuilds the table.
    key.firstHour = state.Geometry.Line().FirstHour;
    key.lastHour = state.Geometry.Line().LastHour;
    return key;
}

std::array<float, data::MaskLevelCount> AltitudesOf(const MaskLevels& mask)
{
    // The array is zero-filled, so any slot past the mask's levels keeps altitude 0 in the key.
    std::array<float, data::MaskLevelCount> altitudes{};
    std::transform(mask.levels.begin(), mask.levels.end(), altitudes.begin(),
                   [](const MaskLevel& level) { return level.altitude; });
    return altitudes;
}

// The key of a table of an object's lines (a timetable's or a list's rows): with the mask's levels
// when the type draws colour bands; the haze level's crossings serve only the line display.
DayLineTableKey ObjectKeyOf(const GraphState& state, const std::vector<astro::DailyEphemeris>& table,
                            const data::Preferences& preferences)
{
    const bool colourBands = UsesColourBands(state.Type, preferences);
    DayLineTableKey key = KeyOf(state, table, IsDayMode(preferences));
    if (state.MaskShown && !colourBands)
        key.hazeDegrees = preferences.CurrentHaze;
    // Only the altitudes enter the key. A change to a level's altitude rebuilds the table; a
    // change to any other field of a level does not.
    if (colourBands)
        key.levelAltitudes = AltitudesOf(state.Levels);
    return key;
}

using PlanetWindow = std::array<astro::PlanetEphemeris, 3>;

// The Sun's and the Moon's columns, which the day line's own events and bands read.
astro::DayWindow SunAndMoonOf(const PlanetWindow& window)
{
    // Only the Sun's and the Moon's fields are copied; every other field of each slot keeps its
    // default.
    astro::DayWindow days;
    for (std::size_t slot = 0; slot < window.size(); ++slot) {
        const astro::PlanetEphemeris& planets = window[slot];
        astro::DailyEphemeris& day = days[slot];
        day.julianDay = planets.julianDay;
        day.sunRa = planets.sunRa;
        day.sunDec = planets.sunDec;
        day.sunLongitude = planets.sunLongitude;
        day.moonRa = planets.moonRa;
        day.moonDec = planets.moonDec;
        day.moonDistance = planets.moonDistance;
        day.sunDistance = planets.sunDistance;
    }
    return days;
}

astro::ThreeDayPositions PlanetPositions(const PlanetWindow& window, int planet)
{
    astro::ThreeDayPositions positions{};
    for (std::size_t slot = 0; slot < window.size(); ++slot)
        positions[slot] = {window[slot].planets[planet].rightAscension, window[slot].planets[planet].declination};
    return positions;
}

DayLineEvents PlanetDayEvents(const PlanetWindow& window, const astro::EventContext& context, bool dayMode,
                              const astro::TwilightAltitudes& twilight)
{
    DayLineEvents events;
    events.sunMoon = astro::SunAndMoonEvents(SunAndMoonOf(window), context, dayMode, twilight);
    for (const astro::Planet planet : astro::AllPlanets) {
        const int p = static_cast<int>(planet);
        // Each planet uses StarRiseAltitude with no correction of its own, while the Sun and the
        // Moon get theirs through SunAndMoonEvents.
        events.planets[p] = astro::RiseTransitSet(context, dayMode, astro::StarRiseAltitude, PlanetPositions(window, p));
    }
    return events;
}

} // namespace

const DayLineTable& ObjectDayLines(GraphState& state, const data::Preferences& preferences)
{
    const astro::DailyRunResult& run = state.Run;
    const bool dayMode = IsDayMode(preferences);
    const bool colourBands = UsesColourBands(state.Type, preferences);
    const DayLineTableKey key = ObjectKeyOf(state, run.table, preferences);
    if (state.DayLines.key == key)
        return state.DayLines;

    DayLineTable table{key, {}};
    const astro::Zone zone = SetStandardTime(state.Site);
    const DayLineSpan line = state.Geometry.Line();
    const ObjectEventSettings settings{state.Type, line, dayMode, key.hazeDegrees, state.Meteor};
    // The loop is bounded by dailyCount, not by the table's size. RecordAt supplies i − 1 and i +
    // 1 at the ends.
    for (int i = 0; i < run.dailyCount; ++i) {
        const astro::DayWindow window{RecordAt(run.table, i - 1), RecordAt(run.table, i), RecordAt(run.table, i + 1)};
        const double day = window[1].julianDay;
        // A record with Julian date 0 adds no entry, so the table can hold fewer lines than
        // dailyCount.
        if (day == 0)
            continue;
        const astro::EventContext context = DayEventContext(state.Site, zone, day);
        // Events are found on the window with the type's object positions in place, so
        // DayLineEventsOf and FindObjectEvents both see the type's object.
        const astro::DayWindow shown = WithObjectPositions(window, state.Type);
        DayLineEvents events = DayLineEventsOf(shown, context, dayMode, state.Twilight, key.hazeDegrees);
        FindObjectEvents(events, settings, shown, context);
        DayLineEntry entry{day, {}, {}};
        if (colourBands)
            entry.levels = MaskLevelCrossings(state.Levels, events, shown, context, dayMode,
                                              state.Type == GraphType::Moon);
        // Near the Earth an object may rise twice: the line is drawn once for each time it is up.
        entry.passes = ObjectPasses(line, events);
        table.lines.push_back(std::move(entry));
    }
    state.DayLines = std::move(table);
    return state.DayLines;
}

namespace {

// Any kind other than planet, moving or meteor is handled as a fixed object.
GraphType EventTypeOf(calendar::ListObjectKind kind)
{
    switch (kind) {
    case calendar::ListObjectKind::Planet: return GraphType::Planet;
    case calendar::ListObjectKind::Moving: return GraphType::Moving;
    case calendar::ListObjectKind::Meteor: return GraphType::MeteorStream;
    default: return GraphType::Fixed;
    }
}

} // namespace

const DayLineTable& ListDayLines(GraphState& state, const data::Preferences& preferences)
{
    const calendar::ListTable& list = state.List;
    const bool dayMode = IsDayMode(preferences);
    const bool colourBands = UsesColourBands(state.Type, preferences);
    const DayLineTableKey key = ObjectKeyOf(state, list.Ephemeris, preferences);
    if (state.DayLines.key == key)
        return state.DayLines;

    DayLineTable table{key, {}};
    const astro::Zone zone = SetStandardTime(state.Site);
    const DayLineSpan line = state.Geometry.Line();
    // Every row is the list date's line: the Sun's and the Moon's events are found once.
    std::optional<astro::DayEvents> sunMoon;
    for (int e = 0; e < list.Count(); ++e) {
        const astro::DayWindow window = list.Window(e);
        // The entry is pushed even without positions, so line e always belongs to list.Objects[e].
        DayLineEntry entry{window[1].julianDay, {}, {}};
        // An entry without positions keeps no passes: its row shows the sky band alone.
        if (calendar::HasPositions(window)) {
            const calendar::ListObject& object = list.Objects[static_cast<std::size_t>(e)];
            // The event type comes from the entry's own kind, not from the graph's List type.
            const ObjectEventSettings settings{EventTypeOf(object.kind), line, dayMode, key.hazeDegrees,
                                               object.stream, true};
            const astro::EventContext context = DayEventContext(state.Site, zone, window[1].julianDay);
            // The first entry that has positions supplies the window for this search, and later
            // rows reuse the result; entries without positions never start it.
            if (!sunMoon)
                sunMoon = astro::SunAndMoonEvents(window, context, dayMode, state.Twilight);
            DayLineEvents events = DayLineEventsWith(*sunMoon, window, context, dayMode, key.hazeDegrees);
            FindObjectEvents(events, settings, window, context);
            if (colourBands)
                entry.levels = MaskLevelCrossings(state.Levels, events, window, context, dayMode, false);
            entry.passes = ObjectPasses(line, events);
        }
        table.lines.push_back(std::move(entry));
    }
    state.DayLines = std::move(table);
    return state.DayLines;
}

const DayLineTable& PlanetDayLines(GraphState& state, const data::Preferences& preferences)
{
    const astro::AllPlanetsRunResult& run = state.Planets;
    const bool dayMode = IsDayMode(preferences);
    // Planet lines draw neither haze nor mask levels, so those fields keep their defaults. Only
    // the run, site, twilight, day mode and hours rebuild this table.
    const DayLineTableKey key = KeyOf(state, run.table, dayMode);
    if (state.DayLines.key == key)
        return state.DayLines;

    DayLineTable table{key, {}};
    const astro::Zone zone = SetStandardTime(state.Site);
    for (int i = 0; i < run.planetCount; ++i) {
        const PlanetWindow window{RecordAt(run.table, i - 1), RecordAt(run.table, i), RecordAt(run.table, i + 1)};
        const double day = window[1].julianDay;
        if (day == 0)
            continue;
        const astro::EventContext context = DayEventContext(state.Site, zone, day);
        // These entries carry events only, with no passes and no level crossings.
        table.lines.push_back({day, {PlanetDayEvents(window, context, dayMode, state.Twilight)}, {}});
    }
    state.DayLines = std::move(table);
    return state.DayLines;
}

} // namespace graph
