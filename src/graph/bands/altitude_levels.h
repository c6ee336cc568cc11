#pragma once
// The altitude-mask levels over one span of a day line: the time the object spends below each level
// in that level's colour, so that a band reads like a contour map of the object's altitude.
#include "graph/bands/mask_levels.h"
#include "graph/day/day_line_canvas.h"
#include "graph/day/draw_times.h"
#include "graph/day/level_crossings.h"

#include <cstdint>
#include "graph/day/day_line_style.h"

namespace graph {

// How the levels are coloured.
struct LevelColours {
    const MaskLevels& mask;
    bool printing = false;           // the levels' print colours in place of the screen ones
    std::int32_t fadeBackground = 0; // faded towards DUSKCOLOUR (on paper PRINTDUSKCOLOUR)
};

// Where the levels go on one day line.
struct LevelBand {
    DaySpan span;          // (Start, Finish): the sunlit or the dark span
    BandRows rows;         // LevelFirstPix to LevelLastPix
    double intensity = 1;  // faded when 0 <= intensity < 1
    RiseSetTimes up;       // UpRise, UpSet: when the thing is up at all
};

// DrawTimetableLevels: for each set level from the lowest up, the time within the span that the
// thing is up but below the level (LevelLines) in the level's colour, when the level is shown; the
// next level is then measured within the time above this one. A hidden level still narrows the
// time for the levels above it. Stops once nothing is up any more. Near the Earth, of the level's
// two crossing pairs the one within the up piece is taken (MultiLevel).
//   crossings: the thing's crossings of each level (MaskLevelCrossings).
void DrawTimetableLevels(DayLineCanvas& canvas, DayLineSpan line, int hourPixels, const LevelColours& colours,
                         const LevelBand& band, const LevelCrossingTable& crossings);

// SunLevels over the sunlit span of day line n: the mask levels of the Sun (up = the Sun's rise and
// set) across the line's rows, one pen short of the next line when lines are separated by gaps,
// inset by SetLevelPix.
//   gaps: LinePixels above 3 with SHOWGAPS on. crossings: the Sun's crossings of a level.
void SunLevels(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels, bool gaps,
               const LevelColours& colours, DaySpan sunlit, RiseSetTimes sun, const LevelCrossingTable& crossings);

} // namespace graph
