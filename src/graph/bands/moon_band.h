#pragma once
// The Moon's band over the day lines: the Moon's colour wherever it is up within a span.
#include "graph/run/paint_context.h"

namespace graph {

// MoonBand: over one span of the day line, MOONCOLOUR (PRINTMOONCOLOUR on paper) wherever the Moon
// is up, across the rows the sky band covers from a pen width into the line (only that row on lines
// of fewer than 3 pixels); on the "Moon" graph with the mask shown, the mask's levels over it (the
// Moon's crossings corrected for its parallax); with SHOWMOONTRANSIT a white tick two pens wide at a
// transit inside the span. Nothing while the Moon is not shown, or when it neither rises nor sets on
// the line's day.
void MoonBand(const PaintContext& paint, const DayLine& line, DaySpan span);

} // namespace graph
