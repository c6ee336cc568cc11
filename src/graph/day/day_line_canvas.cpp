/*
 * Maps fills, lines and ticks in (time offset, row) terms onto the surface. X and Y swap the two
 * coordinates when the lines run landscape.
 */
#include "graph/day/day_line_canvas.h"

#include "ui/surface.h"

namespace graph {

void DayLineCanvas::Fill(int time1, int row1, int time2, int row2, const QColor& colour)
{
    graph_.FillBox(X(time1, row1), Y(time1, row1), X(time2, row2), Y(time2, row2), colour);
}

void DayLineCanvas::Across(int time, int row1, int row2, const QColor& colour)
{
    graph_.Line(X(time, row1), Y(time, row1), X(time, row2), Y(time, row2), colour);
}

void DayLineCanvas::Tick(int time, int row1, int row2, int width, const QColor& colour)
{
    // When there are no rows or the width is below 1, nothing is drawn.
    if (row2 <= row1 || width < 1)
        return;
    // Example: width 4 at time 10 fills 8 to 11. Row2 − 1 is used because Fill includes both
    // edges.
    const int first = time - width / 2;
    Fill(first, row1, first + width - 1, row2 - 1, colour);
}

} // namespace graph
