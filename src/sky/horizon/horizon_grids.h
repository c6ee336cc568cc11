#pragma once
// The horizon view's grids: azimuth and altitude lines, the equator, the ecliptic and the galactic
// equator with their ticks, labels and poles, the legend along the top, and the cardinal points.
namespace ui {
class Surface;
}

namespace sky {

struct HorizonView;

void DrawAzimuthLines(ui::Surface& surface, const HorizonView& view);
void DrawAltitudeLines(ui::Surface& surface, const HorizonView& view);
// The great circles need the moment's frame; nothing without a moment.
void DrawEquator(ui::Surface& surface, const HorizonView& view);
void DrawEcliptic(ui::Surface& surface, const HorizonView& view);
void DrawGalactic(ui::Surface& surface, const HorizonView& view);
// One row along the top edge naming the lines shown, each in its colour.
void PlotLegend(ui::Surface& surface, const HorizonView& view);
// "N", "E", "S", "W" standing on the horizon line, bold, repeated across the seam.
void DrawCardinalPoints(ui::Surface& surface, const HorizonView& view);

} // namespace sky
