/*
 * Works out the cell and Moon image sizes for a layout and picture size. It also builds the rows
 * for a date range and keeps the window of rows in view, and the scroll bar values, consistent
 * with it. LunarSetup fills the rows that the window and scroll settings then read.
 */
#include "calendar/lunar/lunar_calendar.h"

#include <algorithm>
#include <cmath>

namespace calendar {

namespace {

// Per-layout constants: column count, outline points, the width taken off before dividing, the
// cell size below which the margin drops to 2, and the margin for larger cells.
struct ModeMeasures {
    int columns;
    int imagePoints;
    int widthLess; // s = floor((W - widthLess) / columns)
    int smallCell; // cells below this size leave one pixel around the image
    int largeMargin;
};

ModeMeasures MeasuresOf(LunarLayout layout)
{
    switch (layout) {
    case LunarLayout::Fortnight: return {14, 40, 4, 35, 6};
    case LunarLayout::Month: return {31, 30, 2, 17, 4};
    default: return {7, 50, 6, 37, 8};
    }
}

int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

LunarCells LunarCellSizes(LunarLayout layout, int widthPixels, int heightPixels)
{
    const ModeMeasures m = MeasuresOf(layout);
    LunarCells cells;
    cells.columns = m.columns;
    cells.imagePoints = m.imagePoints;
    // For example, Week with W 706 gives (706 - 6) / 7 = 100 pixels per cell. Since 100 is at
    // least 37 the margin is 8, and the radius is 46.
    cells.cellPixels = std::max(0, (widthPixels - m.widthLess) / m.columns);
    if (widthPixels - m.widthLess < 0)
        cells.cellPixels = 0;
    const int margin = cells.cellPixels < m.smallCell ? 2 : m.largeMargin;
    // Under the default rounding mode, nearbyint rounds halves to even. In Week, s 33 gives 15.5,
    // which becomes 16, and s 31 gives 14.5, which becomes 14.
    cells.radius = std::max(0, RoundHalfEven((cells.cellPixels - margin) / 2.0));
    // A cell below one pixel gives no visible rows and avoids dividing by zero.
    cells.visibleRows = cells.cellPixels >= 1 ? heightPixels / cells.cellPixels : 0;
    return cells;
}

void LunarSetup(LunarCalendar& calendar, double graphStart, double graphFinish, LunarLayout layout)
{
    calendar.graphStart = graphStart;
    calendar.graphFinish = graphFinish;
    calendar.rows = BuildLunarRows(graphStart, graphFinish);
    calendar.layout = layout;
    LunarRowWindow(calendar, 1);
}

void LunarRowWindow(LunarCalendar& calendar, int row)
{
    const int visible = calendar.Cells().visibleRows;
    // For example, with 6 visible and 40 rows: row 3 gives LastRow 6 and FirstRow 1, and row 40
    // gives LastRow 40 and FirstRow 35. With only 4 rows, LastRow is 4 and FirstRow is 1.
    calendar.LastRow = std::min(std::max(row, visible), calendar.RowCount());
    calendar.FirstRow = std::max(calendar.LastRow - visible + 1, 1);
}

LunarScroll LunarScrollSetting(const LunarCalendar& calendar)
{
    const int rows = calendar.RowCount();
    const int page = std::min(calendar.Cells().visibleRows, rows);
    // The value is the last row in view, capped at the row count and raised to at least the page.
    return {rows, page, std::max(page, std::min(calendar.LastRow, rows))};
}

} // namespace calendar
