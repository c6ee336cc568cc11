#pragma once
// The per-day loop of the "All Planets" graph: the loop of the single-object graphs over the planet
// table, with the seven planets' events in place of one object's.
#include "graph/run/paint_context.h"

namespace graph {

// DrawPlanetsTimetable: draws the day lines whose dates lie in [sectionStart, sectionEnd]; nothing
// when the planet table holds 3 records or fewer.
void DrawPlanetsTimetable(PaintContext& paint, double sectionStart, double sectionEnd);

} // namespace graph
