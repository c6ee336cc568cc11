/*
 * Fills a view for one moment at one site in this order: settings, zone, site, time, then the
 * Sun's and Moon's positions. ClickWorld resets the view, runs the same steps, and then sets the
 * Moon's illuminated fraction and an optional object. The order matters because MapSunMoon reads
 * the moment that SetMapTime wrote and sets the illumination to 1, which ClickWorld then
 * overwrites.
 */
#include "world/prepare_world_map.h"

#include "world/time/map_time.h"
#include "world/world_settings.h"

#include <cmath>

namespace world {

void SetWorldSite(WorldMapView& view, const WorldSite& site)
{
    // Any change, including the name, clears GeometrySet so the next PrepareWorldGeometry
    // recentres the map.
    if (view.SiteName != site.name || view.SiteWestLongitude != site.westLongitude || view.SiteLatitude != site.latitude)
        view.GeometrySet = false;
    view.SiteName = site.name;
    view.SiteWestLongitude = site.westLongitude;
    view.SiteLatitude = site.latitude;
}

int ZoneMinutes(const WorldSite& site, bool summer)
{
    // The zone is rounded to whole minutes: 5.5 hours gives 330, or 390 with summer time.
    return int(std::lround(site.hoursFromUt * 60)) + (summer ? 60 : 0);
}

void PrepareWorldMap(WorldMapView& view, const data::Preferences& preferences, const WorldSite& site,
                     bool summer, const QDateTime& local)
{
    CopyWorldSettings(view, preferences);
    view.Summer = summer;
    view.MinutesFromUt = ZoneMinutes(site, summer);
    SetWorldSite(view, site);
    SetMapTime(view, local, view.MinutesFromUt);
    MapSunMoon(view);
}

void ClickWorld(WorldMapView& view, const data::Preferences& preferences, const WorldSite& site, bool summer,
                double momentJulian, double moonIlluminated, const WorldObject* object)
{
    ResetWorldMapView(view);
    // The Julian moment is turned into local time with the site's zone minutes, and SetMapTime
    // takes the same minutes off again to get UT.
    PrepareWorldMap(view, preferences, site, summer, LocalOfJulian(momentJulian, ZoneMinutes(site, summer)));
    view.MoonIlluminated = moonIlluminated;
    // An object is taken only when its declination is above NoObject; otherwise the object fields
    // stay as ResetWorldMapView left them.
    if (object && object->declination > NoObject) {
        view.ObjectType = object->type;
        view.ObjectName = object->name;
        view.ObjectRa = object->rightAscension;
        view.ObjectDec = object->declination;
        view.ObjectAvailable = true;
    }
}

} // namespace world
