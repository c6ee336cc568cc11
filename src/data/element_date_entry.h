#pragma once
// The date of a set of orbital elements (a comet's perihelion date, a minor planet's epoch) as
// typed into the element editor: one box holding a Julian date, or three boxes "yyyy", "mm" and
// "dd.0000" whose day carries the fraction of the day.
#include "data/date_entry.h"

#include <QString>

namespace data {

struct ElementDateBoxes {
    QString year;
    QString month;
    QString day; // day of the month with decimals
};

struct ElementDateResult {
    double julian = 0; // the instant as a Julian date, fraction kept; valid when accepted
    QString message;   // to show when refused
    bool accepted() const { return message.isEmpty(); }
};

// The three boxes: each must be a number ("       Years ", "      Months " or "       Days ", a
// line break and "must be a number"); the whole day (taken after adding 0.001), month and year are
// read as a date in the system's order, else " Not a valid date - Please re-enter "; the Julian
// day of its 0h plus the day's fraction must lie within 2200000 to 2700000, else "        Date
// range exceeded ", a line break and " must lie between 1311 AD and 2680 AD ".
ElementDateResult ReadElementCalendarDate(const ElementDateBoxes& boxes, DateOrder order, int presentYear);

// The Julian box, read as typed with its fraction: `label`, a line break and "must be a number",
// or "must lie between 2200000 and 2700000".
ElementDateResult ReadElementJulianDate(const QString& typed, const QString& label);

enum class ElementDateBox { Year, Month };

// The check of the year or month box when the user leaves it: "        Years " or "        Month ",
// a line break and "must be a number"; empty when numeric.
QString CheckElementDateBox(ElementDateBox box, const QString& typed);

} // namespace data
