#pragma once
namespace ui {
class Surface;
}

namespace sky {

struct ZenithChart;

// PlotLegend: the grids shown (left stack, with the grids on) and the names and background layers
// drawn (right stack, with swatches for the Milky Way and the zodiacal light), each stack resting on
// the bottom edge.
void PlotLegend(ui::Surface& surface, const ZenithChart& chart);

} // namespace sky
