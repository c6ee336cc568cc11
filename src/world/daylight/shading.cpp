/*
 * Paints the twilight, dusk and night polygons held in the view, then the Moon's and the object's
 * polygons, and last the Sun's horizon outline, all on one surface whose drawing state a guard
 * restores when DrawShading returns. The helpers set the draw mode, fill colour and line style
 * just before each call, so a polygon's look does not depend on what was drawn before it. The
 * polygons are read from the view's Polygons array, so they must be built before DrawShading runs.
 */
#include "world/daylight/shading.h"

#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

namespace world {
namespace {

void Fill(ui::Surface& surface, const std::vector<QPointF>& polygon, const QColor& colour, ui::DrawMode mode)
{
    // An empty polygon is skipped, and the draw mode and fill colour are then left as they were.
    if (polygon.empty())
        return;
    surface.SetDrawMode(mode);
    surface.SetFillColour(colour);
    surface.FillPolygon(polygon);
}

// The outline runs over the polygon's points without its last two (the closing ones).
void Outline(ui::Surface& surface, const std::vector<QPointF>& polygon, ui::LineStyle style, const QColor& colour)
{
    // Below four points, dropping the two closing ones leaves at most one point, which is too few
    // for a segment.
    if (polygon.size() < 4)
        return;
    surface.SetLineStyle(style);
    surface.Polyline({polygon.begin(), polygon.end() - 2}, colour);
}

QColor MoonFill(const WorldMapView& view)
{
    // Flat grey 192 on a map-only or night-mode view; otherwise the grey gets lighter the less of
    // the Moon is lit. For example, 0.5 illuminated gives 208 and 0.9 gives 200.
    if (view.MapOnly || !view.DayMode)
        return QColor(192, 192, 192);
    if (view.MoonIlluminated < 0.33)
        return QColor(224, 224, 224);
    if (view.MoonIlluminated < 0.66)
        return QColor(208, 208, 208);
    return QColor(200, 200, 200);
}

} // namespace

void DrawShading(ui::Surface& surface, const WorldMapView& view)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillRule(ui::FillRule::Winding);
    surface.SetLineStyle(ui::LineStyle::Invisible);
    surface.SetDrawWidth(1);
    surface.SetDrawMode(ui::DrawMode::MaskPen);
    // The Moon and the object combine by AND only on a bare map; when shading is drawn, they
    // combine with NOT-XOR instead.
    const ui::DrawMode overShading = view.MapOnly ? ui::DrawMode::MaskPen : ui::DrawMode::NotXor;

    if (!view.MapOnly) {
        // In day mode the Sun's polygons are ANDed into the map; in night mode they are combined
        // with NOT-XOR.
        const ui::DrawMode sunMode = view.DayMode ? ui::DrawMode::MaskPen : ui::DrawMode::NotXor;
        const auto colour = [&](int day, int night) { return ui::ColourFromWindowsRgb(view.DayMode ? day : night); };
        Fill(surface, view.Polygons[SunRiseCurve], colour(view.DayTwilightColour, view.NightTwilightColour), sunMode);
        if (view.DuskOn)
            Fill(surface, view.Polygons[SunDuskCurve], colour(view.DayDuskColour, view.NightDuskColour), sunMode);
        Fill(surface, view.Polygons[SunNightCurve], colour(view.DayNightColour, view.NightNightColour), sunMode);
    }
    if (view.ObjectOn) {
        const QColor colour = ui::ColourFromWindowsRgb(view.ObjectColour);
        Fill(surface, view.Polygons[ObjectCurve], colour, overShading);
        surface.SetDrawWidth(1);
        Outline(surface, view.Polygons[ObjectCurve], ui::LineStyle::Dot, colour);
    }
    if (view.MoonOn) {
        const QColor colour = MoonFill(view);
        Fill(surface, view.Polygons[MoonCurve], colour, overShading);
        Outline(surface, view.Polygons[MoonCurve], ui::LineStyle::Dot, colour);
    }
    // The horizon outline is drawn after the Moon and object fills, so it lies over them.
    if (!view.MapOnly)
        Outline(surface, view.Polygons[SunRiseCurve], ui::LineStyle::Solid, Qt::black);
}

} // namespace world
