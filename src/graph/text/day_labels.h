#pragma once
// The labels of the day axis: the dates and day numbers of the lines on the day grid, the years of
// the first and last lines, and in landscape the ten-thousands of the day numbers.
#include "astro/calendar.h"
#include "astro/site.h"
#include "graph/layout/frame_canvas.h"
#include "graph/layout/graph_state.h"

#include <QString>

#include <vector>

namespace graph {

// The civil date a day line is named by: the date at the line's first hour on the site's clock.
astro::CalendarDate LineCalendarDate(double lineDate, DayLineSpan line, const GraphSite& site, const astro::Zone& zone);

// The line's day number: the Julian day of its last hour, whole days.
long LineDayNumber(double lineDate, DayLineSpan line, const astro::Zone& zone);

// "Aug 09"; condensed "Au09", for lines too thin for the full date.
QString LineDateText(const astro::CalendarDate& date, bool condensed);

// Portrait: dates left of the lines, day numbers right of them, years above and below the first
// column. Landscape: dates below the lines and the last four digits of the day numbers above them,
// on two alternating rows when the labels are wider than their spacing; years below the graph's
// ends; the ten-thousands of the day numbers above its start.
std::vector<PlacedText> DayLabelTexts(const FrameCanvas& canvas, const GraphSite& site, const astro::Zone& zone,
                                      bool dayMode, bool printing);

} // namespace graph
