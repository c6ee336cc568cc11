#pragma once
// LunarStatus: the status line of the lunar calendar for the date under the pointer: weekday,
// date, sunlit percentage, the Moon's age and the phase's name.
#include "astro/daily_ephemeris.h"
#include "calendar/lunar/lunar_calendar.h"

#include <QString>

#include <span>

namespace ui {
class Surface;
}

namespace calendar {

// A cell of the calendar: row (1-based, of all rows) and column (1-based).
struct LunarCellPlace {
    int row = 0;
    int column = 0;
    bool operator==(const LunarCellPlace&) const = default;
};

// The cell under a point of the calendar's picture (pixels from its top-left corner); row 0 when
// the cells are too small to hold a pointer.
LunarCellPlace LunarCellAt(const LunarCalendar& calendar, double x, double y);

struct LunarStatusFields {
    QString weekday;      // "Monday" ("Mon")
    QString date;         // "2019-Jan-21"
    QString illumination; // "100 %  sunlit" ("100 %  ")
    QString age;          // "Age  15.2 days" ("Age  15.2")
    QString phase;        // PhaseName
};

// The fields for a cell; all empty when the row is beyond the rows, the column beyond the row's
// dates (7, 14, or the month's days), or either below 1. wide: the long forms.
LunarStatusFields LunarStatusFor(const LunarCalendar& calendar, std::span<const astro::DailyEphemeris> table,
                                 double localDayOffset, LunarCellPlace cell, bool wide);

// The long forms are used when picFrame is at least 61 widths of "X" wide (measured in the status
// picture's font).
bool WideLunarStatus(const ui::Surface& status, double frameWidthPixels);

// Clears the status picture and writes the fields on one line: the weekday at the left edge, the
// others where the sample texts of the wide or narrow form end.
void ShowLunarStatus(ui::Surface& status, const LunarStatusFields& fields, bool wide);

} // namespace calendar
