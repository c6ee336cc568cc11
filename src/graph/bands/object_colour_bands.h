#pragma once
// The object's band in object colours (by day and by night, by altitude-mask level) and the Sun's
// altitude levels for the "Sun" graph.
#include "graph/run/paint_context.h"

namespace graph {

void DrawObjectColourBands(const PaintContext& paint, const DayLine& line);

} // namespace graph
