#pragma once
// The background of one day line: daylight, twilight, dusk and night in the user's colours.
#include "graph/bands/sky_band_pieces.h"
#include "graph/day/day_line_canvas.h"
#include "graph/day/day_line_style.h"

namespace graph {

// DrawSkyBand for day line n. full: the pieces of the day; otherwise (the single-night list) the
// band is all daylight. Without sky colours the band is the background on screen and nothing on
// paper; with gaps, a line of background separates consecutive lines.
void DrawSkyBand(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, bool full, const DrawPixels& pixels,
                 const DayLineStyle& style, const SkyBandPieces& pieces);

} // namespace graph
