#pragma once
// The names of the two time axes, "LOCAL TIME" (or "SUMMER TIME") and "UNIVERSAL TIME", spelled out
// one letter at a time along the axes.
#include "graph/layout/frame_canvas.h"

#include <QString>

#include <vector>

namespace graph {

// ShowLabels: the letters of `word`, each centred on the axis line `origin` (an x in landscape, a y in
// portrait), the first at `start` along the time axis and each next one `spacing` further down the
// page (landscape) or across it (portrait). A blank takes its place without being written.
std::vector<PlacedText> ShowLabels(const FrameCanvas& canvas, const QString& word, double origin, double start,
                                   double spacing);

// Both names, centred on the middle of the time axis: in landscape in the left and right margins, in
// portrait in the text bands above and below the hour labels. Letters stand an eleventh of the axis
// apart, at most 2.5 character widths in portrait; an axis too short for eleven letters spaces them
// by a sixth and shows only the first word. "UNIVERSAL" shrinks to "UNIVER" where it does not fit.
std::vector<PlacedText> AxisNameTexts(const FrameCanvas& canvas, bool summerTime);

} // namespace graph
