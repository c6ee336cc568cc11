/*
 * Converts a date order to its three-letter code, and derives an order from a Qt date pattern. The
 * pattern is scanned as runs of identical characters, quoted text is skipped, and the first
 * appearance of a day, a month and a year is recorded. DetectDateOrder applies this to the system
 * locale's short format and falls back to day, month, year.
 */
#include "data/date_order.h"

#include <QLocale>

namespace data {

QString DateOrderCode(DateOrder order)
{
    switch (order) {
    case DateOrder::MonthDayYear:
        return QStringLiteral("MDY");
    case DateOrder::YearMonthDay:
        return QStringLiteral("YMD");
    case DateOrder::DayMonthYear:
        // Leaves the switch so that day-first order shares the final return.
        break;
    }
    return QStringLiteral("DMY");
}

std::optional<DateOrder> DateOrderFromPattern(const QString& pattern)
{
    // The order in which the three fields first appear, as the letters of a code.
    QString fields;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar letter = pattern[i];
        // Counts how often the character repeats: "yyyy" is one run of 4 and "MM" one run of 2.
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter)
            ++run;
        i += run;
        if (letter == u'\'') {
            // '' stands for a quote itself and leaves the quoting as it was.
            if (run % 2 == 1)
                quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        // "d" and "dd" are the day of the month. Longer runs are weekday names and are ignored.
        const bool dayOfMonth = letter == u'd' && run <= 2;
        const QChar field = dayOfMonth ? u'D' : letter == u'M' ? u'M' : letter == u'y' ? u'Y' : QChar();
        // Only the first appearance counts, so a pattern that names a field twice is still read by
        // its first order.
        if (!field.isNull() && !fields.contains(field))
            fields.append(field);
    }
    if (fields == u"DMY")
        return DateOrder::DayMonthYear;
    if (fields == u"MDY")
        return DateOrder::MonthDayYear;
    if (fields == u"YMD")
        return DateOrder::YearMonthDay;
    return std::nullopt;
}

DateOrder DetectDateOrder()
{
    return DateOrderFromPattern(QLocale::system().dateFormat(QLocale::ShortFormat))
        .value_or(DateOrder::DayMonthYear);
}

} // namespace data
