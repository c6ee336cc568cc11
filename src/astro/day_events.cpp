/*
 * Finds a day's rising, transit and setting of the Sun and the Moon, and the Sun's crossings of
 * two twilight altitudes. Each is found through RiseTransitSet on the positions of the day before,
 * the day and the day after. A twilight name picks the altitude pair. The crossing markers are
 * then swapped to give the start and end of night and dusk, and an EventBodies choice skips
 * whichever body is not wanted.
 */
#include "astro/day_events.h"

#include <string>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/moon_position.h"

namespace astro {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // Length is last minus first plus one. For example, "  Nautical " gives first 2 and last 9,
    // which yields the 8-letter name. A text of spaces alone gives an empty view.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

ThreeDayPositions SunPositions(const DayWindow& window)
{
    // The positions are packed in the window's order: the day before, the day, the day after.
    return {{{window[0].sunRa, window[0].sunDec}, {window[1].sunRa, window[1].sunDec}, {window[2].sunRa, window[2].sunDec}}};
}

ThreeDayPositions MoonPositions(const DayWindow& window)
{
    return {{{window[0].moonRa, window[0].moonDec}, {window[1].moonRa, window[1].moonDec}, {window[2].moonRa, window[2].moonDec}}};
}

} // namespace

TwilightAltitudes SetTwilightAltitudes(std::string_view twilight)
{
    const std::string_view name = Trimmed(twilight);
    if (name == "Intermediate")
        return {-0.2618, -0.15708};
    if (name == "Nautical")
        return {-0.20944, -0.10472};
    // Any other name, including an empty one, gets -0.314159 and -0.20944, that is -18 and -12
    // degrees.
    return {-0.314159, -0.20944};
}

float SwapLimitMarker(float time)
{
    // If the Sun never climbs above a twilight altitude, that limit stays dark all day and becomes
    // AlwaysUp; if it always stays above, the result becomes NeverUp. Times pass through
    // unchanged.
    if (time == static_cast<float>(NeverUp))
        return static_cast<float>(AlwaysUp);
    if (time == static_cast<float>(AlwaysUp))
        return static_cast<float>(NeverUp);
    return time;
}

DayEvents SunAndMoonEvents(const DayWindow& window, const EventContext& context, bool dayMode,
                           const TwilightAltitudes& twilight, EventBodies bodies)
{
    const DailyEphemeris& day = window[1];
    DayEvents events;
    if (bodies == EventBodies::SunAndMoon)
        events.elongation = AngularSeparation(day.sunRa, day.sunDec, day.moonRa, day.moonDec);

    if (bodies != EventBodies::Sun) {
        events.moonParallax = MoonHorizontalParallax(day.moonDistance);
        // The Moon's rising altitude depends on its distance, through its parallax.
        const double moonRiseAltitude = MoonRisingAltitude(day.moonDistance, StarRiseAltitude);
        const RiseTransitSetTimes moonEvents =
            RiseTransitSet(context, dayMode, moonRiseAltitude, MoonPositions(window));
        events.moonRise = moonEvents.rise;
        events.moonTransit = moonEvents.transit;
        events.moonSet = moonEvents.set;
    }
    if (bodies == EventBodies::Moon)
        return events;

    const ThreeDayPositions sun = SunPositions(window);
    const RiseTransitSetTimes sunEvents = RiseTransitSet(context, dayMode, SunRiseAltitude, sun);
    events.sunRise = sunEvents.rise;
    events.sunTransit = sunEvents.transit;
    events.sunSet = sunEvents.set;

    events.nightCrossings = RiseTransitSet(context, dayMode, twilight.night, sun);
    // The night ends when the Sun rises through the night altitude and starts when it sets through
    // it.
    events.nightEnd = SwapLimitMarker(events.nightCrossings.rise);
    events.nightStart = SwapLimitMarker(events.nightCrossings.set);
    events.duskCrossings = RiseTransitSet(context, dayMode, twilight.dusk, sun);
    events.duskEnd = SwapLimitMarker(events.duskCrossings.rise);
    events.duskStart = SwapLimitMarker(events.duskCrossings.set);
    return events;
}

} // namespace astro
