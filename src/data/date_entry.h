#pragma once
// Dates typed or picked by the user (the start and finish of a graph, the date of a night list,
// element dates), as calendar dates in the system's short style or as Julian dates.
#include "data/date_order.h"

#include <QString>

namespace data {

struct DateEntryRules {
    bool julianStyle = false;                  // the DATETYPE setting is "Julian"
    DateOrder order = DateOrder::DayMonthYear; // DetectDateOrder() at start
    int presentYear = 2000;                    // from the clock: short years are read near it
};

// Whether a DATETYPE setting asks for Julian dates; any other value means calendar dates.
bool IsJulianDateType(const QString& dateType);

struct DateEntryResult {
    double julian = -1; // Julian date of 0h UT of the date, or -1 when refused
    QString message;    // when refused; it begins with a space so that callers can put the
                        // field's name in front (" Start date ", " Finish date ")
    bool accepted() const { return message.isEmpty(); }
};

// Calendar style: a date as ReadCalendarText reads it, else " not a valid date". Julian style: a
// number, else " must be numeric"; the result is floor(number + 0.001) + 0.5. Either way a date
// before 1311-04-18 or after 2680-03-31 (the dates of Julian days 2200000 and 2700000) gives
// " outside date range".
DateEntryResult ParseDateEntry(const QString& text, const DateEntryRules& rules);

// The years of the first and last accepted dates, "1311" and "2680", as messages and the date
// pickers show them.
QString EarliestYearText();
QString LatestYearText();

// The texts by which an element date is shown and exported.
struct DateParts {
    QString year;  // digits
    QString month; // two digits
    QString day;   // day of month plus the fraction of the day, "00.####": "05.25", "13."
};

// The date containing the Julian date and the fraction of its day (in single precision). Within
// 0.0001 day of the next midnight the next day is shown with no fraction. Empty texts for a value
// that is not finite.
DateParts JulianToParts(double julianDay);

} // namespace data
