#pragma once
// The tropics, the polar circles, the equator, the sub-solar point and the site.
#include "world/status/point_status.h"
#include "world/world_map_view.h"

namespace ui {
class Surface;
}

namespace world {

// Latitude and longitude (degrees, east positive, -180..180) where the Sun stands in the zenith.
LatLon SubSolarPoint(const WorldMapView& view);

// Blue dashed tropics and polar circles, the solid equator, their labels, and the orange "Sub-sun".
// Nothing unless the view's markers are on.
void DrawWorldMarkers(ui::Surface& surface, const WorldMapView& view);

// A red dot outlined in white at the site, its name below, black while the Sun is up there (by
// `status`) and white otherwise.
void DrawSiteMarker(ui::Surface& surface, const WorldMapView& view, const PointStatus& status);

} // namespace world
