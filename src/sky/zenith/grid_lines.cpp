/*
 * Traces and labels the zenith chart's grid lines. TraceLine turns each index's family coordinates
 * into azimuth and altitude, then into a chart point through the view, and keeps the altitudes
 * beside the points. StrokeLine joins runs of consecutive drawable segments into polylines, and
 * HorizonCrossings interpolates the points at altitude 0 where labels stand. The text helpers
 * place labels around a point relative to the chart's centre line and the zenith point; the tick
 * formatters give fixed-width labels.
 */
#include "sky/zenith/grid_lines.h"

#include "sky/zenith/zenith_chart.h"
#include "ui/surface.h"

#include <cmath>

namespace sky {

namespace {

// Half the width of the band around the chart's centre line (and the zenith's height) in which a
// label is centred rather than set beside its point.
constexpr double CentredBand = 10;

} // namespace

// An end at exactly altitude 0 counts as below, so a segment lying on the horizon from end to end
// is not drawn; i of 0 or i past the last point gives false.
bool TracedLine::SegmentDrawn(std::size_t i) const
{
    return i > 0 && i < altitudes.size() && (altitudes[i - 1] > 0 || altitudes[i] > 0);
}

std::vector<QPointF> TracedLine::HorizonCrossings() const
{
    std::vector<QPointF> crossings;
    for (std::size_t i = 1; i < altitudes.size(); ++i) {
        const double a = altitudes[i - 1];
        const double b = altitudes[i];
        if ((a > 0) == (b > 0) || a == b)
            continue;
        // Linear interpolation of the altitude to 0: with a = 2 and b = -6, t = 2 / 8 = 0.25, a
        // quarter of the way along the segment. A first end at exactly 0 gives t = 0, the crossing
        // at that point.
        const double t = a / (a - b);
        crossings.push_back(points[i - 1] + t * (points[i] - points[i - 1]));
    }
    return crossings;
}

TracedLine TraceLine(const ZenithChart& chart, const FamilyPlace& place, int count,
                     const std::function<QPointF(int)>& coordinatesAt)
{
    TracedLine line;
    line.points.reserve(count);
    line.altitudes.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QPointF c = coordinatesAt(i);
        const HorizontalPlace h = place(c.x(), c.y());
        line.points.push_back(TransformFlatSky(chart.view, h.azimuthDeg, h.altitudeDeg));
        line.altitudes.push_back(h.altitudeDeg);
    }
    return line;
}

void StrokeLine(ui::Surface& surface, const TracedLine& line, const QColor& colour)
{
    std::vector<QPointF> run;
    // Runs one step past the last point so that the final run is flushed at i == size.
    for (std::size_t i = 1; i <= line.points.size(); ++i) {
        if (i < line.points.size() && line.SegmentDrawn(i)) {
            // A new run starts with the segment's first end; later segments add only their far
            // end.
            if (run.empty())
                run.push_back(line.points[i - 1]);
            run.push_back(line.points[i]);
            continue;
        }
        // A single point never becomes a polyline; after a break the run is emptied before the
        // next segment.
        if (run.size() > 1)
            surface.Polyline(run, colour);
        run.clear();
    }
}

void DrawCrossingText(ui::Surface& surface, const ZenithChart& chart, QPointF point, const QString& text,
                      const QColor& colour)
{
    const double width = surface.TextWidth(text);
    const double height = surface.TextHeight();
    double x = point.x();
    // With CentredBand 10: x = -25 shifts the text a full width left, x = 3 shifts it half a
    // width, x = 12 leaves it at the point.
    if (x < -CentredBand)
        x -= width;
    else if (x < CentredBand)
        x -= width / 2;
    const double zenithHeight = chart.view.ZenithPoint().y();
    double top = point.y();
    // Compared against the zenith point's y: more than 10 above it adds a full text height to the
    // top, within 10 either way adds half a height, and lower adds nothing.
    if (point.y() > zenithHeight + CentredBand)
        top += height;
    else if (point.y() >= zenithHeight - CentredBand)
        top += height / 2;
    surface.DrawText(x, top, text, colour);
}

void SetGridStyle(ui::Surface& surface, const ZenithChart& chart, bool bold)
{
    surface.SetDrawWidth(1);
    surface.SetLineStyle(ui::LineStyleFromSetting(bold ? chart.gridBoldStyle : chart.gridNormalStyle));
}

QString TickDegreesText(double longitudeDeg)
{
    // With 359.6 the rounding gives 360, which % reduces to 0 and prints as "360"; 5 prints as
    // "005". % keeps the sign, so a negative longitude prints negative.
    const int degrees = int(std::lround(longitudeDeg)) % 360;
    return QString::asprintf("%03d", degrees == 0 ? 360 : degrees);
}

QString TickHoursText(double longitudeDeg)
{
    // With 187.5 degrees, 12.5 hours rounds away from zero to 13, printing "13h"; 0 and 360 both
    // print "24h".
    const int hours = int(std::lround(longitudeDeg / 15)) % 24;
    return QString::asprintf("%02dh", hours == 0 ? 24 : hours);
}

void DrawCentredText(ui::Surface& surface, QPointF point, const QString& text, const QColor& colour)
{
    // Shifted half the text width left and half its height, so the text's middle lies on the
    // point.
    surface.DrawText(point.x() - surface.TextWidth(text) / 2, point.y() + surface.TextHeight() / 2, text, colour);
}

} // namespace sky
