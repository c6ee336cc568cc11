#pragma once
// The table of lunar phase dates: one row per lunation around the graph's range, with the dates and
// times of new moon, first quarter, full moon and last quarter in UT, local or summer time.
#include <QString>

#include <array>
#include <vector>

namespace calendar {

enum class PhaseTimes { UT, Local, Summer };

// The date and time of one phase as the table shows them: "Jan-06" and "18.2 h".
struct PhaseCell {
    QString date;
    QString time;
    QString Text() const { return date + QLatin1Char(' ') + time; } // "Jan-06 18.2 h"
};

struct PhaseDatesRow {
    QString firstYear;                // the year of the new moon, "2000"
    std::array<PhaseCell, 4> phases;  // new moon, first quarter, full moon, last quarter
    QString secondYear;               // the year of the last quarter
};

// PhaseOffset: days added to every phase instant. UT: 0; Local: hoursFromUt / 24; Summer: one
// hour more. A site without a name has only UT.
double PhaseOffset(PhaseTimes times, double hoursFromUt);

// PhaseDatesSetup's caption: "Lunar phase dates - UT", or "Lunar phase dates - " + the trimmed site
// name + " - Local time" (" - Summer time").
QString PhaseDatesCaption(PhaseTimes times, const QString& siteName);

// The rows for a graph from graphStart to graphFinish (Julian days at 0h UT): the lunations from the
// one of 35 days before the start over 406 days, or over the range plus 70 days when it is longer.
// Every instant is converted from dynamical to universal time (Delta T) and then shifted by
// phaseOffset days; the date is the calendar date containing the shifted instant and the time its
// hours after that midnight, rounded to 0.1 h (a phase at 23:57 reads 24.0 h on its own date).
std::vector<PhaseDatesRow> PhaseDatesRows(double graphStart, double graphFinish, double phaseOffset);

} // namespace calendar
