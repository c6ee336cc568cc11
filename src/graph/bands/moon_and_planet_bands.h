#pragma once
// The Moon's band and the planets' bands and marks over the sunlit and the dark span of a day line.
#include "graph/run/paint_context.h"

namespace graph {

void DrawMoonAndPlanetBands(const PaintContext& paint, const DayLine& line);

} // namespace graph
