#pragma once
// Whether the Sun, the Moon and the object are up at a point of the Earth, and its daylight class.
#include "world/world_map_view.h"

#include <QString>

namespace world {

struct PointStatus {
    double x = 0, y = 0;                // pixel
    double latitude = 0, longitude = 0; // degrees, east positive
    double sunAltitude = 0, moonAltitude = 0; // apparent, degrees
    double objectAltitude = NoObject;        // degrees; NoObject when there is none
    QString sunText, moonText, objectText, daylightClass;
};

// The status at a latitude and longitude (degrees, east positive) at the view's moment.
PointStatus StatusAt(const WorldMapView& view, double latitude, double longitude);

// The status of the point under pixel (x, y), by the inverse projection.
PointStatus StatusAtPixel(const WorldMapView& view, double x, double y);

// The status of the view's site (no site: the point at latitude -100 is the pole's reflection,
// harmless, and the line names no place).
PointStatus SiteStatus(const WorldMapView& view);

// The status line: over the map (`overMap`) the point's position, else the site's name and position,
// then the class, the Sun's text and altitude, with the Moon on the Moon's, and with `withObject`
// and the object on the object's.
QString WorldStatusText(const WorldMapView& view, const PointStatus& status, bool overMap, bool withObject);

} // namespace world
