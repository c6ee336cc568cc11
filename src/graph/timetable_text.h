#pragma once
// The reading aids around the day lines: hour and date labels, edge ticks, grids and the legend.
#include "graph/graph_layers.h"

namespace graph {

void TimetableText(const PaintContext& paint);
void ShowGraphLegend(const PaintContext& paint);
void DrawEdgeTicks(const PaintContext& paint);
void DrawGridLines(const PaintContext& paint);

} // namespace graph
