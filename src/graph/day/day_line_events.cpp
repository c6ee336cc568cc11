/*
 * Gathers the events of one day line. The Sun's and the Moon's events come from the astro code,
 * and the haze-level crossings are added on request.
 */
#include "graph/day/day_line_events.h"

#include "astro/constants.h"
#include "graph/day/level_crossings.h"

namespace graph {

astro::DayWindow WithObjectPositions(const astro::DayWindow& window, GraphType type)
{
    astro::DayWindow result = window;
    // Types other than Sun and Moon keep their own object positions unchanged.
    for (astro::DailyEphemeris& day : result) {
        if (type == GraphType::Sun) {
            day.objectRa = day.sunRa;
            day.objectDec = day.sunDec;
        } else if (type == GraphType::Moon) {
            day.objectRa = day.moonRa;
            day.objectDec = day.moonDec;
        }
    }
    return result;
}

DayLineEvents DayLineEventsOf(const astro::DayWindow& window, const astro::EventContext& context,
                              bool dayMode, const astro::TwilightAltitudes& twilight,
                              std::optional<double> hazeDegrees)
{
    // Finds the Sun and Moon events first and then hands them to DayLineEventsWith, so both entry
    // points share one path.
    return DayLineEventsWith(astro::SunAndMoonEvents(window, context, dayMode, twilight), window, context, dayMode,
                             hazeDegrees);
}

DayLineEvents DayLineEventsWith(const astro::DayEvents& sunMoon, const astro::DayWindow& window,
                                const astro::EventContext& context, bool dayMode, std::optional<double> hazeDegrees)
{
    DayLineEvents events;
    events.sunMoon = sunMoon;
    // Without a haze level, hazeLevel stays empty. The object's rise, transit and set fields are
    // not filled here and keep NeverUp.
    if (hazeDegrees) {
        const astro::RiseTransitSetTimes level =
            astro::RiseTransitSet(context, dayMode, *hazeDegrees * astro::DegToRad, ObjectPositions(window));
        events.hazeLevel = RiseSetTimes{level.rise, level.set};
    }
    return events;
}

} // namespace graph
