/*
 * Draws the Sun's mask levels across day line n by computing the line's rows and its inset band,
 * then passing them to DrawTimetableLevels.
 */
#include "graph/sun_levels.h"

#include "graph/graph_geometry.h"

namespace graph {

void SunLevels(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels, bool gaps,
               const LevelColours& colours, DaySpan sunlit, RiseSetTimes sun, const LevelCrossingsOf& crossings)
{
    const int first = LineFirstRow(lineNumber, pixels.day);
    // For example, with day 8 and pen 2, gaps give rows first to first + 6.
    const BandRows lineRows{first, first + pixels.day - (gaps ? pixels.pen : 0)};
    const LevelBand band{sunlit, SetLevelPix(lineRows, pixels.pen, colours.mask.fullWidth), 1, sun};
    DrawTimetableLevels(canvas, line, pixels.hour, colours, band, crossings);
}

} // namespace graph
