#include "sky/zenith/paint_sky.h"

#include "sky/zenith/sky_background.h"
#include "sky/zenith/sky_grids.h"
#include "sky/zenith/sun_moon_objects.h"
#include "sky/zenith/zenith_chart.h"
#include "sky/zenith/zenith_legend.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

namespace sky {

void PaintSky(ui::Surface& surface, ZenithChart& chart)
{
    ui::SurfaceStateGuard guard(surface);
    SetSkyScale(surface, chart.view);
    surface.SetFillRule(ui::FillRule::Winding);
    const SkyViewOptions& o = chart.options;
    const bool withMoment = chart.moment != nullptr;
    chart.crossingLabels.clear();
    chart.milkyWayDrawn = chart.zodiacalLightDrawn = false;

    DrawSkyBackGround(surface, chart);
    if (o.HORIZONON)
        DrawHorizon(surface, chart);
    if (o.HORIZONHAZEON)
        DrawHaze(surface, chart);
    if (o.HORIZONON)
        DrawHorizon(surface, chart);
    if (o.HORIZONGRIDSON) {
        if (withMoment) {
            DrawEquator(surface, chart);
            DrawEcliptic(surface, chart);
        }
        DrawHorizontalGrids(surface, chart);
        if (withMoment)
            DrawGalactic(surface, chart);
    }
    if (withMoment) {
        PlotSun(surface, chart);
        PlotMoon(surface, chart);
        PlotObjects(surface, chart);
        if (o.HORIZONLABELSON)
            LabelObjects(surface, chart);
    }
    DrawGround(surface, chart);
    if (o.SHOWCARDINAL)
        DrawCardinalPoints(surface, chart);
    if (o.HORIZONGRIDSON) {
        if (o.SHOWALTAZGRID)
            DrawHorizontalLabels(surface, chart);
        DrawGridLabels(surface, chart);
    }
    PlotLegend(surface, chart);
}

} // namespace sky
