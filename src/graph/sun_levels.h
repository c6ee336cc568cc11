#pragma once
// The Sun's altitude levels across the daylight of the "Sun" graph.
#include "graph/day_line_style.h"
#include "graph/timetable_levels.h"

namespace graph {

// SunLevels over the sunlit span of day line n: the mask levels of the Sun (up = the Sun's rise and
// set) across the line's rows, one pen short of the next line when lines are separated by gaps,
// inset by SetLevelPix.
//   gaps: LinePixels above 3 with SHOWGAPS on. crossings: the Sun's crossings of a level.
void SunLevels(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels, bool gaps,
               const LevelColours& colours, DaySpan sunlit, RiseSetTimes sun, const LevelCrossingsOf& crossings);

} // namespace graph
