/*
 * Draws the Sun, the Moon's phase, the moment's objects and their labels. Each body is placed
 * through TransformFlatSky using the chart's view. Every public function returns early when the
 * chart has no moment, except the drawing primitives PlotDisc and PlotRadiant. Those primitives
 * and the labels change fill, line and font settings inside a SurfaceStateGuard. Callers can
 * therefore mix them without setting the surface up first.
 */
#include "sky/zenith/sun_moon_objects.h"

#include "astro/constants.h"
#include "graph/bands/fade_colour.h"
#include "sky/zenith/zenith_chart.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sky {

namespace {

QPointF PointOf(const ZenithChart& chart, const BodyAtMoment& body)
{
    return TransformFlatSky(chart.view, body.azimuth, body.altitude);
}

void FillPolygon(ui::Surface& surface, const std::vector<QPointF>& points, const QColor& colour)
{
    surface.SetFillColour(colour);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.FillPolygon(points);
}

} // namespace

void PlotDisc(ui::Surface& surface, const ZenithChart& chart, double x, double y, double r, const QColor& colour)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetFillColour(colour);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetLineStyle(ui::LineStyle::Solid);
    surface.SetDrawWidth(1);
    surface.Circle(x, y, r, chart.OutlineColour());
}

void PlotRadiant(ui::Surface& surface, double x, double y, double c, const QColor& colour, double yScale)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetLineStyle(ui::LineStyle::Solid);
    surface.SetDrawWidth(1);
    // The ten rays are 36 degrees apart, from 36 to 360. The ray's x uses sin and its y uses cos,
    // so the angle is measured from +y. For example, i = 1 is odd, so with c = 2 it runs from 3 to
    // 10 units at 36 degrees.
    for (int i = 1; i <= 10; ++i) {
        const double angle = 36.0 * i * astro::DegToRad;
        const double from = i % 2 == 1 ? 1.5 * c : 0.75 * c;
        const double to = i % 2 == 1 ? 5 * c : 2 * c;
        surface.Line(x + from * std::sin(angle), y + from * std::cos(angle) * yScale, x + to * std::sin(angle),
                     y + to * std::cos(angle) * yScale, colour);
    }
}

void PlotSun(ui::Surface& surface, const ZenithChart& chart)
{
    // A Sun exactly on the horizon (altitude 0) is not drawn, the same test LabelObjects uses.
    if (!chart.moment || chart.moment->sun.altitude <= 0)
        return;
    const QPointF p = PointOf(chart, chart.moment->sun);
    PlotDisc(surface, chart, p.x(), p.y(), SunMoonRadius * chart.view.symbolSize, SunColour);
}

void PlotMoon(ui::Surface& surface, const ZenithChart& chart)
{
    if (!chart.moment)
        return;
    const SkyMoment& m = *chart.moment;
    // A Moon without a place or phase is left out rather than drawn astray.
    if (!std::isfinite(m.moon.azimuth) || !std::isfinite(m.moon.altitude) || !std::isfinite(m.moonBrightLimb) ||
        m.moon.altitude == NoMomentValue)
        return;
    const QPointF centre = PointOf(chart, m.moon);
    // Rotates the phase shape by the Moon's azimuth from south, corrected for the view's
    // orientation, plus the bright limb angle and a quarter turn. For example, azimuth 180 with
    // orientation 0 leaves moonBrightLimb + π/2.
    const double turn =
        (m.moon.azimuth - 180 - chart.view.orientation) * astro::DegToRad + m.moonBrightLimb + astro::Pi / 2;
    MoonShape shape = MoonPhaseShape(MoonVertices, SunMoonRadius * chart.view.symbolSize, m.moonIlluminated, turn);
    // The shape's points come relative to the Moon's centre, so both polygons are shifted onto the
    // chart point here.
    for (std::vector<QPointF>* polygon : {&shape.disc, &shape.lit})
        for (QPointF& point : *polygon)
            point += centre;
    ui::SurfaceStateGuard guard(surface);
    // The whole disc is filled in the unlit colour first, then the lit part is painted over it.
    // The reverse order would hide the lit part.
    FillPolygon(surface, shape.disc, UnlitMoonColour);
    FillPolygon(surface, shape.lit, Qt::white);
}

void PlotObjects(ui::Surface& surface, const ZenithChart& chart)
{
    if (!chart.moment)
        return;
    // FadeColour works on Windows RGB integers, so the dusk background is converted once before
    // the loop.
    const int dusk = ui::WindowsRgbFromColour(chart.duskColour);
    for (const MomentObject& object : chart.moment->objects) {
        if (object.place.altitude <= 0)
            continue;
        const QPointF p = PointOf(chart, object.place);
        const double size = object.Size * chart.view.symbolSize;
        // Kind 'T' is drawn as a radiant whose colour is faded toward the dusk colour by its
        // Activity. Every other kind is drawn as a plain disc.
        if (object.Kind == 'T')
            PlotRadiant(surface, p.x(), p.y(), size,
                        ui::ColourFromWindowsRgb(graph::FadeColour(object.Colour, object.Activity, dusk)));
        else
            PlotDisc(surface, chart, p.x(), p.y(), size, ui::ColourFromWindowsRgb(object.Colour));
    }
}

void LabelSymbol(ui::Surface& surface, const ZenithChart& chart, double x, double y, double offset, const QString& text,
                 const QColor& colour)
{
    const ZenithView& v = chart.view;
    if (!InPlotArea(v, x, y))
        return;
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(false);
    const double width = surface.TextWidth(text);
    const double height = surface.TextHeight();
    // The label starts two offsets right of the symbol and flips to its left if it would pass the
    // right edge. For example, with x = 10, offset 1, width 5 and right 15, the right side needs
    // 12 + 5 = 17 > 15, so left becomes 10 − 2 − 5 = 3.
    double left = x + 2 * offset;
    if (left + width > v.right)
        left = x - 2 * offset - width;
    // y grows upward, so y + height/2 centres the text on the symbol. Clamping to bottom + height
    // keeps the whole line above the bottom edge.
    const double top = std::clamp(y + height / 2, v.bottom + height, v.top);
    // An invalid QColor, the default argument, means the outline colour.
    surface.DrawText(left, top, text, colour.isValid() ? colour : chart.OutlineColour());
}

void LabelObjects(ui::Surface& surface, const ZenithChart& chart)
{
    if (!chart.moment)
        return;
    const SkyMoment& m = *chart.moment;
    const double symbol = chart.view.symbolSize;
    for (const MomentObject& object : m.objects) {
        if (object.place.altitude <= 0)
            continue;
        const QPointF p = PointOf(chart, object.place);
        // The offset scales with the object's own symbol, so larger symbols push their names
        // further out.
        LabelSymbol(surface, chart, p.x(), p.y(), object.Size * symbol, object.Name.trimmed());
    }
    // The Sun and Moon are labelled after the objects, with a fixed offset rather than a per-body
    // size.
    if (m.sun.altitude > 0) {
        const QPointF p = PointOf(chart, m.sun);
        LabelSymbol(surface, chart, p.x(), p.y(), SunMoonLabelOffset * symbol, QStringLiteral("Sun"));
    }
    if (m.moon.altitude > 0) {
        const QPointF p = PointOf(chart, m.moon);
        LabelSymbol(surface, chart, p.x(), p.y(), SunMoonLabelOffset * symbol, QStringLiteral("Moon"));
    }
}

} // namespace sky
