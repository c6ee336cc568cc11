#pragma once
// From a point of the graph's picture to the moment it stands for, and the cross that marks a click.
#include "graph/layout/graph_geometry.h"

#include <QColor>

#include <optional>

namespace ui {
class Surface;
}

namespace graph {

// The pointer lies strictly inside the picture (between the coordinate values of its edges).
bool PointerInsideGraph(const GraphGeometry& geometry, double x, double y);

// A button released on the graph: along the day axis from edge to edge, edges included; along the
// time axis strictly between them.
bool ClickOnGraph(const GraphGeometry& geometry, double x, double y);

// The Julian day (UT) of a point of a day-line graph: line n = Int(day coordinate / LinePixels),
// hour h = time coordinate / HourPixels + FirstHour of the zone; SectionStart + n + (h - zoneHours) / 24.
//   x, y: the picture's coordinates (SetGraphScale).
double MomentAtPoint(const GraphGeometry& geometry, double zoneHours, double x, double y);

// The single-night list's row under a point (from 1: Int(y / LinePixels) + SectionStart) and the
// moment of the point along the list date's line: GraphStart + (x / HourPixels + FirstHour - zone) / 24.
struct ListPoint {
    int row = 0;
    double moment = 0;
};
ListPoint ListPointAt(const GraphGeometry& geometry, double zoneHours, double graphStart, double x, double y);

// The table record of a moment: round(Int(moment - FirstDay) + 2). In day mode the record whose 0h
// UT lies nearest, in night mode the record of the evening's date.
int MomentRecordOf(const GraphGeometry& geometry, double moment);

// Where the cross of a click goes, and which half of the graph the click was in (the windows of
// the moment place themselves away from it).
struct ClickPlace {
    int markX = 0;
    int markY = 0;
    bool lowerHalf = false;
    bool rightHalf = false;
};

// The mark lies on the middle of the clicked line, at the pointer along the time axis.
ClickPlace ClickPlaceAt(const GraphGeometry& geometry, double x, double y);

// ClickMark: a cross of arms 0.75 (landscape) or 0.5 (portrait) hour long in the click colour, the
// pen Int(LinePixels / 3) + 1 wide (3 on the list's rows). The surface's pen and drawing mode are kept.
void ClickMark(ui::Surface& graph, const GraphGeometry& geometry, const ClickPlace& place, QColor colour);

} // namespace graph
