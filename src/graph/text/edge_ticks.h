#pragma once
// Hour and day ticks along the graph's edges.
#include "graph/run/paint_context.h"

namespace graph {

// EdgeTicks: hour and day ticks along the graph's edges, unless grid lines drawn over them in the
// inverting mode take their place.
void EdgeTicks(const PaintContext& paint);

} // namespace graph
