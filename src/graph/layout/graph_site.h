#pragma once
// The loaded observing site and the zone in which the graph's event times are computed.
#include "astro/rise_transit_set.h"
#include "astro/site.h"
#include "calendar/lunar/lunar_drawing.h"
#include "data/site_record.h"
#include "graph/layout/graph_state.h"

namespace graph {

// The site of a SITES.DAT record (SetupSite): its trimmed name, latitude, west longitude and hours
// from UT. A record with a blank name stands for the equator at Greenwich, named "Equator".
GraphSite SetupSite(const data::Site& record);

// The standard zone of the site (SetStandardTime): ZoneHours, moved by half an hour towards the
// site's own hours when those are not whole, and ZoneCorrection.
astro::Zone SetStandardTime(const GraphSite& site);

// The site as the lunar calendar reads it: a blank name means UT midnights.
calendar::LunarSite LunarSiteOf(const GraphSite& site);

// What the event search needs of the site and zone for the day whose 0h UT is julianDay.
astro::EventContext DayEventContext(const GraphSite& site, const astro::Zone& zone, double julianDay);

} // namespace graph
