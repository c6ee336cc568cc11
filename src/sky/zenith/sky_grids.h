#pragma once
// The zenith chart's coordinate grids: the equatorial, ecliptic and galactic families (grid lines,
// great circle with ticks, labels) and the horizontal grid, the labels at horizon crossings and the
// cardinal points.
namespace ui {
class Surface;
}

namespace sky {

struct ZenithChart;

void DrawEquator(ui::Surface& surface, ZenithChart& chart);
void DrawEcliptic(ui::Surface& surface, ZenithChart& chart);
void DrawGalactic(ui::Surface& surface, ZenithChart& chart);
void DrawHorizontalGrids(ui::Surface& surface, const ZenithChart& chart);
void DrawHorizontalLabels(ui::Surface& surface, const ZenithChart& chart);
// The labels gathered at horizon crossings, bold in their family's colour; the list is emptied.
void DrawGridLabels(ui::Surface& surface, ZenithChart& chart);
void DrawCardinalPoints(ui::Surface& surface, const ZenithChart& chart);

} // namespace sky
