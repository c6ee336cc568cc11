#pragma once
// The four pictures of the darkness graph, as the main window (or an offscreen copy) supplies them.
namespace ui {
class Surface;
}

namespace graph {

struct GraphPictures {
    ui::Surface& graph;  // picGraph: the day lines
    ui::Surface& frame;  // picFrame: the axis text around the graph
    ui::Surface& status; // picStatus: the status line
    ui::Surface& legend; // picLegend: the legend strip
};

} // namespace graph
