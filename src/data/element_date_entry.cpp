/*
 * Reads and checks the date boxes of the element editor. In calendar style, each box must parse as
 * a number, and the day is split into a whole day and a fraction. The whole numbers are joined
 * into text in the system's order and read by ReadCalendarText, which applies the short-year
 * window and refuses days that do not exist; then the fraction is added back. The Julian box is
 * parsed as typed. Both paths finish with the same range check.
 */
#include "data/element_date_entry.h"

#include "astro/calendar.h"
#include "astro/constants.h"
#include "data/calendar_text.h"
#include "data/typed_number.h"

#include <cmath>

namespace data {

namespace {

// A day typed a hair below a whole number still means that day.
constexpr double WholeDayNudge = 0.001;

QString NotANumber(const char* label)
{
    return QString::fromLatin1(label) + QStringLiteral("\nmust be a number");
}

bool InAcceptedRange(double julian)
{
    return julian >= astro::EarliestJulian && julian <= astro::LatestJulian;
}

bool IsPositiveWhole(double value)
{
    // Zero, negative numbers and fractions all fail, so the joined text holds only plain digits.
    return value >= 1 && value == std::floor(value);
}

// The date text in the system's order, as the system would be given it.
QString JoinedDate(double year, double month, double day, DateOrder order)
{
    // The values are already whole, so no digits after the point are lost.
    const QString y = QString::number(year, 'f', 0);
    const QString m = QString::number(month, 'f', 0);
    const QString d = QString::number(day, 'f', 0);
    switch (order) {
    case DateOrder::MonthDayYear: return m + u'-' + d + u'-' + y;
    case DateOrder::YearMonthDay: return y + u'-' + m + u'-' + d;
    case DateOrder::DayMonthYear: break;
    }
    return d + u'-' + m + u'-' + y;
}

ElementDateResult Refused(const QString& message)
{
    return {0, message};
}

} // namespace

ElementDateResult ReadElementCalendarDate(const ElementDateBoxes& boxes, DateOrder order, int presentYear)
{
    const auto year = ParseTypedNumber(boxes.year);
    if (!year)
        return Refused(NotANumber("       Years "));
    const auto month = ParseTypedNumber(boxes.month);
    if (!month)
        return Refused(NotANumber("      Months "));
    const auto day = ParseTypedNumber(boxes.day);
    if (!day)
        return Refused(NotANumber("       Days "));

    // Example: day "13.25" gives 13 and a fraction of 0.25. Day "13.9995" gives 14 and a fraction
    // of -0.0005, so the result lies just before 0h of the 14th.
    const double wholeDay = std::floor(*day + WholeDayNudge);
    const double fraction = *day - wholeDay;
    // A sign or a fraction would be taken by the date reader as a separator ("-5" as 5).
    const QString invalid = QStringLiteral(" Not a valid date - Please re-enter ");
    if (!IsPositiveWhole(*year) || !IsPositiveWhole(*month) || !IsPositiveWhole(wholeDay))
        return Refused(invalid);
    // Example: year 7, month 5, day 13 in day-first order becomes "13-5-7", and the year is then
    // widened near `presentYear`, for instance to 2007.
    const auto date = ReadCalendarText(JoinedDate(*year, *month, wholeDay, order), order, presentYear);
    if (!date)
        return Refused(invalid);

    // The range is checked after the fraction is added, so a valid date on an end day can still be
    // refused by its fraction.
    const double julian = astro::DateToJulian(*date) + fraction;
    if (!InAcceptedRange(julian)) {
        return Refused(QStringLiteral("        Date range exceeded \n must lie between %1 AD and %2 AD ")
                           .arg(EarliestYearText(), LatestYearText()));
    }
    return {julian, {}};
}

ElementDateResult ReadElementJulianDate(const QString& typed, const QString& label)
{
    const auto julian = ParseTypedNumber(typed);
    if (!julian)
        return Refused(label + QStringLiteral("\nmust be a number"));
    // The typed value is checked directly, with no whole-day nudge, and is returned with its
    // fraction unchanged.
    if (!InAcceptedRange(*julian)) {
        return Refused(label + QStringLiteral("\nmust lie between %1 and %2")
                                   .arg(astro::EarliestJulian, 0, 'f', 0)
                                   .arg(astro::LatestJulian, 0, 'f', 0));
    }
    return {*julian, {}};
}

QString CheckElementDateBox(ElementDateBox box, const QString& typed)
{
    if (ParseTypedNumber(typed))
        return {};
    // The two labels are padded differently from those used by ReadElementCalendarDate.
    return NotANumber(box == ElementDateBox::Year ? "        Years " : "        Month ");
}

} // namespace data
