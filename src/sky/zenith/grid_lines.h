#pragma once
// A grid line of the zenith chart traced through its points: drawn segment by segment where at
// least one end is above the horizon (the ground, drawn later, hides the rest), with the points
// where it crosses the horizon for the labels that stand there.
#include "sky/zenith/sky_frame.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

namespace ui {
class Surface;
}

namespace sky {

struct ZenithChart;

// A family's own coordinates (degrees) to azimuth and altitude.
using FamilyPlace = std::function<HorizontalPlace(double longitudeDeg, double latitudeDeg)>;

struct TracedLine {
    std::vector<QPointF> points;  // chart points
    std::vector<double> altitudes; // degrees
    // Whether the segment from point i - 1 to point i is drawn (false for the first point).
    bool SegmentDrawn(std::size_t i) const;
    // The interpolated chart points where the line passes altitude 0.
    std::vector<QPointF> HorizonCrossings() const;
};

// The line through the family's points (longitude, latitude) for t = 0 .. count - 1.
TracedLine TraceLine(const ZenithChart& chart, const FamilyPlace& place, int count,
                     const std::function<QPointF(int)>& coordinatesAt);

// Draws the drawable segments in the surface's present pen.
void StrokeLine(ui::Surface& surface, const TracedLine& line, const QColor& colour);

// Text placed around a point: horizontally by the point's x (below -10 the text ends at it, from
// -10 to below +10 it is centred, else it starts at it), vertically by its height against the
// zenith point (more than 10 units above: standing on it; within 10: centred; lower: hanging).
void DrawCrossingText(ui::Surface& surface, const ZenithChart& chart, QPointF point, const QString& text,
                      const QColor& colour);

// A grid line's pen, one pixel wide: the HORIZONGRIDBOLD style when bold, else HORIZONGRIDNORMAL.
// The horizon view draws its grids with it too.
void SetGridStyle(ui::Surface& surface, const ZenithChart& chart, bool bold);

// The labels of a great circle's ticks: "000" degrees and "00h" hours of its longitude (degrees),
// longitude 0 reading 360 and 24h.
QString TickDegreesText(double longitudeDeg);
QString TickHoursText(double longitudeDeg);

// Text centred on a point both ways.
void DrawCentredText(ui::Surface& surface, QPointF point, const QString& text, const QColor& colour);

} // namespace sky
