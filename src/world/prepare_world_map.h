#pragma once
// A view made ready for one moment at one site, as the main window and noctigram-batch do it.
#include "world/world_map_view.h"

#include <QDateTime>

namespace data {
struct Preferences;
}

namespace world {

struct WorldSite {
    QString name;                                  // "" without a site
    double westLongitude = NoSiteWestLongitude;    // degrees, west positive
    double latitude = NoSiteLatitude;              // degrees
    double hoursFromUt = 0;                        // east positive
};

// The site's name and position; a new site needs new geometry.
void SetWorldSite(WorldMapView& view, const WorldSite& site);

// Settings copied, the site, the zone (the site's hours, plus one with `summer`), the moment from
// the local date and time, and the Sun's and the Moon's positions.
void PrepareWorldMap(WorldMapView& view, const data::Preferences& preferences, const WorldSite& site,
                     bool summer, const QDateTime& local);

// The object a clicked moment shows on the world map window: its type and name, and its right
// ascension and declination of date (radians).
struct WorldObject {
    QString type;
    QString name;
    double rightAscension = NoObject;
    double declination = NoObject;
};

// The world map window's view of a clicked moment (UT Julian day): reset, the settings, the site,
// the moment's UT and local texts in the site's zone (`summer` adds an hour), the Sun and the Moon
// (with the Moon's illuminated fraction, 0 to 1) and the object when there is one.
void ClickWorld(WorldMapView& view, const data::Preferences& preferences, const WorldSite& site, bool summer,
                double momentJulian, double moonIlluminated, const WorldObject* object);

// The zone minutes of a site: its hours from UT times 60, plus 60 with summer time.
int ZoneMinutes(const WorldSite& site, bool summer);

} // namespace world
