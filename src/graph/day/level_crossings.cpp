#include "graph/day/level_crossings.h"

#include "astro/constants.h"
#include "graph/day/object_events.h"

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
    const double altitude = degrees * astro::DegToRad;
    if (events.close) {
        const astro::CloseCrossings crossings = astro::CloseRising(events.close->samples, altitude);
        return {{crossings.rise, crossings.set}, RiseSetTimes{crossings.rise2, crossings.set2}};
    }
    const astro::RiseTransitSetTimes times = astro::RiseTransitSet(context, dayMode, altitude, ObjectPositions(window));
    return {{times.rise, times.set}, std::nullopt};
}

} // namespace graph
