#pragma once
// A world map view's toggles and colours from the settings, and its state before the first moment.
#include "world/world_map_view.h"

namespace data {
struct Preferences;
}

namespace world {

// Land, sea, political, object and the six shading colours; dusk, political, markers, grid, day
// mode and summer time; the dusk and night limits of the TWILIGHT setting.
void CopyWorldSettings(WorldMapView& view, const data::Preferences& preferences);

// Clears curves, polygons, times, the Sun's and the Moon's positions and the zone; day mode on and
// Moon, object, markers, grid, political and Now mode off; no site and no object. Keeps the map data.
void ResetWorldMapView(WorldMapView& view);

} // namespace world
