#pragma once
// LunarCalendarText: the lunar calendar's column headers, row labels and years, written on picFrame
// around the picture of the calendar, and the lines that part the headers from the labels.
#include "calendar/lunar/lunar_calendar.h"

namespace ui {
class Surface;
}

namespace calendar {

// The frame in pixel scale; the calendar's picture lies at (pictureLeft, pictureTop) of it. Text in
// black in the frame's present font. frameBottom: the frame's bottom edge, where the line beside the
// labels under the calendar ends (picFrame's height on screen; on paper the frame's).
void LunarCalendarText(ui::Surface& frame, const LunarCalendar& calendar, double frameBottom);

// WeekdayName's width code for a column header: the widest of 8, 6, 4, 3, 2 whose sample
// ("Wednesday  ", "Wedn'y  ", "Wedn  ", "Wed  ", "We  ") fits the cell; else 1.
int HeaderWidthCode(const ui::Surface& frame, int cellPixels);

// Every how many columns the month layout writes a day number: the fewest of 1 to 4 cells that
// hold "20 ", else 5.
int DayNumberStep(const ui::Surface& frame, int cellPixels);

} // namespace calendar
