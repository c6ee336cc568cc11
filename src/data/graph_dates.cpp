/*
 * Picks the Julian dates a graph opens with and converts between Julian dates, calendar dates and
 * the texts of the date boxes. The chosen range is kept whole, or replaced whole, from the
 * preferences.
 */
#include "data/graph_dates.h"

#include "astro/calendar.h"

#include <cmath>

namespace data {

GraphDates ChooseGraphDates(const GraphDates& present, double today, const data::Preferences& preferences)
{
    // The dates are days at 0h: the range's first day begins before its first instant, at noon.
    if (astro::DayInAcceptedRange(present.start) && astro::DayInAcceptedRange(present.finish))
        return present;
    // For example, with STARTOFFSET 1 and STARTDAYS 30 the graph runs from today + 1 to today +
    // 31.
    const double start = today + preferences.STARTOFFSET;
    return {start, start + preferences.STARTDAYS};
}

double JulianOfDate(const QDate& date)
{
    return astro::DateToJulian({date.year(), date.month(), date.day()});
}

QDate DateOfJulian(double julianDate)
{
    const astro::CalendarDate date = astro::JulianToDate(julianDate);
    return QDate(date.year, date.month, date.day);
}

QString JulianBoxText(double julianDate)
{
    // 2454233.5 is shown as "2454233".
    return QString::number(std::floor(julianDate), 'f', 0);
}

QString PickerDateText(const QDate& date)
{
    // Day and year are zero-padded to 2 and 4 digits; the month is named, so the text cannot be
    // mistaken for another date order.
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromStdString(astro::MonthAbbreviation(date.month())))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

} // namespace data
