#pragma once
// The reading aids around and over the day lines, as the graph's layers draw them: the axis text
// (hour labels, axis names, day labels), the legend strip, the edge ticks and the grid lines.
#include "graph/graph_layers.h"

namespace graph {

// TimetableText: the axis text of the day-line graphs on picFrame (on paper, around the graph).
void TimetableText(const PaintContext& paint);
// ShowLegend: the legend strip of the type, when the layout gave it a height.
void ShowLegend(const PaintContext& paint);
// EdgeTicks: hour and day ticks along the graph's edges, unless grid lines drawn over them in the
// inverting mode take their place.
void EdgeTicks(const PaintContext& paint);
// DrawGrids: hour and day grid lines while the "&Grid" toggle is on.
void DrawGrids(const PaintContext& paint);

} // namespace graph
