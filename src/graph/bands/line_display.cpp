/*
 * Draws a day's line display. DrawTimetableSegments builds the segments, and DrawSegments fills
 * each one as a black bar in list order, so a later, thicker segment covers an earlier, thinner
 * one. Haze segments also get short lines across the day line around their middle. The pen width
 * is set once for every bar and break in the call.
 */
#include "graph/bands/line_display.h"

#include "graph/rounding.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <algorithm>

namespace graph {

namespace {

// Lines across the middle of a haze segment, rounded down to quarter hours, every quarter hour's
// pixels (at least every 4 pixels); a segment shorter than a quarter hour gets one at its middle.
void DrawHazeBreaks(DayLineCanvas& canvas, DayLineSpan line, int firstRow, const DrawPixels& pixels,
                    const DayLineStyle& style, const DaySegment& segment)
{
    const double length = segment.end - segment.start;
    const double middle = segment.start + length / 2;
    // halfBroken is half the segment's length in whole quarter hours. A 1.3-hour segment holds 5
    // quarters, so the breaks run 0.625 h either side of its middle. Under a quarter hour it is 0,
    // so from and to lie one pixel apart and the step of at least 4 gives a single line.
    const double halfBroken = FloorInt(4 * length) / 8.0;
    const int from = FloorInt((middle - halfBroken - line.FirstHour) * pixels.hour);
    const int to = FloorInt((middle + halfBroken - line.FirstHour) * pixels.hour) + 1;
    const int step = std::max(4, FloorInt(pixels.hour / 4.0));
    for (int time = from; time <= to; time += step)
        canvas.Across(time, firstRow, firstRow + pixels.day - pixels.pen, style.hazeBreak);
}

} // namespace

void DrawSegments(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels,
                  const DayLineStyle& style, const DaySegments& segments)
{
    ui::SurfaceStateGuard guard(canvas.Surface());
    canvas.Surface().SetDrawWidth(pixels.pen);
    const int firstRow = lineNumber * pixels.day + pixels.pen;
    for (const DaySegment& segment : segments) {
        if (segment.level == 0 || (segment.twilight && !style.duskShown))
            continue;
        // The bar spans pixels round(start) to round(end) - 1. For example, 2 h to 3 h at 20
        // pixels an hour fills 40 to 59, so touching segments share no pixel.
        const int from = FloorInt((segment.start - line.FirstHour) * pixels.hour + 0.5);
        const int to = FloorInt((segment.end - line.FirstHour) * pixels.hour - 0.5);
        canvas.Fill(from, firstRow, to, firstRow + segment.level * pixels.pen - 1, Qt::black);
        if (style.maskShown && segment.haze)
            DrawHazeBreaks(canvas, line, firstRow, pixels, style, segment);
    }
}

void DrawTimetableSegments(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels,
                           const DayLineStyle& style, const DayLineEvents& events, bool moonOnly)
{
    DrawSegments(canvas, line, lineNumber, pixels, style, TimetableSegments(line, events, moonOnly, style));
}

} // namespace graph
