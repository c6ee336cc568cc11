/*
 * Builds the display texts of a moment from a MomentClock: the Julian date, the UT date and time,
 * the local date, time and weekday, the local sidereal time and the Sun's longitude.
 * MomentDateText formats any Julian day through the calendar conversion. ClockText turns a signed
 * count of minutes into "hh:mm" wrapped into one day. The local time is the UT minute count
 * shifted by the offset, so both clocks share one rounding of the moment.
 */
#include "sky/moment/moment_texts.h"

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"

#include <cmath>

namespace sky {

namespace {

constexpr int MinutesPerDay = 1440;
// A moment given to the minute lands a hair before it after the subtractions of Julian days; the
// minute it names must not read one less.
constexpr double MinuteTolerance = 1e-6;
constexpr int FullWeekday = 9;
constexpr int ShortWeekday = 3;

QString ClockText(long long minutes)
{
    // The double modulo wraps negative counts into the day: -30 gives ((-30 % 1440) + 1440) % 1440
    // = 1410, read "23:30".
    const long long ofDay = ((minutes % MinutesPerDay) + MinutesPerDay) % MinutesPerDay;
    return QStringLiteral("%1:%2").arg(ofDay / 60, 2, 10, QLatin1Char('0')).arg(ofDay % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString MomentDateText(double julianDay)
{
    const astro::CalendarDate date = astro::JulianToDate(julianDay);
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(QString::fromStdString(astro::MonthAbbreviation(date.month)))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

MomentTexts MakeMomentTexts(const MomentClock& c)
{
    MomentTexts texts;
    texts.julianDate = QString::number(c.moment, 'f', 3);
    texts.utDate = MomentDateText(c.moment);
    // For example, a time of day of 0.5 that arrives as 0.4999999999 gives 719.99999986; the
    // tolerance lifts it past 720, so the text reads "12:00" and not "11:59".
    const auto minutes = static_cast<long long>(std::floor(c.timeOfDay * MinutesPerDay + MinuteTolerance));
    texts.utTime = ClockText(minutes);

    const double offsetHours = c.hoursFromUt + (c.summerTime ? 1 : 0);
    const double local = c.moment + offsetHours / 24;
    texts.localDate = MomentDateText(local);
    // ClockText wraps the sum into the day, so 23:30 UT with an offset of +2 hours gives 1410 +
    // 120 = 1530, read "01:30". The local date comes separately from `local`.
    texts.localTime = ClockText(minutes + static_cast<long long>(std::floor(offsetHours * 60)));
    texts.weekday = QString::fromStdString(
        astro::WeekdayName(astro::WeekdayNumber(local), c.narrow ? ShortWeekday : FullWeekday));

    // Radians become minutes at 12 / Pi hours per radian and are rounded to the nearest minute: Pi
    // radians gives 720, "12:00". An unreduced angle of several turns is wrapped by ClockText.
    const double siderealMinutes = std::floor(0.5 + 60 * c.localSiderealTime * 12 / astro::Pi);
    texts.sidereal = ClockText(static_cast<long long>(siderealMinutes));
    // Rounded half up to two decimals. The six-wide zero-padded field after the leading space
    // turns 5.2 into " 005.20".
    const double longitude = std::floor(astro::NormDegrees(c.sunLongitude * astro::RadToDeg) * 100 + 0.5) / 100;
    texts.solarLongitude = QStringLiteral(" %1").arg(longitude, 6, 'f', 2, QLatin1Char('0'));
    return texts;
}

} // namespace sky
