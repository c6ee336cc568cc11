/*
 * Sets a HorizonView's scale, sizes and orientation; PrepareHorizonView, SizeHorizonView and
 * SetOrientation each empty horizonPolygon so that the next DrawHorizon rebuilds it.
 */
#include "sky/horizon/horizon_view.h"

#include "astro/constants.h"
#include "sky/horizon/horizon_projection.h"
#include "ui/surface.h"

#include <cmath>

namespace sky {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double SymbolDegrees = 0.7;

} // namespace

double HorizonView::HazeDegrees() const
{
    // hazeAltitude is held in radians; the panorama works in degrees.
    return sky.options.hazeAltitude * astro::RadToDeg;
}

void PrepareHorizonView(HorizonView& view)
{
    PrepareZenithChart(view.sky);
    view.horizonPolygon.clear();
}

void SizeHorizonView(HorizonView& view, int pixelWidth, int pixelHeight, double formTwips, double dpi)
{
    const double a = formTwips / HorizonDesignFormTwips;
    // For example, a form 6000 twips wide gives a = 0.5 and a symbol of 1.4 degrees. A
    // non-positive width keeps the design size of 0.7.
    view.symbolSize = SymbolDegrees / (a > 0 ? a : 1);
    // Clamping to 1 pixel avoids a division by zero for an empty picture.
    view.pixelX = PanoramaDegrees / std::max(1, pixelWidth);
    view.pixelY = ZenithAltitude / std::max(1, pixelHeight);
    // Falls back to 96 dpi when none is given. For example, 960 pixels at 96 dpi give 14400 twips.
    view.pictureTwips = pixelWidth * TwipsPerInch / (dpi > 0 ? dpi : 96);
    view.horizonPolygon.clear();
}

void SetHorizonScale(ui::Surface& surface)
{
    surface.SetScale(0, ZenithAltitude, PanoramaDegrees, 0);
}

void SetOrientation(HorizonView& view, int orientation)
{
    // % keeps the sign, so -30 stays -30 here and becomes 330 on the next line.
    orientation %= 360;
    view.orientation = orientation < 0 ? orientation + 360 : orientation;
    view.horizonPolygon.clear();
}

} // namespace sky
