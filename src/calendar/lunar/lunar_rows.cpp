/*
 * Builds the week, fortnight and month rows that cover a graph range, each row a pair of record
 * indices into the lunar run's daily table. Dates are Julian days at noon (floor + 0.5). Record 0
 * lies LunarRunMarginDays plus RunMarginBefore before the start, so RecordOf and RecordJulian undo
 * each other.
 */
#include "calendar/lunar/lunar_rows.h"

#include "astro/calendar.h"
#include "astro/daily_run.h"

#include <cmath>

namespace calendar {

namespace {

constexpr int Monday = 1;
constexpr int Sunday = 7;

double FirstRecordJulian(double graphStart)
{
    return std::floor(graphStart - LunarRunMarginDays) + 0.5 - astro::RunMarginBefore;
}

int RecordOf(double graphStart, double julianDay)
{
    // lround absorbs floating-point error, so a date on the day grid maps to its whole record
    // number.
    return static_cast<int>(std::lround(julianDay - FirstRecordJulian(graphStart)));
}

// Runs of `length` days from `from` up to (and not beyond) `toExclusive`.
std::vector<LunarRow> EqualRows(double graphStart, double from, double toExclusive, int length)
{
    std::vector<LunarRow> rows;
    // The + 0.5 tolerance lets a row end exactly at toExclusive despite rounding. For example,
    // from 100.5 to 114.5 in 7-day steps gives rows at 100.5 and 107.5 only.
    for (double day = from; day + length <= toExclusive + 0.5; day += length) {
        const int first = RecordOf(graphStart, day);
        rows.push_back({first, first + length - 1});
    }
    return rows;
}

} // namespace

LunarLayout LunarLayoutFromName(const QString& name)
{
    const QString word = name.trimmed();
    if (word == QLatin1String("Fortnight"))
        return LunarLayout::Fortnight;
    if (word == QLatin1String("Month"))
        return LunarLayout::Month;
    return LunarLayout::Week;
}

QString LunarLayoutName(LunarLayout layout)
{
    switch (layout) {
    case LunarLayout::Fortnight: return QStringLiteral("Fortnight");
    case LunarLayout::Month: return QStringLiteral("Month");
    default: return QStringLiteral("Week");
    }
}

LunarRowLimits RowLimitsFor(double graphStart, double graphFinish)
{
    const double start = std::floor(graphStart) + 0.5;
    const double finish = std::floor(graphFinish) + 0.5;
    const int startDay = astro::WeekdayNumber(start);
    LunarRowLimits limits;
    // Rows begin on a Monday. A start that is itself a Monday backs up one whole extra week (a
    // fortnight for fortnight rows); any other start backs up to the Monday before. Weeks end on
    // the Sunday on or after finish.
    limits.WeekFrom = startDay == Monday ? start - 7 : start - (startDay - Monday);
    limits.FortnightFrom = startDay == Monday ? start - 14 : limits.WeekFrom;
    limits.WeekTo = finish + (Sunday - astro::WeekdayNumber(finish));
    // Fortnight rows end one day past that Sunday, as an exclusive end. When the span is not a
    // whole number of fortnights it grows by a week; for example, 21 days becomes 28.
    limits.FortnightTo = limits.WeekTo + 1;
    if (std::lround(limits.FortnightTo - limits.FortnightFrom) % 14 != 0)
        limits.FortnightTo += 7;
    limits.MonthFrom = astro::MonthStartJulian(start);
    limits.MonthTo = astro::MonthEndJulian(finish);
    return limits;
}

const std::vector<LunarRow>& LunarRowSets::Of(LunarLayout layout) const
{
    switch (layout) {
    case LunarLayout::Fortnight: return fortnight;
    case LunarLayout::Month: return month;
    default: return week;
    }
}

LunarRowSets BuildLunarRows(double graphStart, double graphFinish)
{
    const LunarRowLimits limits = RowLimitsFor(graphStart, graphFinish);
    LunarRowSets rows;
    // Week rows use WeekTo + 1 as their exclusive end, so the last week includes its Sunday.
    rows.week = EqualRows(graphStart, limits.WeekFrom, limits.WeekTo + 1, 7);
    rows.fortnight = EqualRows(graphStart, limits.FortnightFrom, limits.FortnightTo, 14);
    // Month rows follow calendar months, each as long as its month, stepping to the day after each
    // month's end.
    for (double day = limits.MonthFrom; day <= limits.MonthTo; day = astro::MonthEndJulian(day) + 1) {
        const int first = RecordOf(graphStart, day);
        rows.month.push_back({first, first + astro::DaysInMonth(day) - 1});
    }
    return rows;
}

double RecordJulian(double graphStart, int record)
{
    return FirstRecordJulian(graphStart) + record;
}

} // namespace calendar
