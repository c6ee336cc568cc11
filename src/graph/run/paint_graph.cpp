/*
 * Paint handlers for the graph and frame pictures, kept from running into each other by the
 * state's FramePainting and GraphPainting flags. PaintFrame clears the frame or writes the axis
 * text, then calls PaintGraph when a new layout asked for it, but only after its own flag has been
 * cleared, because PaintGraph refuses to run while FramePainting is set. PaintGraph writes the
 * legend, then draws the lunar calendar or DrawTimetable's day lines with their overlays.
 */
#include "graph/run/paint_graph.h"

#include "calendar/lunar/draw_lunar_calendar.h"
#include "calendar/lunar/lunar_calendar_text.h"
#include "graph/day/draw_day.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/overlays/phase_marks.h"
#include "graph/overlays/weekend_marks.h"
#include "graph/rounding.h"
#include "graph/run/day_line_tables.h"
#include "graph/text/band_legend.h"
#include "graph/text/edge_ticks.h"
#include "graph/text/graph_legend.h"
#include "graph/text/grid_lines.h"
#include "graph/text/timetable_text.h"
#include "ui/surface.h"

namespace graph {

namespace {

// Sets a re-entrance flag for its lifetime, so that it is clear again on every way out.
class ScopedFlag {
public:
    // The flag is set on construction and cleared by the destructor, so every early return clears
    // it.
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    // Copying is deleted so that exactly one object clears the flag.
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

bool DrawingSuppressed(const GraphState& state)
{
    return state.Loading || state.DialogOpen;
}

void PaintLunarCalendar(const PaintContext& paint)
{
    const calendar::LunarDrawing drawing =
        calendar::LunarDrawingFor(paint.preferences, LunarSiteOf(paint.state.Site), paint.state.Printing);
    ui::Surface& graph = paint.pictures.graph;
    // The calendar draws in pixels, so the scale is set before the background and the drawing.
    graph.SetPixelScale();
    graph.SetBackColour(drawing.background);
    calendar::DrawLunarCalendar(graph, paint.state.Lunar, paint.state.Run.table, drawing);
}

} // namespace

void PaintGraph(GraphState& state, const data::Preferences& preferences, GraphHost& host)
{
    // Refused while either picture is painting, so a paint raised from inside a paint returns at
    // once, and refused while the table is not current.
    if (DrawingSuppressed(state) || state.FramePainting || state.GraphPainting || !state.EphemerisCurrent)
        return;
    // The flag is set before the busy pointer and the host's calls, which may raise another paint.
    ScopedFlag painting(state.GraphPainting);
    BusyPointer busy(host);
    PaintContext paint{state, preferences, host.Pictures()};
    // The status is cleared on every paint before the legend is written.
    paint.pictures.status.Cls();
    ShowLegend(paint);
    SetFrameLand(state.Geometry, state.Type, preferences);
    if (state.Type == GraphType::LunarCalendar) {
        PaintLunarCalendar(paint);
        // The lunar calendar has no day lines, so it returns here with the main controls shown.
        host.ShowMainControls();
        return;
    }
    // The other types draw with their own code, which joins here.
    const bool dayLines = IsObjectTimetable(state.Type) || state.Type == GraphType::AllPlanets ||
                          state.Type == GraphType::List;
    // Other types, and any geometry with no room for a line, return after the legend without
    // showing the main controls.
    if (!dayLines || !state.Geometry.Drawable())
        return;

    // The scale is set here, because DrawTimetable draws in whatever scale the picture or page
    // already has.
    SetGraphScale(paint.pictures.graph, state.Geometry);
    DrawTimetable(paint);
    host.ShowMainControls();
}

void DrawTimetable(PaintContext& paint)
{
    GraphState& state = paint.state;
    DayLinePainter painter = MakeDayLinePainter(paint);
    const GraphGeometry& g = state.Geometry;
    if (state.Type == GraphType::AllPlanets) {
        // The same guard as the planets' loop: more than three records are needed.
        if (state.Planets.planetCount > 3)
            DrawDayLines(painter, PlanetDayLines(state, paint.preferences), g.SectionStart, g.SectionEnd);
    } else if (state.Type == GraphType::List) {
        // List and single-object graphs rebuild the mask's levels on each paint; All Planets does
        // not read them here.
        state.Levels = AltMaskInit(state.Mask, paint.preferences);
        // List rows take the section bounds rounded to whole days.
        DrawListRows(painter, ListDayLines(state, paint.preferences), RoundInt(g.SectionStart), RoundInt(g.SectionEnd));
    } else {
        state.Levels = AltMaskInit(state.Mask, paint.preferences);
        DrawDayLines(painter, ObjectDayLines(state, paint.preferences), g.SectionStart, g.SectionEnd);
    }
    // Overlays come after all day lines, so they lie on top of the bands.
    DrawWeekendMarks(paint);
    EdgeTicks(paint);
    DrawGrids(paint);
    DrawPhaseMarks(paint);
    // The pointer is not over the graph while it paints: the status line explains the bands.
    BandLegend(paint);
}

void PaintFrame(GraphState& state, const data::Preferences& preferences, GraphHost& host)
{
    // The same guards as PaintGraph but without the table check, so that a stale table still
    // clears the frame below.
    if (DrawingSuppressed(state) || state.FramePainting || state.GraphPainting)
        return;
    PaintContext paint{state, preferences, host.Pictures()};
    if (!state.EphemerisCurrent) {
        paint.pictures.frame.Cls();
        return;
    }
    {
        // This scope ends before PaintGraph is called, because PaintGraph returns at once while
        // FramePainting is set.
        ScopedFlag painting(state.FramePainting);
        // A pending clear is done once and then consumed.
        if (state.FrameClearPending) {
            paint.pictures.frame.Cls();
            state.FrameClearPending = false;
        }
        SetFrameLand(state.Geometry, state.Type, preferences);
        if (state.Type == GraphType::LunarCalendar) {
            paint.pictures.frame.SetPixelScale();
            calendar::LunarCalendarText(paint.pictures.frame, state.Lunar, paint.pictures.frame.PixelHeight());
        } else if (state.Type != GraphType::WorldMap) {
            TimetableText(paint);
        }
    }
    if (state.FrameRepaintPending) {
        PaintGraph(state, preferences, host);
        // The request is cleared after PaintGraph whether or not PaintGraph drew anything.
        state.FrameRepaintPending = false;
    }
}

} // namespace graph
