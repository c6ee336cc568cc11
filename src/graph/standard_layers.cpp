#include "graph/standard_layers.h"

#include "graph/band_legend.h"
#include "graph/moon_planet_overlays.h"
#include "graph/object_colour_bands.h"
#include "graph/timetable_text.h"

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
