#pragma once
// The rows of the lunar calendar: weeks, fortnights or months of days, each row a run of records
// of the daily table computed from 35 days before the graph's start to 35 days after its finish.
#include <QString>

#include <vector>

namespace calendar {

enum class LunarLayout { Week, Fortnight, Month };

// LUNARDISPLAYTYPE: "Fortnight" and "Month" (after trimming); any other text is "Week".
LunarLayout LunarLayoutFromName(const QString& name);
QString LunarLayoutName(LunarLayout layout);

// Days of margin the lunar calendar's run adds before the start and after the finish, so that the
// first and last rows are complete.
inline constexpr double LunarRunMarginDays = 35;

// Julian days (0h UT) bounding the rows of each layout.
struct LunarRowLimits {
    double WeekFrom = 0;      // the Monday strictly before the start
    double WeekTo = 0;        // the Sunday on or after the finish (inclusive)
    double FortnightFrom = 0; // as WeekFrom, but 14 days back when the start is a Monday
    double FortnightTo = 0;   // exclusive: a whole number of fortnights after FortnightFrom
    double MonthFrom = 0;     // the first of the start's month
    double MonthTo = 0;       // the last of the finish's month (inclusive)
};

LunarRowLimits RowLimitsFor(double graphStart, double graphFinish);

// One row: indices of its first and last record in the run's table (record k holds the day
// graphStart - 35 - 2 + k).
struct LunarRow {
    int firstRecord = 0;
    int lastRecord = 0;
    int Days() const { return lastRecord - firstRecord + 1; }
};

struct LunarRowSets {
    std::vector<LunarRow> week;
    std::vector<LunarRow> fortnight;
    std::vector<LunarRow> month;
    const std::vector<LunarRow>& Of(LunarLayout layout) const;
};

// The rows of the three layouts for a graph from graphStart to graphFinish (Julian days, 0h UT).
LunarRowSets BuildLunarRows(double graphStart, double graphFinish);

// The Julian day of a record of the lunar calendar's run.
double RecordJulian(double graphStart, int record);

} // namespace calendar
