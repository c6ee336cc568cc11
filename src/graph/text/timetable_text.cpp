#include "graph/text/timetable_text.h"

#include "graph/layout/frame_canvas.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/text/axis_names.h"
#include "graph/text/day_labels.h"
#include "graph/text/hour_labels.h"
#include "graph/text/list_labels.h"
#include "ui/surface.h"

namespace graph {

void TimetableText(const PaintContext& paint)
{
    const GraphState& state = paint.state;
    const GraphGeometry& g = state.Geometry;
    // The lunar calendar and the world map write their own text.
    const bool list = state.Type == GraphType::List;
    const bool dayLines = IsObjectTimetable(state.Type) || state.Type == GraphType::AllPlanets || list;
    if (!dayLines || !g.Drawable())
        return;
    ui::Surface& frame = paint.pictures.frame;
    if (!state.Printing) {
        // picFrame holds nothing but this text; writing it over the last paint's would darken the
        // edges of every glyph.
        frame.Cls();
        SetFrameScale(frame, g);
    }
    FrameCanvas canvas(frame, g, state.Printing ? state.PrintPixelFactor : 1);
    const astro::Zone zone = SetStandardTime(state.Site);
    const bool summerTime = data::IsOn(paint.preferences.USESUMMERTIME);

    std::vector<PlacedText> texts = HourLabelTexts(canvas, zone, summerTime);
    for (const auto& more : {AxisNameTexts(canvas, summerTime),
                             list ? ListLabelTexts(canvas, state, zone)
                                  : DayLabelTexts(canvas, state.Site, zone, IsDayMode(paint.preferences), state.Printing)})
        texts.insert(texts.end(), more.begin(), more.end());
    canvas.Write(texts, Qt::black);
}

} // namespace graph
