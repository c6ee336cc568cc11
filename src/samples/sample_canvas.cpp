/*
 * Maps a fixed range of units onto a drawing surface and wraps the surface's text and shape calls
 * in those units. The constructor clears the surface and sets the scale, so it must run before any
 * drawing. When it cannot give at least one pixel per unit, it sets no scale and callers are
 * expected to draw nothing.
 */
#include "samples/sample_canvas.h"

#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <algorithm>
#include <cmath>

namespace samples {

SampleCanvas::SampleCanvas(ui::Surface& surface, double widthUnits, double heightUnits, double textUnits)
    : surface_(surface)
{
    surface_.SetPixelScale();
    surface_.Cls();
    const int width = surface_.PixelWidth();
    const int height = surface_.PixelHeight();
    // Takes the smaller of the two fits so that the whole range is visible, rounded down to whole
    // pixels. Example: 1140 by 420 pixels for 76 by 26 units gives min(15, 16.15), so 15.
    pixelsPerUnit_ = static_cast<int>(std::floor(std::min(width / widthUnits, height / heightUnits)));
    // A surface smaller than the unit range gives 0 pixels per unit. It is left unscaled, and the
    // Pixel and font computations below would divide by or multiply with zero.
    if (!Usable())
        return;
    // The spare width or height is split evenly on both sides. With 420 pixels at 15 per unit, the
    // height is 28 units, so bottom = -(28 - 26) / 2 = -1 and the 26 units sit centred.
    const double left = -(width / double(pixelsPerUnit_) - widthUnits) / 2;
    const double bottom = -(height / double(pixelsPerUnit_) - heightUnits) / 2;
    // The top edge is given as the higher unit value and the bottom as the lower one, so y grows
    // upwards on screen.
    surface_.SetScale(left, bottom + height / double(pixelsPerUnit_), left + width / double(pixelsPerUnit_), bottom);
    // Units times pixels per unit gives pixels; times 72 over the vertical DPI gives points.
    // Example: 0.6 units at 15 pixels per unit is 9 pixels, which is 6.75 points at 96 DPI. The
    // size never drops below 1 point.
    surface_.SetFontSize(std::max(1.0, textUnits * pixelsPerUnit_ * 72 / surface_.DpiY()));
}

double SampleCanvas::TextHeight() const
{
    return surface_.TextHeight();
}

double SampleCanvas::TextWidth(const QString& text) const
{
    return surface_.TextWidth(text);
}

void SampleCanvas::Text(double x, double top, const QString& text, const QColor& colour)
{
    surface_.DrawText(x, top, text, colour);
}

void SampleCanvas::Centred(double x, double top, const QString& text, const QColor& colour)
{
    Text(x - TextWidth(text) / 2, top, text, colour);
}

void SampleCanvas::RightAligned(double x, double top, const QString& text, const QColor& colour)
{
    Text(x - TextWidth(text), top, text, colour);
}

void SampleCanvas::Vertical(double x, double top, const QString& text)
{
    double y = top;
    for (const QChar letter : text) {
        if (letter != QLatin1Char(' '))
            Centred(x, y, QString(letter));
        // y falls as letters are written, because y grows upwards. A blank takes less than half of
        // a letter's step.
        y -= TextHeight() * (letter == QLatin1Char(' ') ? 0.4 : 0.9);
    }
}

void SampleCanvas::Callouts(double x, double top, double bottom, double columnWidth,
                            const std::vector<Callout>& callouts)
{
    const double line = TextHeight();
    double y = top;
    for (const Callout& callout : callouts) {
        // A callout starts a new column when its lines would run below `bottom`. A callout taller
        // than the whole column is still written in the new column and runs past `bottom`.
        if (y - line * callout.lines.size() < bottom) {
            x += columnWidth;
            y = top;
        }
        // The leader line leaves from just left of the text, level with the middle of the
        // callout's lines.
        const double middle = y - line * callout.lines.size() / 2;
        Line(x - 0.2, middle, callout.target.x(), callout.target.y(), Qt::black);
        for (const QString& text : callout.lines) {
            Text(x, y, text);
            y -= line;
        }
        y -= line * 0.15;
    }
}

void SampleCanvas::Fill(double x1, double y1, double x2, double y2, const QColor& colour)
{
    surface_.FillBox(x1, y1, x2, y2, colour);
}

void SampleCanvas::Line(double x1, double y1, double x2, double y2, const QColor& colour, int pen)
{
    // The guard restores the surface's settings after the pen width change, so later calls do not
    // inherit a thick pen.
    ui::SurfaceStateGuard keep(surface_);
    surface_.SetDrawWidth(pen);
    surface_.Line(x1, y1, x2, y2, colour);
}

void SampleCanvas::Curve(const std::vector<QPointF>& points, const QColor& colour, int pen)
{
    ui::SurfaceStateGuard keep(surface_);
    surface_.SetDrawWidth(pen);
    surface_.Polyline(points, colour);
}

} // namespace samples
