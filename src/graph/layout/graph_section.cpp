/*
 * Maps SectionEnd to a whole section. SetupSection clamps the wanted end, works out the start and
 * offset, and rewrites the end from the start. ScrollPosition turns the section back into a scroll
 * value, and MoveSection runs this in reverse from a scroll value. Lists use whole row numbers;
 * day lines start at half days.
 */
#include "graph/layout/graph_section.h"

#include "graph/rounding.h"

#include <algorithm>

namespace graph {

namespace {

void SetupListSection(GraphGeometry& g)
{
    // A list end of 0 or less means the first VisibleDays rows, and the end is clamped to DayCount
    // + 1.
    if (g.SectionEnd <= 0)
        g.SectionEnd = g.FirstDay + g.VisibleDays - 1;
    if (g.SectionEnd > g.DayCount)
        g.SectionEnd = g.DayCount + 1;
    // For example, with FirstDay 1, VisibleDays 10 and SectionEnd 25: 24 > 10, so the start is 15,
    // the end becomes 24 and the offset is floor(14.5001) - 1 = 13.
    g.SectionStart = FloorInt(g.SectionEnd - g.FirstDay) > g.VisibleDays ? g.SectionEnd - g.VisibleDays : g.FirstDay;
    g.SectionEnd = g.SectionStart + g.VisibleDays - 1;
    g.SectionOffset = FloorInt(g.SectionStart - g.FirstDay + 0.5001) - 1;
}

void SetupDaySection(GraphGeometry& g, bool dayMode)
{
    if (g.SectionEnd <= 0)
        g.SectionEnd = g.FirstDay + g.VisibleDays;
    // For example, with FirstDay 2460000, VisibleDays 30 and SectionEnd 2460050: 50 > 30, so the
    // start is 2460020.5 and the end is 2460050.5. The offset is 20, or 19 in day mode.
    if (FloorInt(g.SectionEnd - g.FirstDay + 0.5001) > g.VisibleDays)
        g.SectionStart = std::floor(g.SectionEnd) - g.VisibleDays + 0.5;
    else
        g.SectionStart = g.FirstDay + 0.5;
    g.SectionEnd = g.SectionStart + g.VisibleDays;
    g.SectionOffset = FloorInt(g.SectionStart - g.FirstDay + 0.5001) - (dayMode ? 1 : 0);
}

} // namespace

void SetupSection(GraphGeometry& geometry, GraphType type, bool dayMode)
{
    if (type == GraphType::List)
        SetupListSection(geometry);
    else
        SetupDaySection(geometry, dayMode);
}

int ScrollPosition(const GraphGeometry& geometry, GraphType type)
{
    const int position = FloorInt(geometry.SectionEnd - geometry.FirstDay) + (type == GraphType::List ? 1 : 0);
    // The cap keeps the value inside the scroll bar's range, which runs from 0 to DayCount.
    return std::min(position, geometry.DayCount);
}

void MoveSection(GraphGeometry& geometry, GraphType type, bool dayMode, int scrollValue)
{
    geometry.SectionEnd = geometry.FirstDay + scrollValue;
    SetupSection(geometry, type, dayMode);
}

} // namespace graph
