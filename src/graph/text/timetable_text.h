#pragma once
// The axis text of the day-line graphs: hour labels, axis names and day labels.
#include "graph/run/paint_context.h"

namespace graph {

// TimetableText: the axis text of the day-line graphs on picFrame (on paper, around the graph).
void TimetableText(const PaintContext& paint);

} // namespace graph
