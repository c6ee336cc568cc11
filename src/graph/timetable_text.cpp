/*
 * Four graph layer painters; each takes the paint context and draws nothing.
 */
#include "graph/timetable_text.h"

namespace graph {

void TimetableText(const PaintContext&) {}
void ShowGraphLegend(const PaintContext&) {}
void DrawEdgeTicks(const PaintContext&) {}
void DrawGridLines(const PaintContext&) {}

} // namespace graph
