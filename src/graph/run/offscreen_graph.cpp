/*
 * Implements GraphHost over four image surfaces, so that the shared request, layout and paint code
 * can run without a window. Request and ResizeFrame both end in Repaint, which paints the frame
 * and then the graph, unless the frame paint already painted the graph because a new layout set
 * FrameRepaintPending. ApplyLayout keeps the layout and sizes the surfaces from it, and FrameImage
 * later pastes the legend and status into the frame at the places that layout gave them.
 * LoadCurrentObject checks that the state holds the object the current type needs, and only then
 * sets the band levels.
 */
#include "graph/run/offscreen_graph.h"

#include "astro/planet_tables.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/rounding.h"
#include "graph/run/draw_graph.h"
#include "graph/run/paint_graph.h"
#include "ui/message_box.h"

namespace graph {

namespace {

// Whether the object that the caller put into the state is there; if not, the main window's message.
bool ObjectPresent(bool present, const char* message)
{
    // The message appears only for a missing object; the flag is passed back so that callers can
    // assign it directly.
    if (!present)
        ui::ShowMessage(QString::fromLatin1(message));
    return present;
}

} // namespace

OffscreenGraph::OffscreenGraph(const data::Preferences& preferences, QSize frameSize,
                               std::optional<FrameMetrics> metrics)
    : preferences_(preferences), frame_(frameSize), graph_(QSize()), status_(QSize()), legend_(QSize())
{
    // Metrics given by the caller win; otherwise they are measured from the frame surface.
    metrics_ = metrics ? *metrics : MeasureFrameMetrics(frame_);
}

void OffscreenGraph::SetSite(const data::Site& site)
{
    state_.Site = SetupSite(site);
}

bool OffscreenGraph::Request(const GraphRequest& request)
{
    const bool accepted = RequestGraph(state_, preferences_, request, *this);
    // The repaint follows every request, accepted or not.
    Repaint();
    return accepted;
}

void OffscreenGraph::Repaint()
{
    // A frame paint after a new layout paints the graph itself.
    const bool graphPaintedWithFrame = state_.FrameRepaintPending;
    // The flag is read before PaintFrame because PaintFrame clears it after painting the graph;
    // read afterwards, it would be false and the graph would be painted a second time.
    PaintFrame(state_, preferences_, *this);
    if (!graphPaintedWithFrame)
        PaintGraph(state_, preferences_, *this);
}

void OffscreenGraph::ResizeFrame(QSize frameSize)
{
    frame_.Resize(frameSize);
    // Clearing LayoutCurrent makes DrawGraph lay the frame out again for the new size before the
    // repaint.
    state_.LayoutCurrent = false;
    DrawGraph(state_, preferences_, *this);
    Repaint();
}

bool OffscreenGraph::LoadCurrentObject()
{
    const GraphType type = GraphTypeFromName(preferences_.CurrentType);
    bool loaded = false;
    switch (type) {
    case GraphType::Sun:
    case GraphType::Moon:
    case GraphType::AllPlanets:
        loaded = true;
        break;
    case GraphType::LunarCalendar:
        // Returning here skips SetBandLevels, so the calendar gets no bands.
        return true; // no band levels: the calendar has no day lines
    case GraphType::Fixed:
        loaded = ObjectPresent(!state_.Fixed.name.trimmed().isEmpty(), "Fixed object not found");
        break;
    case GraphType::Planet:
        loaded = ObjectPresent(astro::PlanetFromName(preferences_.CurrentPlanet.trimmed().toStdString()).has_value(),
                               "Planet not found");
        break;
    case GraphType::Moving:
        loaded = ObjectPresent(!QString::fromStdString(state_.Moving.name).trimmed().isEmpty(),
                               "Moving object not found");
        break;
    case GraphType::MeteorStream:
        loaded = ObjectPresent(!QString::fromStdString(state_.Meteor.name).trimmed().isEmpty(),
                               "Meteor stream not found");
        break;
    case GraphType::List:
        loaded = ObjectPresent(state_.List.Count() > 0, "List not found");
        break;
    // Any type not listed above stays unloaded: false, with no message and no band levels.
    default:
        break;
    }
    // Band levels are set only for a loaded object, from the day line's pixel height and the type.
    if (loaded)
        state_.Bands = SetBandLevels(preferences_.DAYPIXELS, type);
    return loaded;
}

FrameArea OffscreenGraph::PlaceFrame()
{
    // The frame's area in twips is its pixel size times twips per pixel, for example 800 pixels at
    // 15 twips per pixel give 12000 twips.
    return {frame_.PixelWidth() * metrics_.twipsPerPixelX, frame_.PixelHeight() * metrics_.twipsPerPixelY, metrics_};
}

QRect OffscreenGraph::PixelRect(const TwipsRect& rect) const
{
    // The inverse of PlaceFrame: twips divided by twips per pixel and rounded, so 12000 twips at
    // 15 give 800 pixels again.
    return QRect(RoundInt(rect.left / metrics_.twipsPerPixelX), RoundInt(rect.top / metrics_.twipsPerPixelY),
                 RoundInt(rect.width / metrics_.twipsPerPixelX), RoundInt(rect.height / metrics_.twipsPerPixelY));
}

void OffscreenGraph::ApplyLayout(const FrameLayout& layout)
{
    layout_ = layout;
    // The graph counts as shown only when the layout was placed and asked for it; ClearGraph reads
    // this flag.
    graphShown_ = layout.placed && layout.graphShown;
    // picGraph covers its part of picFrame, as the child window does on the screen.
    graph_.ShowInside(frame_, PixelRect(layout.graph).topLeft(),
                      graphShown_ ? QSize(state_.Geometry.PictureWidth, state_.Geometry.PictureHeight) : QSize());
    // A layout that was not placed gives the status an empty size; the legend has a size only when
    // it is shown.
    status_.Resize(layout.placed ? PixelRect(layout.status).size() : QSize());
    legend_.Resize(layout.legendShown ? PixelRect(layout.legend).size() : QSize());
}

void OffscreenGraph::ClearFrame()
{
    frame_.Cls();
    status_.Cls();
    legend_.Cls();
}

void OffscreenGraph::ClearGraph()
{
    // A hidden picGraph shows the frame's background where it stood.
    if (graphShown_) {
        // The graph's own back colour is kept and restored, so that only this clear uses the
        // frame's colour.
        const QColor graphBack = graph_.BackColour();
        graph_.SetBackColour(frame_.BackColour());
        graph_.Cls();
        graph_.SetBackColour(graphBack);
    }
    // Once reset, a second ClearGraph leaves graph_ alone until ApplyLayout shows the graph again.
    graphShown_ = false;
    status_.Cls();
}

QImage OffscreenGraph::FrameImage()
{
    // Each call pastes the legend and status into the frame surface itself, over the frame's
    // pixels there; the graph is not pasted because it already lies inside the frame.
    if (layout_.legendShown)
        frame_.Paste(PixelRect(layout_.legend).topLeft(), legend_.Image());
    if (layout_.placed)
        frame_.Paste(PixelRect(layout_.status).topLeft(), status_.Image());
    return frame_.Image();
}

} // namespace graph
