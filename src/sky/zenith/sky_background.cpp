/*
 * Paints the parts of the zenith chart that sit under and over the sky: the sky disc on the
 * ground-coloured picture, the custom horizon profile, the haze band and the ground outside the
 * horizon circle. The polygons are built when their slot in chart.polygons is empty and reused
 * while it holds points. Every polygon is filled solid under the winding rule inside its own state
 * guard, so the fill settings do not reach the caller's drawing.
 */
#include "sky/zenith/sky_background.h"

#include "astro/constants.h"
#include "sky/zenith/zenith_chart.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <vector>

namespace sky {

namespace {

// The horizon's zenith distance in degrees, the radius of the sky disc before scaling.
constexpr double HorizonZenithDistance = 90;
constexpr int FullCircle = 360;

void FillPolygon(ui::Surface& surface, const std::vector<QPointF>& points, const QColor& colour)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetFillColour(colour);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillRule(ui::FillRule::Winding);
    surface.FillPolygon(points);
}

// The custom horizon's profile, closed along the true horizon, as azimuth and altitude.
std::vector<QPointF> HorizonPolygon(const ZenithChart& chart)
{
    const ZenithView& v = chart.view;
    std::vector<QPointF> points;
    points.reserve(2 * FullCircle + 4);
    // The outline runs round the profile from azimuth 0, drops back to the true horizon, then
    // returns round the true horizon the other way, enclosing the band between them; 723 points of
    // the 724 reserved.
    points.push_back(TransformFlatSky(v, 0, 0));
    for (int azimuth = 0; azimuth < FullCircle; ++azimuth)
        points.push_back(TransformFlatSky(v, azimuth, chart.customHorizon[azimuth]));
    points.push_back(TransformFlatSky(v, 0, chart.customHorizon[0]));
    points.push_back(TransformFlatSky(v, 0, 0));
    for (int azimuth = FullCircle - 1; azimuth >= 0; --azimuth)
        points.push_back(TransformFlatSky(v, azimuth, 0));
    return points;
}

std::vector<QPointF> HazePolygon(const ZenithChart& chart, double hazeDegrees)
{
    const ZenithView& v = chart.view;
    std::vector<QPointF> points;
    points.reserve(2 * FullCircle + 3);
    // Starts at the haze altitude, goes round the horizon from 0 to 360 inclusive, then back along
    // the haze altitude, 723 points in all.
    points.push_back(TransformFlatSky(v, 0, hazeDegrees));
    for (int azimuth = 0; azimuth <= FullCircle; ++azimuth)
        points.push_back(TransformFlatSky(v, azimuth, 0));
    for (int azimuth = FullCircle; azimuth >= 0; --azimuth)
        points.push_back(TransformFlatSky(v, azimuth, hazeDegrees));
    return points;
}

// The horizon circle one way round and the picture's edge the other: under the winding rule only
// what lies outside the circle is filled.
std::vector<QPointF> GroundPolygon(const ZenithView& v)
{
    std::vector<QPointF> points;
    points.reserve(FullCircle + 8);
    // The path goes from the top edge to the horizon and later returns along the same line, so
    // that edge cancels out; 368 points, as reserved.
    points.emplace_back(0, v.top);
    for (int azimuth = 0; azimuth <= FullCircle; ++azimuth)
        points.push_back(TransformFlatSky(v, azimuth, 0));
    for (const QPointF& corner : {QPointF(0, v.top), QPointF(v.right, v.top), QPointF(v.right, v.bottom),
                                  QPointF(v.left, v.bottom), QPointF(v.left, v.top), QPointF(0, v.top)})
        points.push_back(corner);
    return points;
}

} // namespace

void DrawSkyBackGround(ui::Surface& surface, const ZenithChart& chart)
{
    ui::SurfaceStateGuard guard(surface);
    // Clearing to the ground colour leaves everything outside the sky disc as ground.
    surface.SetBackColour(chart.colours.ground);
    surface.Cls();
    surface.SetFillColour(chart.skyColour);
    surface.SetFillStyle(ui::FillStyle::Solid);
    const QPointF zenith = chart.view.ZenithPoint();
    // The disc's radius is the scaled zenith distance of the horizon, filled solid in the sky
    // colour.
    surface.Circle(zenith.x(), zenith.y(), ScaledZenithDistance(HorizonZenithDistance), chart.skyColour);
}

void DrawHorizon(ui::Surface& surface, ZenithChart& chart)
{
    // A flat horizon has no profile, so nothing is drawn.
    if (chart.HorizonFlat())
        return;
    if (chart.polygons.horizon.empty())
        chart.polygons.horizon = HorizonPolygon(chart);
    FillPolygon(surface, chart.polygons.horizon, chart.colours.horizon);
}

void DrawHaze(ui::Surface& surface, ZenithChart& chart)
{
    // hazeAltitude is in radians; zero or less draws no haze.
    const double hazeDegrees = chart.options.hazeAltitude * astro::RadToDeg;
    if (hazeDegrees <= 0)
        return;
    if (chart.polygons.haze.empty())
        chart.polygons.haze = HazePolygon(chart, hazeDegrees);
    FillPolygon(surface, chart.polygons.haze, chart.colours.haze);
}

void DrawGround(ui::Surface& surface, ZenithChart& chart)
{
    if (chart.polygons.ground.empty())
        chart.polygons.ground = GroundPolygon(chart.view);
    FillPolygon(surface, chart.polygons.ground, chart.colours.ground);
    // FillPolygon has restored its own settings, so this second guard covers only the circles
    // below.
    ui::SurfaceStateGuard guard(surface);
    surface.SetFillStyle(ui::FillStyle::Transparent);
    surface.SetDrawWidth(2);
    const QPointF zenith = chart.view.ZenithPoint();
    // Two 2-pixel unfilled circles in the ground colour, on the horizon and one pixel beyond, are
    // drawn over the edge of the sky disc.
    for (const double zenithDistance : {HorizonZenithDistance, HorizonZenithDistance + chart.view.onePixel})
        surface.Circle(zenith.x(), zenith.y(), ScaledZenithDistance(zenithDistance), chart.colours.ground);
}

} // namespace sky
