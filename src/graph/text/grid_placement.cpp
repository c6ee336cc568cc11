/*
 * Helpers shared by the grid lines, edge ticks and day labels. InnerWholeHours, DayGridLines and
 * GridDaysOf decide where marks fall. GridDayPixel and LineMiddle turn those marks into pixels
 * along the day axis. HourGridStyle picks each hour line's style, and SetGridDrawing and
 * TicksGiveWayToGrid decide the draw mode and whether ticks are drawn at all.
 */
#include "graph/text/grid_placement.h"

#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/rounding.h"
#include "ui/surface.h"

#include <cmath>

namespace graph {

std::vector<int> InnerWholeHours(DayLineSpan line)
{
    std::vector<int> hours;
    // FirstHour 12 and LastHour 30 give 13 to 29. FirstHour 12.5 also starts at 13. A whole
    // LastHour is left out.
    for (int hour = FloorInt(line.FirstHour) + 1; hour < line.LastHour; ++hour)
        hours.push_back(hour);
    return hours;
}

std::vector<GridDay> DayGridLines(const GraphGeometry& geometry, bool dayMode, double zoneHours)
{
    std::vector<GridDay> days;
    // A spacing below 1 gives no grid, and the modulo below never divides by zero.
    if (geometry.DayGridSpacing < 1)
        return days;
    for (int line = 0; line < geometry.VisibleDays; ++line) {
        const double date = geometry.SectionStart + line;
        // The rounded GridJulian number must be a multiple of the spacing. With spacing 7, every
        // seventh day is taken.
        if (RoundInt(GridJulian(date, dayMode, zoneHours)) % geometry.DayGridSpacing == 0)
            days.push_back({line, date});
    }
    return days;
}

std::vector<GridDay> GridDaysOf(const GraphState& state, const data::Preferences& preferences)
{
    const GraphGeometry& g = state.Geometry;
    // Graphs other than "List" use the day grid lines.
    if (state.Type != GraphType::List)
        return DayGridLines(g, IsDayMode(preferences), SetStandardTime(state.Site).zoneHours);
    std::vector<GridDay> rows;
    if (g.DayGridSpacing < 1)
        return rows;
    for (int line = 1; line < g.VisibleDays; ++line) {
        const int row = RoundInt(g.SectionStart) + line;
        if ((row - 1) % g.DayGridSpacing == 0)
            rows.push_back({line, static_cast<double>(row), true});
    }
    return rows;
}

int GridDayPixel(const GridDay& day, int dayPixels)
{
    // A list boundary sits on the line's first pixel; a day line's mark sits at its middle.
    return day.boundary ? LineFirstRow(day.line, dayPixels) : LineMiddle(day.line, dayPixels);
}

int LineMiddle(int lineNumber, int dayPixels)
{
    // The middle pixel of the line, the same for every line (rounding half a line to even would
    // move it by one from line to line).
    return LineFirstRow(lineNumber, dayPixels) + dayPixels / 2;
}

int HourGridStyle(int hour, double zoneCorrection, bool summerTime, const data::Preferences& preferences)
{
    // Hour 5 with correction 0 in summer time gives clock hour 6, so the dawn style.
    const int clockHour = RoundInt(hour + zoneCorrection) + (summerTime ? 1 : 0);
    // The double modulo keeps a negative clock hour in 0 to 11: -6 % 12 is -6, then +12 gives 6,
    // then % 12 stays 6.
    const int hourOfHalfDay = ((clockHour % 12) + 12) % 12;
    if (hourOfHalfDay == 0)
        return preferences.MIDNIGHTGRIDSTYLE;
    if (hourOfHalfDay == 6)
        return preferences.DAWNGRIDSTYLE;
    return preferences.HOURGRIDSTYLE;
}

QColor SetGridDrawing(ui::Surface& graph, const data::Preferences& preferences)
{
    if (data::IsOn(preferences.SOLIDGRID)) {
        graph.SetDrawMode(ui::DrawMode::Copy);
        // Solid grid: lines are copied in black.
        return Qt::black;
    }
    // Without a solid grid, white in XOR mode inverts whatever lies below.
    graph.SetDrawMode(ui::DrawMode::Xor);
    return Qt::white;
}

bool TicksGiveWayToGrid(const GraphState& state, const data::Preferences& preferences)
{
    // Ticks stay while printing or with a solid grid, because there the grid is copied, not
    // inverted.
    return state.GridShown && !state.Printing && !data::IsOn(preferences.SOLIDGRID);
}

double GridJulian(double lineDate, bool dayMode, double zoneHours)
{
    // For a line date at 0h UT both offsets name the same day; the excess keeps the rounding off the tie.
    const double eastOffset = zoneHours > 0 ? 0.001 : 0.5001;
    return lineDate + (dayMode ? 1 : 0) + eastOffset;
}

} // namespace graph
