/*
 * Finds where the day line's object crosses altitude levels. LevelCrossings picks its source from
 * the events: with a close approach it reads two crossing pairs from the sampled track the events
 * already carry; otherwise RiseTransitSet runs over the three daily positions and gives one pair.
 * MaskLevelCrossings calls it once for each set mask level, and for the Moon it first raises the
 * level by the parallax lowering.
 */
#include "graph/day/level_crossings.h"

#include "astro/constants.h"
#include "graph/day/object_events.h"

#include <cmath>

namespace graph {

astro::ThreeDayPositions ObjectPositions(const astro::DayWindow& window)
{
    return {{{window[0].objectRa, window[0].objectDec},
             {window[1].objectRa, window[1].objectDec},
             {window[2].objectRa, window[2].objectDec}}};
}

LevelCrossingTimes LevelCrossings(const DayLineEvents& events, const astro::DayWindow& window,
                                  const astro::EventContext& context, bool dayMode, double degrees)
{
    // The level arrives in degrees, and both searches take radians.
    const double altitude = degrees * astro::DegToRad;
    if (events.close) {
        const astro::CloseCrossings crossings = astro::CloseRising(events.close->samples, altitude);
        return {{crossings.rise, crossings.set}, RiseSetTimes{crossings.rise2, crossings.set2}};
    }
    const astro::RiseTransitSetTimes times = astro::RiseTransitSet(context, dayMode, altitude, ObjectPositions(window));
    return {{times.rise, times.set}, std::nullopt};
}

LevelCrossingTable MaskLevelCrossings(const MaskLevels& mask, const DayLineEvents& events,
                                      const astro::DayWindow& window, const astro::EventContext& context,
                                      bool dayMode, bool moonParallax)
{
    LevelCrossingTable table{};
    const double parallax = events.sunMoon.moonParallax;
    for (std::size_t k = 0; k < mask.levels.size(); ++k) {
        const double degrees = mask.levels[k].altitude;
        // A level at -1 degree or lower counts as unset, so its slot keeps the default NeverUp
        // crossings.
        if (degrees <= -1)
            continue;
        const double lowering = moonParallax ? std::asin(std::sin(parallax) * std::cos(degrees * astro::DegToRad)) : 0;
        table[k] = LevelCrossings(events, window, context, dayMode, degrees + lowering * astro::RadToDeg);
    }
    return table;
}

} // namespace graph
