#pragma once
// PaintSky: the zenith chart drawn layer by layer in its fixed order.
namespace ui {
class Surface;
}

namespace sky {

struct ZenithChart;

// Sets the surface's scale to the view's sky units and draws every layer the options and the Sun's
// altitude allow. The chart must have been prepared (PrepareZenithChart) and sized.
void PaintSky(ui::Surface& surface, ZenithChart& chart);

} // namespace sky
