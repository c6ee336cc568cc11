#pragma once
// One day line of the timetable: its sky band, the line display or the colour bands, the Sun's ticks.
#include "graph/day/day_line_canvas.h"
#include "graph/day/day_line_table.h"
#include "graph/run/paint_context.h"

namespace graph {

// What stays the same for every day line of one paint.
struct DayLinePainter {
    PaintContext& paint;
    DayLineCanvas canvas;
    DayLineStyle style;
    DrawPixels pixels;
};

DayLinePainter MakeDayLinePainter(PaintContext& paint);

// Whether the type draws bands in colour in place of the line display.
bool UsesColourBands(GraphType type, const data::Preferences& preferences);

// DrawDay: nothing for a line beyond the picture or a day without a sunlit span (a Sun rise of 99
// with a set of -99, or the reverse). firstPass draws the sky band under the line.
void DrawDay(DayLinePainter& painter, int lineNumber, bool firstPass, double activity, const DayLineEvents& events,
             const LevelCrossingTable& levels);

// DrawDayLines: DrawDay for each line of the table dated within the section, once per pass.
void DrawDayLines(DayLinePainter& painter, const DayLineTable& table, double sectionStart, double sectionEnd);

// DrawListTimetable's rows firstRow to lastRow (from 1) of the single-night list: row r shows the
// entry the sort put there, from the table's entry of that number, as DrawDay draws a "Fixed" line;
// an entry without positions gets the sky band alone, all daylight.
void DrawListRows(DayLinePainter& painter, const DayLineTable& table, int firstRow, int lastRow);

} // namespace graph
