/*
 * Draws the zenith chart back to front inside one surface-state guard, so that each later layer
 * covers the earlier ones. The order runs from the sky disc through the isophotes, horizon
 * profile, stars, haze, grids and solar-system bodies to the labels, then the ground outside the
 * horizon, and finally the cardinal points, grid labels and legend on top. Each layer that needs
 * the moment is skipped without one, and the stars and names are also skipped while the Sun is
 * above the horizon.
 */
#include "sky/zenith/paint_sky.h"

#include "sky/zenith/isophote_layers.h"
#include "sky/zenith/sky_background.h"
#include "sky/zenith/sky_grids.h"
#include "sky/zenith/star_layers.h"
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
    // Both are set again by the layers during this pass, so the previous paint's values are
    // cleared first.
    chart.crossingLabels.clear();
    chart.milkyWayDrawn = chart.zodiacalLightDrawn = false;

    // Stars, planets and names need the night; the Milky Way and the zodiacal light need the Sun 10
    // degrees down, and each layer asks for more of its own.
    const bool night = withMoment && chart.SunAltitude() <= 0;

    DrawSkyBackGround(surface, chart);
    // Placed before every layer that reads the chart's tables.
    EnsureSkyTables(chart);
    if (o.HORIZONBACKGROUNDON && withMoment) {
        // The lined zodiacal light goes over the Milky Way; a filled zodiacal light goes under it,
        // and the Milky Way is then hatched so that the light stays visible.
        if (o.ZODIACLINES) {
            DrawMilkyWay(surface, chart);
            DrawZodiacalLight(surface, chart);
        } else {
            DrawZodiacalLight(surface, chart);
            DrawMilkyWay(surface, chart);
        }
    }
    if (o.HORIZONON)
        DrawHorizon(surface, chart);
    if (o.HORIZONSTARSON && o.SHOWSTARS && night) {
        DrawStars(surface, chart);
        DrawPlanets(surface, chart);
    }
    if (o.HORIZONHAZEON)
        DrawHaze(surface, chart);
    // Drawn again after the haze so that the horizon profile lies over the haze band.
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
    }
    if (o.HORIZONLABELSON && withMoment) {
        if (night && o.SHOWCONSTELLATIONS)
            DrawConstellationNames(surface, chart);
        if (night && o.SHOWSTARNAMES && o.HORIZONSTARSON) {
            DrawStarNames(surface, chart);
            DrawPlanetNames(surface, chart);
        }
        LabelObjects(surface, chart);
    }
    // The ground hides whatever lies outside the horizon circle, so only the cardinal points, grid
    // labels and legend are drawn after it.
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
