#pragma once
// The drawing surface through which every display draws: a picture area's image, a PNG file, the
// printer or a PDF file. Displays place everything in scale units of their choosing; the surface
// maps them to device pixels, keeps text upright and pens in device pixels.
//
// Geometry in device pixels (after mapping and rounding each point to the nearest pixel):
// - Line: a one-pixel line leaves out its end pixel further right (or, for a steep line, further
//   down) on the device, so a line drawn rightwards or downwards stops one pixel short of its end
//   and a tick ladder of lines from a to b, b to c touches b once; the same line drawn the other
//   way covers the same pixels; a line of zero length sets its one pixel. Polylines are unbroken
//   through their joints. Pens wider than one pixel are centred on the line with round ends and
//   always draw solid. Whatever a primitive covers, the draw mode meets each pixel once.
// - FillBox and Box include both corner pixels: a box from (1, 1) to (3, 3) covers 3 x 3 pixels.
// - Circles take their radius in x units (its size in pixels is |radius / UnitsPerPixelX|) and
//   stay round on the device whatever the scale. Arcs and pies take angles in radians, counted
//   counter-clockwise from the 3 o'clock direction as seen on the device, from `start` to `end`
//   (an end below the start goes round through 0; equal angles give the full circle).
// - Text stands upright and reads left to right on the device whatever the signs of the scale;
//   (x, y) is the top-left corner of its first character cell.
// - Outlines use the pen (draw width, line style); insides use the fill colour and fill style;
//   polygons fill by the fill rule. Everything drawn obeys the draw mode.
//
// A coordinate that is not a number makes its primitive draw nothing; infinite or far-away
// coordinates are clamped far outside the device, so that a stray value never stalls the painter.
#include "ui/scale_mapping.h"
#include "ui/surface_state.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPolygon>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QBrush;
class QImage;
class QPainter;
class QPaintDevice;
class QPen;

namespace ui {

class Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface() = default;

    // ---- The device -----------------------------------------------------------------------
    int PixelWidth() const { return mapping_.DeviceWidth(); }
    int PixelHeight() const { return mapping_.DeviceHeight(); }
    // Logical dots per inch of the device (96 for a screen image, e.g. 600 for a printer).
    double DpiX() const;
    double DpiY() const;

    // ---- Coordinates ----------------------------------------------------------------------
    // The device's left edge gets x = left, its top edge y = top, and so on. Refused (false, the
    // scale unchanged) when an extent is zero or a value is not finite.
    bool SetScale(double left, double top, double right, double bottom);
    // One unit per device pixel, origin at the top-left corner (the initial scale).
    void SetPixelScale();
    double ScaleLeft() const { return mapping_.Left(); }
    double ScaleTop() const { return mapping_.Top(); }
    double ScaleWidth() const { return mapping_.Width(); }   // right - left, signed
    double ScaleHeight() const { return mapping_.Height(); } // bottom - top, signed
    // Signed change of x (y) from one device pixel to the next rightwards (downwards).
    double UnitsPerPixelX() const { return mapping_.UnitsPerPixelX(); }
    double UnitsPerPixelY() const { return mapping_.UnitsPerPixelY(); }
    QPointF ToDevice(double x, double y) const;
    QPointF FromDevice(double deviceX, double deviceY) const;

    // ---- State (see SurfaceStateGuard) ----------------------------------------------------
    const SurfaceState& State() const { return state_; }
    void SetState(const SurfaceState& state);
    void SetBackColour(const QColor& colour) { state_.backColour = colour; }
    void SetFillColour(const QColor& colour) { state_.fillColour = colour; }
    void SetFillStyle(FillStyle style) { state_.fillStyle = style; }
    void SetLineStyle(LineStyle style) { state_.lineStyle = style; }
    // Pen width in device pixels; values below 1 become 1.
    void SetDrawWidth(int pixels);
    void SetDrawMode(DrawMode mode) { state_.drawMode = mode; }
    void SetFillRule(FillRule rule) { state_.fillRule = rule; }
    void SetFontName(const QString& name) { state_.fontName = name; }
    void SetFontSize(double points) { state_.fontSize = points; }
    void SetFontBold(bool bold) { state_.fontBold = bold; }
    QColor BackColour() const { return state_.backColour; }

