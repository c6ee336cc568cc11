#pragma once
// Where the object of a day line crosses an altitude level.
#include "astro/day_events.h"
#include "graph/day/day_line_events.h"

#include <functional>
#include <optional>

namespace graph {

struct LevelCrossingTimes {
    RiseSetTimes first;                 // LevelRise, LevelSet
    std::optional<RiseSetTimes> second; // LevelRise2, LevelSet2: only near the Earth
};

// The crossings of a level for the levels' drawing, given the level in degrees.
using LevelCrossingsOf = std::function<LevelCrossingTimes(double degrees)>;

// The object's right ascension and declination of the three days, as the event search takes them.
astro::ThreeDayPositions ObjectPositions(const astro::DayWindow& window);

// LevelCrossings: the object's crossings of `degrees` (true altitude): RiseTransitSet over the
// object's three daily positions, or, with a close approach, the first two crossing pairs of its
// sampled track (CloseRising).
LevelCrossingTimes LevelCrossings(const DayLineEvents& events, const astro::DayWindow& window,
                                  const astro::EventContext& context, bool dayMode, double degrees);

} // namespace graph
