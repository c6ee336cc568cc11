#pragma once
// The sea, the land, the lakes and the lines of WORLD.DAT.
#include "world/world_map_view.h"

namespace ui {
class Surface;
}

namespace world {

// Clears the picture to the sea colour and draws the view's pixel lines in file order by their
// codes: land and water filled without outline, political boundaries only when on, other lines as
// polylines. The surface's drawing state is given back.
void DrawBaseMap(ui::Surface& surface, const WorldMapView& view);

} // namespace world
