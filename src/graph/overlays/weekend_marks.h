#pragma once
// Marks at the ends of the day lines of chosen weekdays.
#include "graph/run/paint_context.h"

namespace graph {

// WeekendMarks: for every day line shown, a filled mark across the line at the end of its evening
// when MARKDAYEVEN holds the evening's weekday, and at the end of its morning when MARKDAYMORN holds
// the morning's (Monday first). A day line's evening and morning fall on its date; a night line runs
// from the evening of one date to the morning of the next. The evening end is the last hour of a day
// line and the first of a night line. Marks are HourPixels / 7 long in portrait and / 5 in landscape,
// in WEEKENDCOLOUR (PRINTWEEKENDCOLOUR) with sky colours, else light grey.
void WeekendMarks(const PaintContext& paint);
// DrawWeekendMarks: WeekendMarks while SHOWWEEKEND is on.
void DrawWeekendMarks(const PaintContext& paint);

} // namespace graph
