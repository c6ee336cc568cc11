/*
 * Defines the object colour band entry point, which is called with the paint context and one day
 * line.
 */
#include "graph/object_colour_bands.h"

namespace graph {

void DrawObjectColourBands(const PaintContext&, const DayLine&) {}

} // namespace graph
