/*
 * Draws short hour and day ticks inward from the graph's edges. It stops early when the geometry
 * is not drawable, when the grid lines take the ticks' place, or when a tick would be shorter than
 * one pixel. Hour ticks mark each inner whole hour at both ends of the day axis. Day ticks, one
 * pen wide, mark each grid day at both ends of the time axis.
 */
#include "graph/text/edge_ticks.h"

#include "graph/day/day_line_canvas.h"
#include "graph/day/day_line_style.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/rounding.h"
#include "graph/text/grid_placement.h"
#include "ui/surface_state_guard.h"

namespace graph {

void EdgeTicks(const PaintContext& paint)
{
    const GraphState& state = paint.state;
    const GraphGeometry& g = state.Geometry;
    if (!g.Drawable() || TicksGiveWayToGrid(state, paint.preferences))
        return;
    const DrawPixels pixels = SetDrawPix(state);
    // A tick is 20% of an hour's pixels in landscape and 15% in portrait. A 12-pixel hour gives
    // floor(2.4) = 2; a 6-pixel hour in portrait gives 0, so no ticks.
    const int length = FloorInt(pixels.hour * (g.Landscape ? 0.2 : 0.15));
    if (length < 1)
        return;

    ui::Surface& graph = paint.pictures.graph;
    ui::SurfaceStateGuard guard(graph);
    const QColor colour = SetGridDrawing(graph, paint.preferences);
    DayLineCanvas canvas(graph, g.Landscape);
    const int timeEnd = TimePixel(g.Line(), g.LastHour, pixels.hour);
    // This is the first row of line number VisibleDays, just past the last visible line.
    const int dayEnd = LineFirstRow(g.VisibleDays, pixels.day);

    // Hour ticks reach in from the edges that the hours run along, day ticks from the edges at the
    // line's first and last hour.
    for (const int hour : InnerWholeHours(g.Line())) {
        const int time = TimePixel(g.Line(), hour, pixels.hour);
        canvas.Tick(time, 0, length, pixels.pen, colour);
        // The far-edge tick is length rows long and reaches dayEnd.
        canvas.Tick(time, dayEnd - length + 1, dayEnd + 1, pixels.pen, colour);
    }
    for (const GridDay& day : GridDaysOf(state, paint.preferences)) {
        // The pen is centred on the grid pixel p. Pen 3 covers p-1 to p+1; pen 2 covers p-1 to p.
        const int first = GridDayPixel(day, pixels.day) - pixels.pen / 2;
        const int last = first + pixels.pen - 1;
        // Both corners are included: the near tick covers time pixels 0 to length-1, the far one
        // timeEnd-length+1 to timeEnd.
        canvas.Fill(0, first, length - 1, last, colour);
        canvas.Fill(timeEnd - length + 1, first, timeEnd, last, colour);
    }
}

} // namespace graph
