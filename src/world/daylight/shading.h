#pragma once
// Twilight, dusk and night over the map, and where the Moon and the object are up.
#include "world/world_map_view.h"

namespace ui {
class Surface;
}

namespace world {

// Fills the curve polygons with the colours of the mode, combining them with the map underneath
// (AND, or NOT-XOR for the night mode and the Moon and object over the shading), then outlines the
// Moon's and the object's in dots and the Sun's horizon in black. The drawing state is given back.
void DrawShading(ui::Surface& surface, const WorldMapView& view);

} // namespace world
