#pragma once
// The stretches of one day line in daylight, twilight, dusk and night, from the day's Sun events.
#include "astro/day_events.h"
#include "graph/day/line_pieces.h"

namespace graph {

struct SkyBandPieces {
    LinePieces<2> day;
    LinePieces<2> night;
    LinePieces<3> twilight; // the Sun down but not yet night
    LinePieces<4> dusk;     // below the dusk altitude but not below the night altitude
};

// DayIntervals: the Sun's up set on the line.
LinePieces<2> DayIntervals(DayLineSpan line, const astro::DayEvents& events);

// NightIntervals: the night's own stretches (from NightStart to NightEnd), for the combinations of
// the Sun's class and the night's class that can share one line.
LinePieces<2> NightIntervals(DayLineSpan line, const astro::DayEvents& events);

// TwilightIntervals: where the Sun is down but it is not night.
LinePieces<3> TwilightIntervals(DayLineSpan line, const astro::DayEvents& events);

// DuskIntervals: between sunset and sunrise, the Sun below DuskAltitude but not below NightAltitude.
LinePieces<4> DuskIntervals(DayLineSpan line, const astro::DayEvents& events);

SkyBandPieces SkyBandPiecesOf(DayLineSpan line, const astro::DayEvents& events);

} // namespace graph
