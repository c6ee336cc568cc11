/*
 * Draws each day line of the All Planets graph by sliding a three-record window over the planet
 * table. For each day in the section, the Sun's and Moon's columns are copied into an ordinary
 * DayWindow that the day line's events and bands read. Each planet's rise, transit and set come
 * from its positions on the three days of the window. Records outside the table are empty, and
 * their Julian date of 0 keeps them out of every section.
 */
#include "graph/run/planets_timetable.h"

#include "astro/all_planets_run.h"
#include "graph/day/draw_day.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/rounding.h"

namespace graph {

namespace {

using PlanetWindow = std::array<astro::PlanetEphemeris, 3>;

// Record i of the table; an empty record (Julian date 0, never in a section) beyond its ends.
astro::PlanetEphemeris Record(const astro::AllPlanetsRunResult& run, int index)
{
    if (index < 0 || index >= static_cast<int>(run.table.size()))
        return {};
    return run.table[static_cast<std::size_t>(index)];
}

// The Sun's and the Moon's columns, which the day line's own events and bands read.
astro::DayWindow SunAndMoonOf(const PlanetWindow& window)
{
    // Only these eight columns are filled for each of the three days.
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
    // Value-initialised, so that every slot is set before it is filled.
    astro::ThreeDayPositions positions{};
    for (std::size_t slot = 0; slot < window.size(); ++slot)
        positions[slot] = {window[slot].planets[planet].rightAscension, window[slot].planets[planet].declination};
    return positions;
}

DayLineEvents PlanetDayEvents(const PlanetWindow& window, const astro::DayWindow& sunAndMoon,
                              const astro::EventContext& context, bool dayMode,
                              const astro::TwilightAltitudes& twilight)
{
    DayLineEvents events;
    events.sunMoon = astro::SunAndMoonEvents(sunAndMoon, context, dayMode, twilight);
    for (const astro::Planet planet : astro::AllPlanets) {
        const int p = static_cast<int>(planet);
        // Each planet rises and sets at StarRiseAltitude, the altitude used for a point-like
        // object.
        events.planets[p] = astro::RiseTransitSet(context, dayMode, astro::StarRiseAltitude, PlanetPositions(window, p));
    }
    return events;
}

} // namespace

void DrawPlanetsTimetable(PaintContext& paint, double sectionStart, double sectionEnd)
{
    const GraphState& state = paint.state;
    const astro::AllPlanetsRunResult& run = state.Planets;
    // With three records or fewer nothing is drawn, which is the same guard DrawTimetable checks.
    if (run.planetCount <= 3)
        return;
    const astro::Zone zone = SetStandardTime(state.Site);
    const bool dayMode = IsDayMode(paint.preferences);
    DayLinePainter painter = MakeDayLinePainter(paint);

    // The index of the section's first day: a section starting 10 days after GraphStart gives i =
    // 10 + PlanetRunMargin, since the table begins PlanetRunMargin records early.
    int i = RoundInt(sectionStart - state.GraphStart + astro::PlanetRunMargin);
    // The window is centred on record i; at the table's ends its neighbours are empty records.
    PlanetWindow window{Record(run, i - 1), Record(run, i), Record(run, i + 1)};
    while (i < run.planetCount) {
        const double day = window[1].julianDay;
        if (day >= sectionStart && day <= sectionEnd) {
            const astro::EventContext context = DayEventContext(state.Site, zone, day);
            const astro::DayWindow sunAndMoon = SunAndMoonOf(window);
            const DayLineEvents events = PlanetDayEvents(window, sunAndMoon, context, dayMode, state.Twilight);
            // There is always one line per day, first pass and activity 1, since there is no close
            // approach and no meteor activity here.
            DrawDay(painter, LineNumberOf(state.Geometry, day), true, 1.0, events, sunAndMoon, context);
        }
        // The loop stops at the section's end instead of scanning the rest of the table.
        if (day >= sectionEnd)
            break;
        // The window slides one day: the oldest record is dropped and the record two ahead is
        // read.
        window = {window[1], window[2], Record(run, i + 2)};
        ++i;
    }
}

} // namespace graph
