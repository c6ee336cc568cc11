/*
 * Turns a surface's resolution and font into twips per pixel and the "X" size in twips. Any
 * measure that cannot be read, such as a zero DPI or a zero or non-finite text size, keeps
 * FrameMetrics' default.
 */
#include "graph/layout/frame_metrics.h"

#include "ui/surface.h"

#include <cmath>

namespace graph {

FrameMetrics MeasureFrameMetrics(const ui::Surface& frame)
{
    constexpr double TwipsPerInch = 1440;
    FrameMetrics metrics;
    if (frame.DpiX() > 0)
        metrics.twipsPerPixelX = TwipsPerInch / frame.DpiX();
    if (frame.DpiY() > 0)
        metrics.twipsPerPixelY = TwipsPerInch / frame.DpiY();
    // Text sizes come in surface units, so they are divided by units per pixel. The absolute value
    // is used because a flipped scale is negative.
    const double pixelsX = frame.TextWidth(QStringLiteral("X")) / std::fabs(frame.UnitsPerPixelX());
    const double pixelsY = frame.TextHeight() / std::fabs(frame.UnitsPerPixelY());
    if (std::isfinite(pixelsX) && pixelsX > 0)
        metrics.charWidth = pixelsX * metrics.twipsPerPixelX;
    if (std::isfinite(pixelsY) && pixelsY > 0)
        metrics.charHeight = pixelsY * metrics.twipsPerPixelY;
    return metrics;
}

} // namespace graph
