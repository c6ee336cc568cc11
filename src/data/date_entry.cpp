#include "data/date_entry.h"

#include "astro/calendar.h"
#include "astro/constants.h"
#include "data/calendar_text.h"
#include "data/typed_number.h"

#include <algorithm>
#include <cmath>

namespace data {

namespace {

// A typed Julian day a hair below a whole number still means that day.
constexpr double JulianEntryNudge = 0.001;
// A date part a hair below the next midnight shows as that midnight.
constexpr double MidnightNudge = 0.0001;

DateEntryResult Refused(const char* message)
{
    return {-1, QString::fromLatin1(message)};
}

} // namespace

bool IsJulianDateType(const QString& dateType)
{
    return dateType.trimmed() == u"Julian";
}

DateEntryResult ParseDateEntry(const QString& text, const DateEntryRules& rules)
{
    double julian = 0;
    if (rules.julianStyle) {
        const auto number = ParseTypedNumber(text);
        if (!number)
            return Refused(" must be numeric");
        julian = std::floor(*number + JulianEntryNudge) + 0.5;
    } else {
        const auto date = ReadCalendarText(text, rules.order, rules.presentYear);
        if (!date)
            return Refused(" not a valid date");
        julian = astro::DateToJulian(*date);
    }
    if (!astro::DayInAcceptedRange(julian))
        return Refused(" outside date range");
    return {julian, {}};
}

QString EarliestYearText()
{
    return QString::number(astro::JulianToDate(astro::EarliestJulian).year);
}

QString LatestYearText()
{
    return QString::number(astro::JulianToDate(astro::LatestJulian).year);
}

DateParts JulianToParts(double julianDay)
{
    if (!std::isfinite(julianDay))
        return {};
    // The date and its fraction come from the same whole day, so that an instant just before
    // midnight cannot show the earlier date with no fraction.
    const double dayStart = std::floor(julianDay + 0.5 + MidnightNudge);
    const float fraction = static_cast<float>(std::max(0.0, julianDay + 0.5 - dayStart));
    const astro::CalendarDate date = astro::JulianToDate(dayStart - 0.5);

    QString day = QString::number(date.day + static_cast<double>(fraction), 'f', 4);
    while (day.endsWith(u'0'))
        day.chop(1);
    if (day.indexOf(u'.') < 2)
        day.prepend(u'0');
    return {QString::number(date.year), QStringLiteral("%1").arg(date.month, 2, 10, QChar(u'0')), day};
}

} // namespace data
