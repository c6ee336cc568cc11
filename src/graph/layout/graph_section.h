#pragma once
// The section of the graph in view: which day lines (or list rows) the picture shows, and the
// scroll bar's value that stands for it.
#include "graph/layout/graph_geometry.h"
#include "graph/layout/graph_type.h"

namespace graph {

// SetupSection: places SectionStart, SectionEnd and SectionOffset so that the section ends where
// SectionEnd asks (the first VisibleDays lines when it is 0 or less), without starting before the
// first line. dayMode: day lines from midnight to midnight.
void SetupSection(GraphGeometry& geometry, GraphType type, bool dayMode);

// The scroll bar's value for the present section: Int(SectionEnd) - FirstDay (plus 1 for "List"),
// at most DayCount.
int ScrollPosition(const GraphGeometry& geometry, GraphType type);

// A released scroll bar: the section that ends at FirstDay + value.
void MoveSection(GraphGeometry& geometry, GraphType type, bool dayMode, int scrollValue);

} // namespace graph
