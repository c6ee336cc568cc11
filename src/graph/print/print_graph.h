#pragma once
// PrintGraph: the page of a print. The graph of the section shown on screen, drawn by the screen's
// code with Printing set, and around it the caption, the rules between the text bands and the boxes
// around the picture and the frame.
#include "graph/print/print_layout.h"
#include "graph/run/paint_context.h"

namespace graph {

// The page's surface has the page window of `layout` (graph pixels times the factor) as its scale
// and the printer's font; every picture of `paint` is that surface. frame: the graph's text bands,
// or the lunar calendar's frame (LunarFrameBands).
void PrintGraph(PaintContext& paint, const PageLayoutState& layout, const TextBands& frame);

// The frame of the lunar calendar in its picture's pixels: picFrame of `frameWidth` x `frameHeight`
// pixels around the picture, with a caption band above the calendar's headers as tall as
// `statusGapPixels`.
TextBands LunarFrameBands(const calendar::LunarCalendar& lunar, int frameWidth, int frameHeight, int statusGapPixels);

} // namespace graph