    // ---- Drawing --------------------------------------------------------------------------
    // Clears the whole device to the back colour, whatever the draw mode.
    virtual void Cls() = 0;
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    // A filled rectangle in `colour`, both corners included, without outline or fill style.
    void FillBox(double x1, double y1, double x2, double y2, const QColor& colour);
    // A rectangle outlined in `colour` through both corners, its inside filled by the fill style.
    void Box(double x1, double y1, double x2, double y2, const QColor& colour);
    void Circle(double x, double y, double radius, const QColor& colour);
    // `aspect` is height / width: below 1 the radius is the horizontal one, above 1 the vertical
    // one. An aspect that is not positive draws nothing.
    void Ellipse(double x, double y, double radius, double aspect, const QColor& colour);
    void Arc(double x, double y, double radius, double start, double end, const QColor& colour);
    void Pie(double x, double y, double radius, double start, double end, const QColor& colour);
    // Closed polygon outlined in `colour`, filled by the fill style and fill rule.
    void Polygon(const std::vector<QPointF>& points, const QColor& colour);
    // The inside only, in the fill colour and fill style, without outline.
    void FillPolygon(const std::vector<QPointF>& points);
    void Polyline(const std::vector<QPointF>& points, const QColor& colour);
    // Returns the x just right of the text (on the device), for text that continues the line.
    double DrawText(double x, double y, const QString& text, const QColor& colour);
    // The image's pixels as they are, its top-left pixel at (x, y), whatever the draw mode: for a
    // picture composed elsewhere (e.g. draw modes that only an image can combine, for paper).
    void DrawImage(double x, double y, const QImage& image);
    // Sets the pixel at (x, y) (a round dot as wide as the pen when that is wider), by draw mode.
    void SetPixel(double x, double y, const QColor& colour);
    // The colour of the pixel at (x, y); an invalid colour outside the device, or on a device
    // that cannot be read back (printer, PDF).
    virtual QColor Pixel(double x, double y) const = 0;

    // ---- Text measurement, in scale units (always positive) --------------------------------
    double TextWidth(const QString& text) const;
    // The height of a line of text in the current font, whatever the characters.
    double TextHeight() const;
    // The font as the state describes it, for measuring elsewhere (e.g. label layout).
    QFont CurrentFont() const;

protected:
    using PaintFunction = std::function<void(QPainter&)>;

    // Back ends call this when their device is created or changes size.
    void SetDeviceSize(int width, int height) { mapping_.SetDeviceSize(width, height); }
    // Runs `paint` (device pixels, no transform) so that what it draws obeys the draw mode.
    // Nothing outside `bounds` may change.
    virtual void Render(const QRect& bounds, const PaintFunction& paint) = 0;
    // Sets one device pixel in the copy draw mode without a painter, for the thousands of pixels of
    // a star chart; false when the back end has no such short way (SetPixel then renders it).
    virtual bool PutPixel(const QPoint& /*point*/, const QColor& /*deviceColour*/) { return false; }
    // The colour to hand the painter for `colour`. Back ends that cannot combine pixels override
    // it to show what the draw mode would give on their background.
    virtual QColor DeviceColour(const QColor& colour) const { return colour; }
    // The device whose resolution text is measured for; null when there is none yet.
    virtual const QPaintDevice* MetricsDevice() const = 0;

    // Device pixel nearest to a scale point, clamped to a range every painter handles; empty
    // when a coordinate is not finite.
    std::optional<QPoint> DevicePoint(double x, double y) const;

private:
    std::optional<QPolygon> DevicePolygon(const std::vector<QPointF>& points) const;
    // The device rectangle that bounds an ellipse (see Ellipse for radius and aspect).
    std::optional<QRect> EllipseBox(double x, double y, double radius, double aspect) const;
    void RenderShape(const QRect& shapeBounds, const PaintFunction& paint);
    void RenderArc(double x, double y, double radius, double start, double end,
                   const QColor& colour, bool pie);
    void RenderPolygon(const std::vector<QPointF>& points, const QPen& pen);
    QPen StrokePen(const QColor& colour) const;
    QBrush FillBrush() const;

    ScaleMapping mapping_;
    SurfaceState state_;
};

} // namespace ui
