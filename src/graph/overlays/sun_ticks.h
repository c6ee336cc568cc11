#pragma once
// The black ticks across a day line at the Sun's rising and setting, the night and dusk limits and
// (if asked) the Sun's transit.
#include "astro/day_events.h"
#include "graph/day/day_line_canvas.h"
#include "graph/day/day_line_style.h"

namespace graph {

// DrawSunTicks for day line n: ticks two pens wide at the events strictly inside the line (the dusk
// limits only with dusk shown), and at the transit when SHOWSUNTRANSIT is on and it lies on the line.
void DrawSunTicks(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels,
                  const DayLineStyle& style, const astro::DayEvents& events);

} // namespace graph
