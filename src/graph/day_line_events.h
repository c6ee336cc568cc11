#pragma once
// The events of one day line: the Sun's and the Moon's, the night and dusk limits, and the object's.
#include "astro/day_events.h"
#include "astro/planet_tables.h"
#include "graph/graph_type.h"
#include "graph/rise_set_class.h"

#include <optional>

namespace graph {

struct DayLineEvents {
    astro::DayEvents sunMoon;
    float ObjectRise = static_cast<float>(astro::NeverUp);
    float ObjectTransit = static_cast<float>(astro::NeverUp);
    float ObjectSet = static_cast<float>(astro::NeverUp);
    // The object's crossings of the haze level, computed only while the haze is shown.
    std::optional<RiseSetTimes> hazeLevel;
    // The planets' rising, transit and setting, Mercury to Neptune; found only for "All Planets".
    std::array<astro::RiseTransitSetTimes, astro::PlanetTotal> planets{};
};

// The day window with the object's slots holding what the type shows: the Sun's position for "Sun",
// the Moon's for "Moon" (their runs carry no object); the run's object otherwise.
astro::DayWindow WithObjectPositions(const astro::DayWindow& window, GraphType type);

// The events of the day line of window[1]. The object's rise, transit and set (ObjectRiseSet, at the
// rising altitude of a point source) are found for "Fixed"; the Sun's and the Moon's events stand for
// the object of "Sun" and "Moon". hazeDegrees: the haze level whose crossings to find, if any.
DayLineEvents DayLineEventsOf(GraphType type, const astro::DayWindow& window, const astro::EventContext& context,
                              bool dayMode, const astro::TwilightAltitudes& twilight,
                              std::optional<double> hazeDegrees);

} // namespace graph
