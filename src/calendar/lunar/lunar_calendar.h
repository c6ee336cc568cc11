#pragma once
// The lunar calendar's state as the main window keeps it: the rows of the three layouts, the cell
// sizes for the present picture, and the rows in view.
#include "calendar/lunar/lunar_rows.h"

namespace calendar {

// The cells of one layout in a picture of a given size.
struct LunarCells {
    int columns = 7;        // 7, 14 or 31
    int imagePoints = 50;   // points of a Moon image's outline: 50, 40 or 30
    int cellPixels = 0;     // s: cells are square
    int radius = 0;         // of the Moon's image
    int visibleRows = 0;    // floor(picture height / s)
    // A cell of less than one pixel, or no whole row in the picture, draws nothing.
    bool Drawable() const { return cellPixels >= 1 && visibleRows >= 1; }
};

// LunarCellSizes for one layout: s = floor((W - 6)/7), floor((W - 4)/14) or floor((W - 2)/31); the
// radius round((s - 2)/2) for small cells, else round((s - 8)/2), round((s - 6)/2), round((s - 4)/2)
// (halves to even); the visible rows floor(H / s). W, H: the picture's pixels.
LunarCells LunarCellSizes(LunarLayout layout, int widthPixels, int heightPixels);

struct LunarCalendar {
    double graphStart = 0; // the range the rows were built for
    double graphFinish = 0;
    LunarRowSets rows;
    LunarLayout layout = LunarLayout::Week; // the layout in view (LUNARDISPLAYTYPE)
    int widthPixels = 0;    // picGraph
    int heightPixels = 0;
    int pictureLeft = 0;    // picGraph's top-left corner in picFrame's pixels, for the frame's text
    int pictureTop = 0;
    int FirstRow = 1;       // the rows in view, 1-based; LastRow 0 while there is none
    int LastRow = 0;

    LunarCells Cells() const { return LunarCellSizes(layout, widthPixels, heightPixels); }
    const std::vector<LunarRow>& Rows() const { return rows.Of(layout); }
    int RowCount() const { return static_cast<int>(Rows().size()); }
};

// LunarSetup's part that needs no table: the rows for the range and the first rows in view.
void LunarSetup(LunarCalendar& calendar, double graphStart, double graphFinish, LunarLayout layout);

// LunarRowWindow: makes `row` the last row in view, at least the number of visible rows and at
// most the row count; FirstRow = LastRow - visible rows + 1, at least 1.
void LunarRowWindow(LunarCalendar& calendar, int row);

// LunarScrollInit's values: range 0 to the row count, page and value the visible rows capped at
// the row count. The bar's value is then the last row in view.
struct LunarScroll {
    int maximum = 0;
    int page = 0;
    int value = 0;
};
LunarScroll LunarScrollSetting(const LunarCalendar& calendar);

} // namespace calendar
