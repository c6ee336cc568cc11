/*
 * Draws the hour and day grid lines on the graph picture, and toggles them. DrawGrids sets the
 * draw mode and colour through SetGridDrawing and the pen width, then draws one line across the
 * day axis for each inner whole hour, each styled by HourGridStyle. It then draws one line along
 * the time axis for each grid day in DAYGRIDSTYLE. ToggleGrid flips the flag and repaints through
 * PaintGraph.
 */
#include "graph/text/grid_lines.h"

#include "graph/day/day_line_canvas.h"
#include "graph/day/day_line_style.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/run/paint_graph.h"
#include "graph/text/grid_placement.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

namespace graph {

namespace {

// A line along the day line row `row` from one time offset to another, both included: a line leaves
// out its end pixel further right or further down the device.
void AlongRow(ui::Surface& graph, bool landscape, int row, int time1, int time2, const QColor& colour)
{
    if (!landscape) {
        // In portrait, time runs along x. Extending the end by one makes the pixel at time2 drawn
        // too.
        graph.Line(time1, row, time2 + 1, row, colour);
        return;
    }
    // In landscape, time runs along y. When y units per pixel are negative, the start is moved
    // back one instead of the end forward. For times 10 to 20 that draws 10 to 21 when y grows
    // down, or 9 to 20 when it grows up.
    const bool timeGrowsUp = graph.UnitsPerPixelY() < 0;
    graph.Line(row, timeGrowsUp ? time1 - 1 : time1, row, timeGrowsUp ? time2 : time2 + 1, colour);
}

} // namespace

void DrawGrids(const PaintContext& paint)
{
    const GraphState& state = paint.state;
    const data::Preferences& preferences = paint.preferences;
    const GraphGeometry& g = state.Geometry;
    // With the grid off or the geometry not drawable, DrawGrids returns before touching the
    // surface.
    if (!state.GridShown || !g.Drawable())
        return;
    const DrawPixels pixels = SetDrawPix(state);
    const astro::Zone zone = SetStandardTime(state.Site);
    // Summer time only moves the clock hour that picks each hour line's style.
    const bool summerTime = data::IsOn(preferences.USESUMMERTIME);

    ui::Surface& graph = paint.pictures.graph;
    ui::SurfaceStateGuard guard(graph);
    const QColor colour = SetGridDrawing(graph, preferences);
    // The pen width is set once. Only the line style changes from line to line.
    graph.SetDrawWidth(pixels.pen);
    DayLineCanvas canvas(graph, g.Landscape);
    const int timeEnd = TimePixel(g.Line(), g.LastHour, pixels.hour);
    const int dayEnd = LineFirstRow(g.VisibleDays, pixels.day);

    for (const int hour : InnerWholeHours(g.Line())) {
        graph.SetLineStyle(ui::LineStyleFromSetting(HourGridStyle(hour, zone.zoneCorrection, summerTime, preferences)));
        // Each hour line runs from row 0 to dayEnd + 1, over the whole day axis.
        canvas.Across(TimePixel(g.Line(), hour, pixels.hour), 0, dayEnd + 1, colour);
    }
    // All day lines share the one DAYGRIDSTYLE, so it is set once before the loop.
    graph.SetLineStyle(ui::LineStyleFromSetting(preferences.DAYGRIDSTYLE));
    for (const GridDay& day : GridDaysOf(state, preferences))
        AlongRow(graph, g.Landscape, GridDayPixel(day, pixels.day), 0, timeEnd, colour);
}

void ToggleGrid(GraphState& state, const data::Preferences& preferences, GraphHost& host)
{
    state.GridShown = !state.GridShown;
    // The graph picture is cleared before the repaint, so PaintGraph starts from a blank picture.
    host.Pictures().graph.Cls();
    PaintGraph(state, preferences, host);
}

} // namespace graph
