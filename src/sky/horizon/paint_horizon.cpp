/*
 * Paints the horizon view. PaintHorizonView clears to the sky colour and then lays down stars and
 * planets, haze, the skyline, grids, cardinal points, names and the moment's bodies, each later
 * layer drawn over the earlier ones. PaintSkylineColumns repaints only the columns a skyline drag
 * touched, restoring haze and sky where the skyline fell, refilling the skyline, and then
 * redrawing the grid lines that cross them. Both set the horizon scale inside a state guard.
 * DrawHorizon fills the cached polygon and builds it when the view has emptied it.
 */
#include "sky/horizon/paint_horizon.h"

#include "sky/horizon/horizon_bodies.h"
#include "sky/horizon/horizon_grids.h"
#include "sky/horizon/horizon_projection.h"
#include "sky/horizon/horizon_star_layers.h"
#include "sky/horizon/horizon_view.h"
#include "sky/horizon/skyline_editor.h"
#include "sky/zenith/grid_lines.h"
#include "sky/zenith/star_layers.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

bool HazeShown(const HorizonView& view)
{
    // The haze altitude is floored to whole degrees, so haze under 1 degree is not shown.
    return view.sky.options.HORIZONHAZEON && std::floor(view.HazeDegrees()) > 0;
}

void DrawHaze(ui::Surface& surface, const HorizonView& view)
{
    // Spans the full width, from altitude 0 up to the floored haze altitude.
    if (HazeShown(view))
        surface.FillBox(0, 0, PanoramaDegrees, std::floor(view.HazeDegrees()), view.sky.colours.haze);
}

void DrawGrids(ui::Surface& surface, const HorizonView& view)
{
    const SkyViewOptions& o = view.sky.options;
    if (o.SHOWALTAZGRID) {
        DrawAzimuthLines(surface, view);
        DrawAltitudeLines(surface, view);
    }
    if (o.SHOWEQUATOR)
        DrawEquator(surface, view);
    if (o.SHOWECLIPTIC)
        DrawEcliptic(surface, view);
    if (o.SHOWGALACTIC)
        DrawGalactic(surface, view);
    // The legend is drawn whenever grids are on, whichever lines are enabled.
    PlotLegend(surface, view);
}

} // namespace

void DrawHorizon(ui::Surface& surface, HorizonView& view)
{
    // A flat horizon is neither filled nor built into a polygon.
    if (view.sky.HorizonFlat())
        return;
    if (view.horizonPolygon.empty())
        view.horizonPolygon = CalcHorizon(view.sky.customHorizon, view.orientation);
    ui::SurfaceStateGuard guard(surface);
    // The closing points below the picture make a single outline, which is filled solid with no
    // border stroke.
    surface.SetFillRule(ui::FillRule::Winding);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillColour(view.sky.colours.horizon);
    surface.FillPolygon(view.horizonPolygon);
}

void PaintHorizonView(ui::Surface& surface, HorizonView& view)
{
    ui::SurfaceStateGuard guard(surface);
    SetHorizonScale(surface);
    surface.SetBackColour(view.sky.skyColour);
    surface.Cls();
    const SkyViewOptions& o = view.sky.options;
    // The sky tables must be ready before any star or name layer reads them.
    EnsureSkyTables(view.sky);
    // Stars, planets and their names need a moment with the Sun at or below the horizon.
    const bool night = view.WithMoment() && view.sky.SunAltitude() <= 0;
    // Stars and planets go down before the haze and the skyline, so the haze box and the horizon
    // fill cover those lying in their band.
    if (o.HORIZONSTARSON && o.SHOWSTARS && night) {
        DrawStars(surface, view);
        DrawPlanets(surface, view);
    }
    DrawHaze(surface, view);
    if (o.HORIZONON)
        DrawHorizon(surface, view);
    if (o.HORIZONGRIDSON)
        DrawGrids(surface, view);
    if (o.SHOWCARDINAL)
        DrawCardinalPoints(surface, view);
    // Without a moment, names and the moment's bodies are skipped, but grids and cardinal points
    // are still drawn above.
    if (!view.WithMoment())
        return;
    if (o.HORIZONLABELSON && night) {
        if (o.SHOWCONSTELLATIONS)
            DrawConstellationNames(surface, view);
        if (o.SHOWSTARNAMES && o.HORIZONSTARSON) {
            DrawStarNames(surface, view);
            DrawPlanetNames(surface, view);
        }
    }
    PlotMomentBodies(surface, view);
}

void PaintSkylineColumns(ui::Surface& surface, const HorizonView& view, const std::vector<int>& columns,
                         const data::HorizonAltitudes& before)
{
    if (columns.empty())
        return;
    ui::SurfaceStateGuard guard(surface);
    SetHorizonScale(surface);
    const SkyViewColours& c = view.sky.colours;
    // Unlike DrawHaze, haze counts here only when there is a moment; otherwise uncovered parts go
    // straight to the sky colour.
    const double haze = view.WithMoment() && HazeShown(view) ? std::floor(view.HazeDegrees()) : 0;
    for (const int column : columns) {
        // Maps the panorama column to its skyline index through the current orientation.
        const int index = SkylineIndex(column, view.orientation);
        const double now = view.sky.customHorizon[index];
        const double was = before[index];
        // Stopping one pixel short of the next column keeps each box from painting over its
        // neighbour.
        const double right = column + 1 - view.pixelX;
        // Worked case: the skyline drops from 20 to 5 with haze at 10. The haze colour fills
        // 5..10, the sky colour fills 10..20, and then the horizon colour fills 0..5.
        if (now < was) {
            if (haze > now)
                surface.FillBox(column, now, right, std::min(haze, was), c.haze);
            if (was > std::max(haze, now))
                surface.FillBox(column, std::max(haze, now), right, was, view.sky.skyColour);
        }
        if (now > 0)
            surface.FillBox(column, 0, right, now, c.horizon);
    }
    if (!view.sky.options.HORIZONGRIDSON || !view.sky.options.SHOWALTAZGRID)
        return;
    DrawAltitudeLines(surface, view);
    // The lowest and highest changed columns bound which azimuth lines need redrawing.
    const auto [low, high] = std::minmax_element(columns.begin(), columns.end());
    // Lines every 10 degrees, with the multiples of 30 given the other grid style; 360 covers the
    // line at azimuth 0.
    for (int azimuth = 10; azimuth <= 360; azimuth += 10) {
        const double x = HorizonX(azimuth, view.orientation);
        // The +1 takes in a line on the right edge of the highest column.
        if (x >= *low && x <= *high + 1) {
            ui::SurfaceStateGuard line(surface);
            SetGridStyle(surface, view.sky, azimuth % 30 == 0);
            surface.Line(x, 0, x, ZenithAltitude, c.grid);
        }
    }
}

} // namespace sky
