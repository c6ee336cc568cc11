#include "graph/run/standard_layers.h"

#include "graph/bands/moon_and_planet_bands.h"
#include "graph/bands/object_colour_bands.h"
#include "graph/overlays/phase_marks.h"
#include "graph/overlays/weekend_marks.h"
#include "graph/text/band_legend.h"
#include "graph/text/edge_ticks.h"
#include "graph/text/graph_legend.h"
#include "graph/text/grid_lines.h"
#include "graph/text/timetable_text.h"

namespace graph {

void StandardGraphLayers::DrawColourBands(const PaintContext& paint, const DayLine& line)
{
    // The Moon's band lies under the object's, which must stay readable where both are up.
    DrawMoonAndPlanetBands(paint, line);
    DrawObjectColourBands(paint, line);
}

void StandardGraphLayers::DrawFrameText(const PaintContext& paint)
{
    TimetableText(paint);
}

void StandardGraphLayers::ShowLegend(const PaintContext& paint)
{
    graph::ShowLegend(paint);
}

void StandardGraphLayers::DrawOverDayLines(const PaintContext& paint)
{
    DrawWeekendMarks(paint);
    EdgeTicks(paint);
    DrawGrids(paint);
    DrawPhaseMarks(paint);
}

void StandardGraphLayers::ShowStatus(const PaintContext& paint)
{
    // The pointer is not over the graph while it paints: the status line explains the bands.
    BandLegend(paint);
}

} // namespace graph
