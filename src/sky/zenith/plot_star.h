#pragma once
// Stars as the sky views draw them: the faintest magnitude the sky's brightness lets show, and a
// star as a small cross of pixels tinted by its class, fading from the centre outwards.
#include <cstdint>

namespace ui {
class Surface;
}

namespace sky {

// The faintest magnitude visible with the Sun at `sunAltitudeDeg`: 7 at -18 degrees or lower, -3.5
// with the Sun above 50 degrees.
double LimitingMagnitude(double sunAltitudeDeg);

// PlotStar: the star of magnitude m at (x, y) (sky units), `step` the brightness lost per magnitude,
// `spectralClass` the code of its class letter (other codes draw white), (dx, dy) one pixel. The
// centre and, the brighter the star, its four neighbours, its diagonals and the points at twice the
// distance, each ring dimmer.
void PlotStar(ui::Surface& surface, double x, double y, double m, double step, std::int16_t spectralClass, double dx,
              double dy);

} // namespace sky
