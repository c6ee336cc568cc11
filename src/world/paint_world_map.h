#pragma once
// The whole world map of one moment, in the order of the window that shows it.
#include "world/status/point_status.h"
#include "world/world_map_view.h"

namespace ui {
class Surface;
}

namespace world {

// The main window draws its site marker under the grid and markers; the world map window over them.
enum class WorldPaintOrder { MainWindow, WorldWindow };

// Reads WORLD.DAT of `programFolder` into the view once.
void LoadViewData(WorldMapView& view, const QString& programFolder);

// Geometry for a picture of the given size when it changed or was cleared, and the pixel copy
// when that is out of date.
void PrepareWorldGeometry(WorldMapView& view, int widthPixels, int heightPixels);

// Sets the surface to pixels and draws the base map, the shading, the site marker, the grid and
// the markers. A device that cannot combine pixels (paper, PDF) gets the map through an image, so
// that the shading keeps the land and sea under it.
void PaintWorldMap(ui::Surface& surface, WorldMapView& view, WorldPaintOrder order);

} // namespace world
