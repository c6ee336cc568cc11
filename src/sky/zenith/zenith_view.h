#pragma once
// The zenith chart's view: its projection of azimuth and altitude into sky units (the zenith in the
// middle, the horizon as the rim), the picture's extents, zoom, pan and orientation.
#include <QPointF>

namespace ui {
class Surface;
}

namespace sky {

// Distance from the zenith point in sky units of a zenith distance in degrees: z + 36 (z / 90)^2,
// so the horizon lies at 126 units and 93 degrees at 131.44.
double ScaledZenithDistance(double zenithDistanceDeg);

// The plot radius R: the chart reaches 3 degrees below the horizon.
inline const double PlotRadius = ScaledZenithDistance(93);
// R rounded, for the window extents.
inline constexpr double ExtentRadius = 131;
inline constexpr double SmallestZoom = 1;
inline constexpr double LargestZoom = 2;

struct ZenithView {
    double zoom = 1;     // 1 to 2
    double panX = 0;     // offsets of the zenith point, sky units; 0 at zoom 1
    double panY = 0;
    int orientation = 0; // degrees 0 to 360: the azimuth at the top of the chart

    // Set by SizeZenithView.
    double left = -ExtentRadius, right = ExtentRadius, top = 2 * ExtentRadius, bottom = 0;
    double scale = 1;      // device pixels per sky unit
    double onePixel = 1;   // 1 / scale
    double symbolSize = 1; // sky units
    double pictureTwips = 0; // the chart picture's height, twips (names and legend choose by it)

    QPointF ZenithPoint() const { return {panX, PlotRadius + panY}; }
};

// Extents, scale and symbol size for a picture of the given size in a form `formTwips` high; zoom
// kept within 1 to 2 and the pan within its limits (reset at zoom 1).
void SizeZenithView(ZenithView& view, int pixelWidth, int pixelHeight, double formTwips, double pictureTwips);

// Gives the surface the view's sky units, y growing upwards.
void SetSkyScale(ui::Surface& surface, const ZenithView& view);

// The chart point of an azimuth and altitude in degrees. With orientation 0 north is up and east
// to the left, as the sky looks from below.
QPointF TransformFlatSky(const ZenithView& view, double azimuthDeg, double altitudeDeg);

bool InPlotArea(const ZenithView& view, double x, double y);

// Within the horizon circle (ScaledZenithDistance(90) from the zenith point).
bool InsideHorizon(const ZenithView& view, double x, double y);

// Pan limits: x from right - 131 to 131 - right, y from 262 / zoom - 262 to 0.
double PanXLimit(const ZenithView& view);
double LowestPanY(const ZenithView& view);
// Moves the pan by (dx, dy), each stopping at its limit; nothing at zoom 1.
void PanBy(ZenithView& view, double dx, double dy);
// The zenith point in the middle of the picture (the centre button).
void CentreZenith(ZenithView& view);
// Brings the chart point (x, y) to the middle of the view (double click).
void PanToPoint(ZenithView& view, double x, double y);

// Zoom changed by `step`, kept within 1 to 2, rounded to 0.01; zoom 1 resets the pan. The caller
// sizes the view again, which keeps the pan within the new limits.
void ZoomBy(ZenithView& view, double step);
// Orientation changed by `degrees`, wrapping at 360: above 360 loses 360, below 0 gains 360.
void TurnBy(ZenithView& view, int degrees);

} // namespace sky
