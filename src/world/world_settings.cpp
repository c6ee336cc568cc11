/*
 * Copies a world map view's colours and toggles from the preferences, and puts a view back to its
 * defaults. CopyWorldSettings reads each integer flag as true when it is non-zero.
 * ResetWorldMapView keeps the loaded map data and the twilight limits.
 */
#include "world/world_settings.h"

#include "astro/day_events.h"
#include "data/preferences.h"

namespace world {

void CopyWorldSettings(WorldMapView& view, const data::Preferences& preferences)
{
    view.LandColour = preferences.WORLDLANDCOLOUR;
    view.SeaColour = preferences.WORLDSEACOLOUR;
    view.PoliticalColour = preferences.WORLDPOLITICALCOLOUR;
    view.ObjectColour = preferences.WORLDOBJECTCOLOUR;
    view.DayTwilightColour = preferences.WORLDDTWILIGHTCOLOUR;
    view.DayDuskColour = preferences.WORLDDDUSKCOLOUR;
    view.DayNightColour = preferences.WORLDDNIGHTCOLOUR;
    view.NightTwilightColour = preferences.WORLDNTWILIGHTCOLOUR;
    view.NightDuskColour = preferences.WORLDNDUSKCOLOUR;
    view.NightNightColour = preferences.WORLDNNIGHTCOLOUR;
    view.DuskOn = preferences.WORLDDUSKON != 0;
    view.PoliticalOn = preferences.WORLDPOLITICALON != 0;
    view.MarkersOn = preferences.WORLDMARKERSON != 0;
    view.GridOn = preferences.WORLDGRIDSON != 0;
    view.DayMode = preferences.WORLDDAYMODE != 0;
    view.Summer = preferences.WORLDSUMMER != 0;
    // The TWILIGHT text sets the dusk and night altitude limits, stored as T2 and T3. T1 and T4
    // keep their defaults.
    const astro::TwilightAltitudes twilight = astro::SetTwilightAltitudes(preferences.TWILIGHT.toStdString());
    view.T2 = twilight.dusk;
    view.T3 = twilight.night;
}

void ResetWorldMapView(WorldMapView& view)
{
    // A default-built view is the starting point, so the site, object, colours, curves and times
    // all return to WorldMapView's initial values.
    WorldMapView reset;
    reset.DataLoaded = view.DataLoaded;
    reset.Data = std::move(view.Data);
    // T2 and T3 are carried over because only CopyWorldSettings sets them. A reset on its own
    // would otherwise lose the TWILIGHT setting.
    reset.T2 = view.T2;
    reset.T3 = view.T3;
    view = std::move(reset);
}

} // namespace world
