#include "graph/run/draw_graph.h"

#include "graph/layout/frame_layout.h"
#include "graph/layout/graph_setup.h"
#include "graph/run/graph_run.h"
#include "ui/surface.h"
#include "ui/windows_colour.h"

namespace graph {

namespace {

void LayOutGraph(GraphState& state, const data::Preferences& preferences, GraphHost& host)
{
    SetupGraphType(state, preferences);
    SetupHours(state.Geometry, preferences);
    state.Geometry.SectionStart = state.Type == GraphType::List ? 1 : state.GraphStart;
    state.Geometry.SectionEnd = 0; // not placed yet: the section starts at the first line

    const FrameArea area = host.PlaceFrame();
    host.ApplyLayout(PositionFrameControls(state, preferences, area.width, area.height, area.metrics));

    // A picture takes its new background at once, as it does when its colour is set.
    const GraphPictures pictures = host.Pictures();
    using ui::ColourFromWindowsRgb;
    const bool lunar = state.Type == GraphType::LunarCalendar;
    pictures.graph.SetBackColour(ColourFromWindowsRgb(lunar ? preferences.LUNARSKY : preferences.BACKCOLOUR));
    pictures.frame.SetBackColour(ColourFromWindowsRgb(preferences.FRAMEBACKCOLOUR));
    pictures.status.SetBackColour(ColourFromWindowsRgb(preferences.STATUSBACKCOLOUR));
    pictures.graph.Cls();
    pictures.frame.Cls();
    pictures.status.Cls();
    pictures.legend.Cls();
    host.SetCaption();
    state.FrameRepaintPending = true;
    state.LayoutCurrent = true;
}

} // namespace

double GraphFinishFor(double graphStart, double finishDate)
{
    return finishDate - graphStart < data::MinimumDays ? graphStart + data::MinimumDays : finishDate;
}

void DrawGraph(GraphState& state, const data::Preferences& preferences, GraphHost& host)
{
    if (state.Loading || state.DialogOpen)
        return;
    if (preferences.INPUTBAR != 0)
        host.FocusDrawButton();

    // A single-night list in night mode shows the night that begins on the start date.
    const bool nightList = GraphTypeFromName(preferences.CurrentType) == GraphType::List && !IsDayMode(preferences);
    const double graphStart = state.StartDate + (nightList ? 1 : 0);
    // Held here and not only when laying out, so that the range drawn is always the range computed.
    const double graphFinish = GraphFinishFor(graphStart, state.FinishDate);
    if (graphStart != state.GraphStart || graphFinish != state.GraphFinish)
        state.EphemerisCurrent = false;
    state.GraphStart = graphStart;
    state.GraphFinish = graphFinish;

    if (!state.EphemerisCurrent || !state.LayoutCurrent)
        LayOutGraph(state, preferences, host);
    if (state.EphemerisCurrent || !GraphEphemInit(state, preferences))
        return;

    {
        BusyPointer busy(host);
        if (!RunEphemeris(state, preferences, host))
            return;
    }
    host.Pictures().graph.Cls();
    state.EphemerisCurrent = true;
    host.RequestRepaint();
}

} // namespace graph
