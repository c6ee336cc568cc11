#pragma once
// The per-day loop of the single-object graphs: a three-day window slides over the run's table, and
// each day of the section in view gets its events and its day line.
#include "graph/run/paint_context.h"

namespace graph {

// DrawObjectTimetable: draws the day lines whose dates lie in [sectionStart, sectionEnd].
void DrawObjectTimetable(PaintContext& paint, double sectionStart, double sectionEnd);

} // namespace graph
