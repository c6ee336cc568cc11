#pragma once
// Drawing the line display of a day line (object colours off).
#include "graph/bands/line_display_segments.h"
#include "graph/day/day_line_canvas.h"

namespace graph {

// DrawSegments: each segment as a black bar from the line's second row, as many pens thick as its
// level (twilight segments only with dusk shown); a haze segment, while the haze is shown, broken at
// its middle by lines across the day line in the night colour (the background without sky colours).
void DrawSegments(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels,
                  const DayLineStyle& style, const DaySegments& segments);

// DrawTimetableSegments: builds the day's segments and draws them.
void DrawTimetableSegments(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels,
                           const DayLineStyle& style, const DayLineEvents& events, bool moonOnly);

} // namespace graph
