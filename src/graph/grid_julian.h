#pragma once
// The day number by which the weekday marks and the date grid name a day line.

namespace graph {

// GridJulian: the Julian day number (to be rounded) that names the day line of lineDate, the 0h UT
// of the line's record: the number of the day after the line's date on a day line, of the morning's
// date on a night line, so that its weekday, counted from Tuesday as 1 (Julian day numbers modulo 7),
// is one ahead of the line's own (the evening's) date.
//   lineDate: Julian date, a whole number + 0.5; dayMode: day lines from midnight to midnight;
//   zoneHours: the site's standard zone, hours east of Greenwich.
double GridJulian(double lineDate, bool dayMode, double zoneHours);

} // namespace graph
