/*
 * Turns a site record into the graph's site, then derives from that site its standard zone, the
 * event-search context for one day and the lunar calendar's view of it. SetupSite runs first. The
 * other functions read only the GraphSite it returns, so a blank-named site reaches them with
 * latitude, longitude and hours all zero.
 */
#include "graph/layout/graph_site.h"

#include "astro/sidereal_time.h"
#include "astro/standard_time.h"

namespace graph {

GraphSite SetupSite(const data::Site& record)
{
    GraphSite site;
    site.SiteName = record.name.trimmed();
    // The early return leaves latitude, west longitude and hours from UT at their zero defaults,
    // which places the site on the equator at Greenwich on UT.
    if (site.SiteName.isEmpty()) {
        site.SiteName = QStringLiteral("Equator");
        return site;
    }
    site.latitudeDeg = record.latitude;
    site.westLongitudeDeg = record.westLongitude;
    site.hoursFromUt = record.hoursFromUt;
    return site;
}

astro::Zone SetStandardTime(const GraphSite& site)
{
    return astro::StandardTimeZone(site.westLongitudeDeg, site.hoursFromUt);
}

astro::EventContext DayEventContext(const GraphSite& site, const astro::Zone& zone, double julianDay)
{
    astro::EventContext context;
    context.site = astro::MakeSiteQuantities(site.latitudeDeg, site.westLongitudeDeg, site.hoursFromUt);
    context.zoneHours = zone.zoneHours;
    // Sidereal time is taken at 0h UT of julianDay, so the caller must pass the day's 0h Julian
    // date, not a moment within it.
    context.daySiderealTime = astro::SiderealTimeAtZeroHours(julianDay);
    return context;
}

calendar::LunarSite LunarSiteOf(const GraphSite& site)
{
    return {!site.SiteName.trimmed().isEmpty(), site.latitudeDeg, site.hoursFromUt};
}

} // namespace graph
