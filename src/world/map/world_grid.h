#pragma once
// Meridians and parallels every 10 degrees, labelled every 30.
#include "world/world_map_view.h"

#include <QString>

namespace ui {
class Surface;
}

namespace world {

// Labels of the grid: "0", "30W", "180E"; "0", "30 N", "60 S".
QString MeridianLabel(int longitude);
QString ParallelLabel(int latitude);

// Black lines, dotted but solid at multiples of 30 degrees, which are labelled at the top and left
// edges. Nothing unless the view's grid is on.
void DrawWorldGrid(ui::Surface& surface, const WorldMapView& view);

} // namespace world
