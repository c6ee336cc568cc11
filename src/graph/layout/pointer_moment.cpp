/*
 * Converts a point on the graph's picture into the moment or list row it stands for, and places
 * and draws the cross that marks a click. Every function works from GraphGeometry. EdgesOf
 * supplies the picture's edges, whose y direction flips in landscape, so the hit tests compare
 * against min and max rather than a fixed order.
 */
#include "graph/layout/pointer_moment.h"

#include "graph/rounding.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <algorithm>
#include <cmath>

namespace graph {

namespace {

// The picture's edges in its own coordinates (SetGraphScale).
struct Edges {
    double left, right, top, bottom;
};

// In landscape the y axis runs upwards: top is PictureHeight - 1 and bottom is -1, so the edges
// are not in ascending order.
Edges EdgesOf(const GraphGeometry& g)
{
    if (g.Landscape)
        return {0, double(g.PictureWidth), double(g.PictureHeight - 1), -1};
    return {0, double(g.PictureWidth), 0, double(g.PictureHeight)};
}

bool StrictlyBetween(double value, double a, double b)
{
    // Taking min and max lets the same test work whichever way the edges run.
    return value > std::min(a, b) && value < std::max(a, b);
}

bool Between(double value, double a, double b)
{
    return value >= std::min(a, b) && value <= std::max(a, b);
}

// The middle of the line under a coordinate along the day axis.
int LineMiddle(double coordinate, int linePixels)
{
    // Lines under 3 pixels are too thin to have a middle, so the pixel under the pointer is used
    // as is. Otherwise, with LinePixels 6 and coordinate 13: floor(13.5 / 6) = 2, and 2 * 6 + 3 =
    // 15.
    if (linePixels < 3)
        return FloorInt(coordinate + 0.5);
    return FloorInt((coordinate + 0.5) / linePixels) * linePixels + linePixels / 2;
}

} // namespace

bool PointerInsideGraph(const GraphGeometry& geometry, double x, double y)
{
    const Edges e = EdgesOf(geometry);
    return StrictlyBetween(x, e.left, e.right) && StrictlyBetween(y, e.top, e.bottom);
}

bool ClickOnGraph(const GraphGeometry& geometry, double x, double y)
{
    const Edges e = EdgesOf(geometry);
    return Between(x, e.left, e.right) && StrictlyBetween(y, e.top, e.bottom);
}

double MomentAtPoint(const GraphGeometry& g, double zoneHours, double x, double y)
{
    const double dayCoordinate = g.Landscape ? x : y;
    const double timeCoordinate = g.Landscape ? y : x;
    // Flooring makes a coordinate just before the first line give line -1, not 0.
    const int line = FloorInt(dayCoordinate / g.LinePixels);
    const double hour = timeCoordinate / g.HourPixels + g.FirstHour;
    return g.SectionStart + line + (hour - zoneHours) / 24;
}

ListPoint ListPointAt(const GraphGeometry& g, double zoneHours, double graphStart, double x, double y)
{
    // SectionStart is rounded to an integer because on the list it holds the first row shown
    // rather than a half-day Julian date.
    const int row = FloorInt(y / g.LinePixels) + RoundInt(g.SectionStart);
    return {row, graphStart + (x / g.HourPixels + g.FirstHour - zoneHours) / 24};
}

int MomentRecordOf(const GraphGeometry& geometry, double moment)
{
    // Example: FirstDay 100.5 and moment 103.2 give floor(2.7) + 2 = 4.
    return FloorInt(moment - geometry.FirstDay) + 2;
}

ClickPlace ClickPlaceAt(const GraphGeometry& geometry, double x, double y)
{
    const Edges e = EdgesOf(geometry);
    ClickPlace place;
    if (geometry.Landscape) {
        place.markX = LineMiddle(x, geometry.LinePixels);
        place.markY = FloorInt(y);
        // The landscape top edge is the largest y value, so the lower half is the y range at or
        // below half of it.
        place.lowerHalf = y <= e.top / 2;
    } else {
        place.markX = FloorInt(x);
        place.markY = LineMiddle(y, geometry.LinePixels);
        place.lowerHalf = y >= e.bottom / 2;
    }
    place.rightHalf = x > e.right / 2;
    return place;
}

void ClickMark(ui::Surface& graph, const GraphGeometry& geometry, const ClickPlace& place, QColor colour)
{
    ui::SurfaceStateGuard guard(graph);
    graph.SetDrawMode(ui::DrawMode::Copy);
    // List rows always get a pen 3 wide. Other lines scale with their thickness: LinePixels 9
    // gives 9 / 3 + 1 = 4.
    graph.SetDrawWidth(geometry.LinePixels == ListRowPixels ? 3 : geometry.LinePixels / 3 + 1);
    // Arms are measured in picture units along the time axis: HourPixels 20 in portrait gives arms
    // of 10.
    const int arm = RoundInt(geometry.HourPixels * (geometry.Landscape ? 0.75 : 0.5));
    graph.Line(place.markX - arm, place.markY, place.markX + arm, place.markY, colour);
    graph.Line(place.markX, place.markY - arm, place.markX, place.markY + arm, colour);
}

} // namespace graph
