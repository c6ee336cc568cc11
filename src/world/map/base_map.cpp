/*
 * Clears the surface to the sea colour and draws each of the view's pixel lines by its code,
 * taking the points from the view's pixel copy. Pixels and PixelLines must be built first by
 * WorldPixels. Lines whose 1-based point range does not fit into Pixels are skipped. A guard
 * restores the surface's drawing state afterwards.
 */
#include "world/map/base_map.h"

#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

namespace world {
namespace {

std::vector<QPointF> LinePixels(const WorldMapView& view, const WorldLine& line)
{
    return {view.Pixels.begin() + (line.FirstPoint - 1), view.Pixels.begin() + line.LastPoint};
}

void DrawLine(ui::Surface& surface, const WorldMapView& view, const WorldLine& line)
{
    const auto polyline = [&](ui::LineStyle style, const QColor& colour) {
        surface.SetLineStyle(style);
        surface.Polyline(LinePixels(view, line), colour);
    };
    switch (line.Code) {
    case LandCode:
    case WaterCode:
        // Land and water are filled without an outline, and later lines in the list cover earlier
        // ones.
        surface.SetFillColour(ui::ColourFromWindowsRgb(line.Code == LandCode ? view.LandColour : view.SeaColour));
        surface.FillPolygon(LinePixels(view, line));
        break;
    case PoliticalCode:
        // Political lines are skipped entirely while they are switched off.
        if (view.PoliticalOn)
            polyline(ui::LineStyle::Solid, ui::ColourFromWindowsRgb(view.PoliticalColour));
        break;
    case DottedCode:
        polyline(ui::LineStyle::Dot, QColor(0, 255, 255));
        break;
    case YellowCode:
        polyline(ui::LineStyle::Solid, QColor(255, 255, 0));
        break;
    default:
        polyline(ui::LineStyle::Solid, Qt::black);
        break;
    }
}

} // namespace

void DrawBaseMap(ui::Surface& surface, const WorldMapView& view)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetBackColour(ui::ColourFromWindowsRgb(view.SeaColour));
    surface.Cls();
    surface.SetDrawMode(ui::DrawMode::Copy);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillRule(ui::FillRule::Winding);
    surface.SetDrawWidth(1);
    const int pointCount = int(view.Pixels.size());
    // The range check keeps both iterators used by LinePixels inside Pixels. An empty view draws
    // only the cleared sea.
    for (const WorldLine& line : view.PixelLines)
        if (line.FirstPoint >= 1 && line.LastPoint <= pointCount && line.FirstPoint <= line.LastPoint)
            DrawLine(surface, view, line);
}

} // namespace world
