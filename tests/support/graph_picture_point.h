#pragma once
// Where a day line's hour lies in the graph's picture, from the geometry the layout chose: line n
// covers LinePixels columns (landscape) or rows (portrait) from the start, hours run from FirstHour.
#include "graph/layout/graph_geometry.h"

#include <QPoint>

#include <cmath>

namespace testsupport {

// Column and row of the picture at line n's middle (or `across` pixels into it) and hour t.
inline QPoint PicturePoint(const graph::GraphGeometry& g, int line, double hours, int across = -1)
{
    const int dayPixel = line * g.LinePixels + (across < 0 ? g.LinePixels / 2 : across);
    const int timePixel = static_cast<int>(std::nearbyint((hours - g.FirstHour) * g.HourPixels));
    return g.Landscape ? QPoint(dayPixel, g.PictureHeight - 1 - timePixel) : QPoint(timePixel, dayPixel);
}

} // namespace testsupport
