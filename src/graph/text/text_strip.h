#pragma once
// A band of the frame that holds a row of text and marks: the legend strip and the status line. On
// the screen each is a picture of its own, measured in its pixels; on paper a stretch of the page
// across the frame, in the page's units.
#include "graph/run/paint_context.h"

namespace graph {

struct TextStrip {
    ui::Surface& surface;
    double left = 0;
    double right = 0;
    double top = 0;    // the y of the top edge
    double height = 0; // surface units, positive
    double down = 1;   // +1 when y grows down the device

    double Width() const { return right - left; }
    // The y `offset` below the top edge.
    double Y(double offset) const { return top + down * offset; }
};

// The whole picture, one unit per pixel: picLegend or picStatus on the screen.
TextStrip PictureStrip(ui::Surface& picture);

// The rows of the page between two y values of the graph's coordinates, across the frame.
TextStrip PageStrip(ui::Surface& page, const TextBands& text, double edge1, double edge2, int factor);

// The legend strip and the status line of a paint: their pictures, or on paper the legend's rows
// under the caption and the status row at the frame's foot.
TextStrip LegendStripOf(const PaintContext& paint);
TextStrip StatusStripOf(const PaintContext& paint);

} // namespace graph
