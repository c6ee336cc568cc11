#pragma once
// The Moon's band, the planets' bands and marks, and the weekend and Moon-phase marks.
#include "graph/graph_layers.h"

namespace graph {

void DrawMoonAndPlanetBands(const PaintContext& paint, const DayLine& line);
void DrawWeekendMarks(const PaintContext& paint);
void DrawPhaseMarks(const PaintContext& paint);

} // namespace graph
