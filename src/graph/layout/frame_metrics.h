#pragma once
// The measures in which the graph's frame is laid out: twips (1/1440 inch) per screen pixel and the
// size of the letter "X" in the frame's font. The window measures them; tests fix them.
namespace ui {
class Surface;
}

namespace graph {

struct FrameMetrics {
    double twipsPerPixelX = 15; // 15 at 96 dots per inch
    double twipsPerPixelY = 15;
    double charWidth = 120;     // twips: width and height of "X" in picFrame's font
    double charHeight = 240;
};

// The metrics of a surface: its resolution and its present font's "X".
FrameMetrics MeasureFrameMetrics(const ui::Surface& frame);

} // namespace graph
