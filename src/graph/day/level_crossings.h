#pragma once
// Where the object of a day line crosses an altitude level.
#include "astro/day_events.h"
#include "graph/bands/mask_levels.h"
#include "graph/day/day_line_events.h"

#include <array>
#include <optional>

namespace graph {

struct LevelCrossingTimes {
    RiseSetTimes first;                 // LevelRise, LevelSet
    std::optional<RiseSetTimes> second; // LevelRise2, LevelSet2: only near the Earth
};

// The crossings of each level of the mask in use, in the order of MaskLevels::levels.
using LevelCrossingTable = std::array<LevelCrossingTimes, data::MaskLevelCount>;

// The object's right ascension and declination of the three days, as the event search takes them.
astro::ThreeDayPositions ObjectPositions(const astro::DayWindow& window);

// LevelCrossings: the object's crossings of `degrees` (true altitude): RiseTransitSet over the
// object's three daily positions, or, with a close approach, the first two crossing pairs of its
// sampled track (CloseRising).
LevelCrossingTimes LevelCrossings(const DayLineEvents& events, const astro::DayWindow& window,
                                  const astro::EventContext& context, bool dayMode, double degrees);

// The object's crossings of each set level of `mask` (unset levels keep NeverUp). moonParallax: the
// object is the Moon, whose parallax p lowers it, so that it stands at a level when its geocentric
// altitude is higher by asin(sin p cos h).
LevelCrossingTable MaskLevelCrossings(const MaskLevels& mask, const DayLineEvents& events,
                                      const astro::DayWindow& window, const astro::EventContext& context,
                                      bool dayMode, bool moonParallax);

} // namespace graph
