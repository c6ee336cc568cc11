#pragma once
// The horizon view's layers from the sky tables: stars, planets, and the names of stars, planets
// and constellations, at (HorizonX(azimuth), altitude) and repeated across the seam.
namespace ui {
class Surface;
}

namespace sky {

struct HorizonView;

// A star strictly brighter than the limit; planets at or brighter than it (not for "All Planets").
void DrawStars(ui::Surface& surface, const HorizonView& view);
void DrawPlanets(ui::Surface& surface, const HorizonView& view);
// Each name 3 pixels right of and 2 pixels above its star or planet.
void DrawStarNames(ui::Surface& surface, const HorizonView& view);
void DrawPlanetNames(ui::Surface& surface, const HorizonView& view);
// Each name centred on its label point, standing on it.
void DrawConstellationNames(ui::Surface& surface, const HorizonView& view);

} // namespace sky
