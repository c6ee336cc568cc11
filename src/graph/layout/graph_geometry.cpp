/*
 * Implements the pixel arithmetic set out in graph_geometry.h: the drawability checks, the offset
 * of an hour or a day line, the line that holds a Julian date, and scaling a picture to one unit
 * per pixel.
 */
#include "graph/layout/graph_geometry.h"

#include "graph/rounding.h"
#include "ui/surface.h"

namespace graph {

bool GraphGeometry::Drawable() const
{
    return LineSizeUsable() && HourPixels >= 1 && VisibleDays >= 1 && LastHour > FirstHour;
}

bool GraphGeometry::LineSizeUsable() const
{
    return (LinePixels >= 1 && LinePixels <= 10) || LinePixels == ListRowPixels;
}

int TimePixel(DayLineSpan line, double hours, int hourPixels)
{
    return RoundInt((hours - line.FirstHour) * hourPixels);
}

int LineFirstRow(int lineNumber, int dayPixels)
{
    return lineNumber * dayPixels;
}

int LineNumberOf(const GraphGeometry& geometry, double julianDate)
{
    // The tiny addition keeps a date that rounding left just below a line boundary on that line.
    // With SectionStart at 2460000.5, the date 2460003.4999999 gives 3.
    return FloorInt(julianDate - geometry.SectionStart + 0.000001);
}

void SetGraphScale(ui::Surface& graph, const GraphGeometry& geometry)
{
    // The picture's own size, so that one unit stays one pixel whatever size the window gave it.
    const int width = graph.PixelWidth();
    const int height = graph.PixelHeight();
    // In landscape y counts upward from the bottom row, as the header describes.
    if (geometry.Landscape)
        graph.SetScale(0, height - 1, width, -1);
    else
        graph.SetScale(0, 0, width, height);
}

} // namespace graph
