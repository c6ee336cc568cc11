/*
 * Turns a local date and time in a zone into the view's UT day start, day fraction, moment and
 * sidereal time at 0h, plus local and UT texts, and computes the Sun's and Moon's positions for
 * that moment. Every entry point that sets a time ends in SetMapTime. MapSunMoon reads only the
 * moment, and MomentSiderealTime combines the stored sidereal zero with the day fraction. Seconds
 * are dropped throughout, so every time is a whole minute.
 */
#include "world/time/map_time.h"

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/earth_sun.h"
#include "astro/precession_rotation.h"
#include "astro/moon_position.h"
#include "astro/sidereal_time.h"
#include "ui/clock.h"

#include <cmath>

namespace world {
namespace {

constexpr int FullWeekdayName = 5;

QString DateText(const QDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QChar('0'))
        .arg(QString::fromStdString(astro::MonthAbbreviation(date.month())))
        .arg(date.day(), 2, 10, QChar('0'));
}

QString TimeText(const QTime& time)
{
    return QStringLiteral("%1:%2").arg(time.hour(), 2, 10, QChar('0')).arg(time.minute(), 2, 10, QChar('0'));
}

QString WeekdayText(const QDate& date)
{
    return QString::fromStdString(astro::WeekdayName(date.dayOfWeek(), FullWeekdayName));
}

// The date and time fields as they stand, read as UTC, so that no zone of the machine enters.
QDateTime Fields(const QDateTime& dateTime)
{
    // Seconds and milliseconds are dropped here.
    return QDateTime(dateTime.date(), QTime(dateTime.time().hour(), dateTime.time().minute()), Qt::UTC);
}

} // namespace

void SetMapTime(WorldMapView& view, const QDateTime& local, int minutesFromUt)
{
    const QDateTime localFields = Fields(local);
    // For example, 01:30 local at +120 minutes gives 23:30 UT on the previous day, and that day
    // becomes the day start.
    const QDateTime ut = localFields.addSecs(-60LL * minutesFromUt);
    const QDate utDate = ut.date();
    view.DayStart = astro::DateToJulian({utDate.year(), utDate.month(), utDate.day()});
    // For example, 23:30 gives about 0.97917, stored as a float.
    view.DayFraction = float(ut.time().hour() / 24.0 + ut.time().minute() / 1440.0);
    view.Moment = view.DayStart + view.DayFraction;
    // This is the sidereal time at the day's 0h UT; MomentSiderealTime adds the part for the rest
    // of the day.
    view.SiderealZero = astro::SiderealTimeAtZeroHours(view.DayStart);
    view.LocalDate = DateText(localFields.date());
    view.LocalTime = TimeText(localFields.time());
    view.LocalWeekday = WeekdayText(localFields.date());
    view.UtDate = DateText(utDate);
    view.UtTime = TimeText(ut.time());
    view.UtWeekday = WeekdayText(utDate);
}

void SetMapTimeNow(WorldMapView& view, int minutesFromUt, bool summer)
{
    view.MinutesFromUt = minutesFromUt + (summer ? 60 : 0);
    view.Summer = summer;
    // The current UTC is turned into local fields by adding the zone, and SetMapTime takes the
    // zone off again, giving the current UT in whole minutes. Unlike WorldMapNow, this does not
    // recompute the Sun and Moon.
    SetMapTime(view, Fields(ui::Clock::UtcNow().toUTC()).addSecs(60LL * view.MinutesFromUt), view.MinutesFromUt);
}

void WorldMapNow(WorldMapView& view)
{
    // This uses the zone minutes already stored in the view.
    SetMapTime(view, Fields(ui::Clock::UtcNow().toUTC()).addSecs(60LL * view.MinutesFromUt), view.MinutesFromUt);
    MapSunMoon(view);
}

void MapSunMoon(WorldMapView& view)
{
    // The Sun comes in the frame of J2000.0; the map turns with the sidereal time of date, so the
    // Sun is carried to the equinox of date first (about 0.3 degree on the terminator in 2024).
    const astro::SunPositionResult sun = astro::SunPosition(view.Moment);
    const astro::EquatorialPosition ofDate = astro::SunOfDate(sun, astro::PrecessionRotation(astro::J2000, view.Moment));
    view.SunRa = ofDate.rightAscension;
    view.SunDec = ofDate.declination;
    const astro::MoonPositionResult moon = astro::MoonPosition(view.Moment);
    view.MoonRa = moon.rightAscension;
    view.MoonDec = moon.declination;
    // The illumination is reset to 1 here; ClickWorld sets the real fraction afterwards.
    view.MoonIlluminated = 1;
}

QDateTime LocalOfJulian(double julianDay, int minutesFromUt)
{
    // Julian days begin at noon, so a civil day starts at .5: 2451545.25 gives a day start of
    // 2451544.5.
    const double dayStart = std::floor(julianDay + 0.5) - 0.5;
    const astro::CalendarDate date = astro::JulianToDate(dayStart);
    // These are the minutes past 0h UT, rounded, plus the zone. For example, 0.75 of a day is 1080
    // minutes, or 1200 at +120.
    const qint64 minutes = std::llround((julianDay - dayStart) * 1440) + minutesFromUt;
    // addSecs carries minutes beyond one day into the next or previous date.
    return QDateTime(QDate(date.year, date.month, date.day), QTime(0, 0), Qt::UTC).addSecs(60 * minutes);
}

double MomentSiderealTime(const WorldMapView& view)
{
    // The 0h sidereal time is advanced by the fraction of the UT day, scaled by the sidereal rate.
    return view.SiderealZero + astro::SiderealRate * view.DayFraction;
}

} // namespace world
