#pragma once
// The legend strip under the graph.
#include "graph/run/paint_context.h"

namespace graph {

// ShowLegend: the legend strip of the type, when the layout gave it a height.
void ShowLegend(const PaintContext& paint);

} // namespace graph
