/*
 * Maps altitude and azimuth onto the flat zenith chart and keeps the view's extents, zoom, pan and
 * orientation consistent. TransformFlatSky rotates the azimuth by the orientation and stretches
 * the zenith distance with ScaledZenithDistance about ZenithPoint. Every pan or zoom change ends
 * by clamping the pan, and at the smallest zoom the pan is zeroed and pan requests are ignored.
 */
#include "sky/zenith/zenith_view.h"

#include "astro/constants.h"
#include "ui/surface.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

constexpr double HorizonDegrees = 90;
constexpr double ZenithScaleDegrees = 36;
constexpr double TwipsAtUnitSymbol = 6780;
constexpr double SymbolFactor = 1.2;
// The picture leaves two pixels at each side for its border.
constexpr int BorderPixels = 4;

void KeepPanInLimits(ZenithView& view)
{
    if (view.zoom <= SmallestZoom) {
        view.panX = view.panY = 0;
        return;
    }
    const double xLimit = PanXLimit(view);
    view.panX = std::clamp(view.panX, -xLimit, xLimit);
    // Pan in y may only move down, from LowestPanY up to 0.
    view.panY = std::clamp(view.panY, LowestPanY(view), 0.0);
}

} // namespace

double ScaledZenithDistance(double z)
{
    // The scale grows toward the horizon. For example, z = 45 gives 45 + 9 = 54 and z = 90 gives
    // 126, the horizon's radius.
    return z + ZenithScaleDegrees * (z / HorizonDegrees) * (z / HorizonDegrees);
}

void SizeZenithView(ZenithView& view, int pixelWidth, int pixelHeight, double formTwips, double pictureTwips)
{
    // Zoom is clamped first because every extent below divides by it.
    view.zoom = std::clamp(view.zoom, SmallestZoom, LargestZoom);
    const double aspect = pixelHeight > 0 ? double(pixelWidth) / pixelHeight : 1;
    view.left = -ExtentRadius * aspect / view.zoom;
    view.right = -view.left;
    view.bottom = 0;
    view.top = 2 * ExtentRadius / view.zoom;
    // Pixels per chart unit, with the border pixels left out and at least one pixel kept.
    view.scale = std::max(pixelWidth - BorderPixels, 1) / (view.right - view.left);
    view.onePixel = 1 / view.scale;
    // Forms taller than 6780 twips shrink the symbols, and smaller forms cap at the factor 1.2.
    // For example, 13560 twips at zoom 1 gives 1.2 × 0.5 = 0.6.
    view.symbolSize = SymbolFactor * (TwipsAtUnitSymbol / std::max(formTwips, TwipsAtUnitSymbol)) / view.zoom;
    view.pictureTwips = pictureTwips;
    KeepPanInLimits(view);
}

void SetSkyScale(ui::Surface& surface, const ZenithView& view)
{
    surface.SetScale(view.left, view.top, view.right, view.bottom);
}

QPointF TransformFlatSky(const ZenithView& view, double azimuthDeg, double altitudeDeg)
{
    // fmod keeps the sign of its argument, so negative angles are brought into 0–360. For example,
    // azimuth 0 with orientation 0 gives 90 degrees, a point straight above the zenith.
    double angle = std::fmod(90 - view.orientation + azimuthDeg, 360.0);
    if (angle < 0)
        angle += 360;
    const double theta = angle * astro::DegToRad;
    // Altitude 90 lands on the zenith point and altitude 0 at radius 126.
    const double r = ScaledZenithDistance(HorizonDegrees - altitudeDeg);
    const QPointF zenith = view.ZenithPoint();
    return {r * std::cos(theta) + zenith.x(), r * std::sin(theta) + zenith.y()};
}

bool InPlotArea(const ZenithView& view, double x, double y)
{
    return view.left <= x && x <= view.right && view.bottom <= y && y <= view.top;
}

bool InsideHorizon(const ZenithView& view, double x, double y)
{
    const QPointF zenith = view.ZenithPoint();
    return std::hypot(x - zenith.x(), y - zenith.y()) <= ScaledZenithDistance(HorizonDegrees);
}

double PanXLimit(const ZenithView& view)
{
    return ExtentRadius - view.right;
}

double LowestPanY(const ZenithView& view)
{
    // At zoom 1 the limit is 0; at zoom 2 it is −ExtentRadius.
    return 2 * ExtentRadius / view.zoom - 2 * ExtentRadius;
}

void PanBy(ZenithView& view, double dx, double dy)
{
    if (view.zoom <= SmallestZoom)
        return;
    view.panX += dx;
    view.panY += dy;
    KeepPanInLimits(view);
}

void CentreZenith(ZenithView& view)
{
    if (view.zoom <= SmallestZoom)
        return;
    view.panX = 0;
    // panY here places the zenith relative to PlotRadius at the current zoom.
    view.panY = ExtentRadius / view.zoom - PlotRadius;
    KeepPanInLimits(view);
}

void PanToPoint(ZenithView& view, double x, double y)
{
    if (view.zoom <= SmallestZoom)
        return;
    view.panX -= x;
    view.panY += PlotRadius / view.zoom - y;
    KeepPanInLimits(view);
}

void ZoomBy(ZenithView& view, double step)
{
    // Rounding to hundredths keeps repeated steps from drifting, so 1.0 + 0.1 lands on 1.1.
    view.zoom = std::clamp(std::round((view.zoom + step) * 100) / 100, SmallestZoom, LargestZoom);
    if (view.zoom <= SmallestZoom)
        view.panX = view.panY = 0;
}

void TurnBy(ZenithView& view, int degrees)
{
    int orientation = view.orientation + degrees;
    // Wraps only once, so 350 + 20 gives 10, and a result of exactly 360 stays 360.
    if (orientation > 360)
        orientation -= 360;
    else if (orientation < 0)
        orientation += 360;
    view.orientation = orientation;
}

} // namespace sky
