#pragma once
// The plate carree projection of the world map, centred on the site's longitude.
#include "world/world_map_view.h"

namespace world {

// The shift that puts the site in the middle of a picture of `visibleDegrees` of longitude
// (180 x width / height). Without a site the map centres on Greenwich.
double CentredShift(double siteWestLongitude, double visibleDegrees);

// Scale (picture height / 180 pixels per degree), extents and shift for a picture of the given
// size in pixels, centred on the view's site; clears the pixel copy. Nothing for an empty picture.
void SetupWorldMap(WorldMapView& view, int widthPixels, int heightPixels);

// Pixel x, y of a latitude and longitude (degrees, east positive) with the view's shift.
QPointF ProjectPoint(const WorldMapView& view, double latitude, double longitude);

// x of a longitude after the shift is brought into -180..180: the place the curves and the
// sub-solar point use.
double WrappedX(const WorldMapView& view, double longitude);

// Latitude and longitude (-180..180, east positive) of a pixel; both 0 while the scale is not set.
LatLon PixelToLatLon(const WorldMapView& view, double x, double y);

// Brings degrees into -180..180 by adding or subtracting 360.
double WrapDegrees(double degrees);

// Builds the pixel copy of the view's points and lines: every point projected, then again shifted
// by a whole turn (left when the shift is positive, else right), and every line twice.
void WorldPixels(WorldMapView& view);

} // namespace world
