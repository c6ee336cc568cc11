/*
 * Maps graph hours and day lines onto frame pixels and places text on the frame. SetFrameScale
 * sets the frame's scale and turns the vertical axis over in landscape. FrameCanvas scales time
 * and line offsets by its factor and reports the frame's extents, swapping the time and day axes
 * between landscape and portrait.
 */
#include "graph/layout/frame_canvas.h"

#include "ui/surface.h"

#include <algorithm>

namespace graph {

void SetFrameScale(ui::Surface& frame, const GraphGeometry& geometry)
{
    const TextBands& text = geometry.Text;
    const double left = text.FrameLeftPixel;
    const double top = text.FrameTopPixel;
    // In landscape the negative height flips the vertical scale, so larger values lie higher,
    // where the time axis runs.
    const double height = geometry.Landscape ? -frame.PixelHeight() : frame.PixelHeight();
    frame.SetScale(left, top, left + frame.PixelWidth(), top + height);
}

FrameCanvas::FrameCanvas(ui::Surface& surface, const GraphGeometry& geometry, int factor)
    : surface_(surface), geometry_(geometry), factor_(std::max(factor, 1)),
      down_(surface.UnitsPerPixelY() > 0 ? 1.0 : -1.0)
{
}

double FrameCanvas::TimeExtent() const
{
    return TimeOffset(geometry_.LastHour);
}

double FrameCanvas::DayExtent() const
{
    return LineOffset(geometry_.VisibleDays);
}

double FrameCanvas::Right() const
{
    return Landscape() ? DayExtent() : TimeExtent();
}

double FrameCanvas::Top() const
{
    return Landscape() ? TimeExtent() : 0;
}

double FrameCanvas::Bottom() const
{
    return Landscape() ? 0 : DayExtent();
}

double FrameCanvas::TimeOffset(double hours) const
{
    return TimePixel(geometry_.Line(), hours, geometry_.HourPixels * factor_);
}

double FrameCanvas::LineOffset(int lineNumber) const
{
    return LineFirstRow(lineNumber, geometry_.LinePixels * factor_);
}

double FrameCanvas::CharWidth() const
{
    return surface_.TextWidth(QStringLiteral("X"));
}

double FrameCanvas::CharHeight() const
{
    return surface_.TextHeight();
}

double FrameCanvas::TextWidth(const QString& text) const
{
    return surface_.TextWidth(text);
}

PlacedText FrameCanvas::Centred(const QString& text, double x, double y) const
{
    // The text is centred on x by half its width and on y by half a character height.
    return {text, x - TextWidth(text) / 2, Above(y, CharHeight() / 2)};
}

PlacedText FrameCanvas::TopCentred(const QString& text, double x, double top) const
{
    return {text, x - TextWidth(text) / 2, top};
}

void FrameCanvas::Write(const std::vector<PlacedText>& texts, const QColor& colour)
{
    for (const PlacedText& placed : texts)
        surface_.DrawText(placed.x, placed.y, placed.text, colour);
}

} // namespace graph
