/*
 * Derives the chart's drawing state from its moment. PrepareZenithChart sets the sky colour and
 * daylight flag from the Sun's altitude, takes the frame and pushes the moment into the sky
 * tables. Its last step empties the cached polygons, which InvalidateZenithGeometry also does on
 * its own after view changes.
 */
#include "sky/zenith/zenith_chart.h"

#include "sky/data/sky_stages.h"

#include <algorithm>

namespace sky {

double ZenithChart::SunAltitude() const
{
    // Without a moment the sky is drawn as by day.
    return moment ? moment->sun.altitude : 90;
}

bool ZenithChart::HorizonFlat() const
{
    // all_of is true for an empty range, so a horizon with no entries also counts as flat.
    return std::all_of(customHorizon.begin(), customHorizon.end(), [](std::int16_t altitude) { return altitude == 0; });
}

void PrepareZenithChart(ZenithChart& chart)
{
    const double sun = chart.SunAltitude();
    // A Sun exactly at 0 degrees counts as daylight and gets the day colour.
    chart.daylight = sun >= 0;
    chart.skyColour = chart.daylight ? chart.skyColours.day : MomentSkyColour(sun, chart.skyColours);
    if (chart.moment) {
        chart.frame = SkyFrameOf(*chart.moment);
        SetSkyMoment(*chart.tables, chart.moment->moment);
        RefreshNamesAndPlanets(*chart.tables);
    }
    InvalidateZenithGeometry(chart);
}

StageMoment StagesOf(const SkyMoment& moment)
{
    return {moment.moment, moment.sunLongitude, moment.westLongitude, moment.latitude};
}

void InvalidateZenithGeometry(ZenithChart& chart)
{
    chart.polygons = {};
}

} // namespace sky
