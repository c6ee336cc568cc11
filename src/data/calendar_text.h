#pragma once
// Calendar dates as people type them in their system's short style: "13/05/2007", "5/13/07",
// "2007-05-13", "13-May-2007", "May 13 2007".
#include "astro/calendar.h"
#include "data/date_order.h"

#include <QString>
#include <optional>

namespace data {

// Reads a date of three fields (day, month, year) separated by anything but letters and digits.
// Numeric fields follow `order`, except that a first field of three or more digits is always a
// year (year, month, day). The month may be named, in English or in the system's language, full or
// abbreviated; the two numbers beside it are then day and year (year and day in year-first order),
// and one of three or more digits is the year. A year of one or two digits is taken in the current
// century window (00 to 29 as 2000s, 30 to 99 as 1900s) and then moved by 100 years towards
// `presentYear` when it lies more than 50 years away; only 29 February of year 00 is always 2000.
// Nothing when the text is no existing date.
std::optional<astro::CalendarDate> ReadCalendarText(const QString& text, DateOrder order, int presentYear);

} // namespace data
