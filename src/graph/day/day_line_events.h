#pragma once
// The events of one day line: the Sun's and the Moon's, the night and dusk limits, and the object's.
#include "astro/day_events.h"
#include "astro/planet_tables.h"
#include "graph/day/rise_set_class.h"
#include "graph/layout/graph_type.h"

#include <memory>
#include <optional>

namespace graph {

struct CloseApproach;

struct DayLineEvents {
    astro::DayEvents sunMoon;
    float ObjectRise = static_cast<float>(astro::NeverUp);
    float ObjectTransit = static_cast<float>(astro::NeverUp);
    float ObjectSet = static_cast<float>(astro::NeverUp);
    // The object's crossings of the haze level, computed only while the haze is shown.
    std::optional<RiseSetTimes> hazeLevel;
    // The band's intensity: a meteor stream's activity factor (negative when the stream has no main
    // rate to compare with), 1 for every other object.
    double activity = 1;
    // A moving object near the Earth: its events come from its sampled track (FindObjectEvents).
    std::shared_ptr<const CloseApproach> close;
    // The planets' rising, transit and setting, Mercury to Neptune; found only for "All Planets".
    std::array<astro::RiseTransitSetTimes, astro::PlanetTotal> planets{};
};

// The day window with the object's slots holding what the type shows: the Sun's position for "Sun",
// the Moon's for "Moon" (their runs carry no object); the run's object otherwise.
astro::DayWindow WithObjectPositions(const astro::DayWindow& window, GraphType type);

// The Sun's and the Moon's events of the day line of window[1], which stand for the object of "Sun"
// and "Moon"; the other objects' own events are FindObjectEvents'. hazeDegrees: the haze level whose
// crossings to find from the object's daily positions, if any.
DayLineEvents DayLineEventsOf(const astro::DayWindow& window, const astro::EventContext& context,
                              bool dayMode, const astro::TwilightAltitudes& twilight,
                              std::optional<double> hazeDegrees);

// The same with the Sun's and the Moon's events already found for the day, as for every row of a
// single-night list.
DayLineEvents DayLineEventsWith(const astro::DayEvents& sunMoon, const astro::DayWindow& window,
                                const astro::EventContext& context, bool dayMode, std::optional<double> hazeDegrees);

} // namespace graph
