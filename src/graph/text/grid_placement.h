#pragma once
// Where the reading aids of the graph fall: the whole hours inside a day line, the day lines of the
// day grid, and the line style of each hour's grid line.
#include "data/preferences.h"
#include "graph/layout/graph_geometry.h"
#include "graph/layout/graph_state.h"

#include <QColor>

#include <vector>

namespace graph {

// The whole hours strictly between FirstHour and LastHour.
std::vector<int> InnerWholeHours(DayLineSpan line);

struct GridDay {
    int line = 0;     // the line's number in the section shown
    double date = 0;  // its Julian date, as the per-day loop knows it; a list's row number
    bool boundary = false; // a list's grid: at the boundary before the row, not along its middle
};

// The day lines shown whose GridJulian number is a multiple of DayGridSpacing, in order.
std::vector<GridDay> DayGridLines(const GraphGeometry& geometry, bool dayMode, double zoneHours);

// The grid of the graph on show: the day lines above, or for "List" the boundaries that close every
// DayGridSpacing-th row (after rows 5, 10 ...), which group the rows in fives.
std::vector<GridDay> GridDaysOf(const GraphState& state, const data::Preferences& preferences);

// Where a grid day's mark lies along the day axis: the line's middle, or a list row's first pixel.
int GridDayPixel(const GridDay& day, int dayPixels);

// The middle of day line n along the day axis, for lines `dayPixels` wide.
int LineMiddle(int lineNumber, int dayPixels);

// The settings' style (0 to 4) of the grid line at `hour`: MIDNIGHTGRIDSTYLE at midnight and midday,
// DAWNGRIDSTYLE at 6 and 18 o'clock, HOURGRIDSTYLE otherwise, by the site's clock hour
// round(hour + zoneCorrection), one more in summer time.
int HourGridStyle(int hour, double zoneCorrection, bool summerTime, const data::Preferences& preferences);

// Sets the draw mode of the ticks and grid lines and returns their colour: black, or without
// SOLIDGRID a white pen in the XOR mode, which inverts what lies below. Paper cannot be inverted; its
// surface shows what XOR shows on white paper, black.
QColor SetGridDrawing(ui::Surface& graph, const data::Preferences& preferences);

// Whether the edge ticks give way to the grid lines: on the screen without SOLIDGRID the grid lines
// invert the ticks' pixels once more, which would punch holes where they cross.
bool TicksGiveWayToGrid(const GraphState& state, const data::Preferences& preferences);

// GridJulian: the Julian day number (to be rounded) that names the day line of lineDate, the 0h UT
// of the line's record: the number of the day after the line's date on a day line, of the morning's
// date on a night line, so that its weekday, counted from Tuesday as 1 (Julian day numbers modulo 7),
// is one ahead of the line's own (the evening's) date.
//   lineDate: Julian date, a whole number + 0.5; dayMode: day lines from midnight to midnight;
//   zoneHours: the site's standard zone, hours east of Greenwich.
double GridJulian(double lineDate, bool dayMode, double zoneHours);

} // namespace graph
