#include "batch/csv_time.h"

#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/constants.h"

namespace batch {

std::string DateText(double julianDay)
{
    const astro::CalendarDate date = astro::JulianToDate(julianDay);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string UtcTimestamp(double julianDay)
{
    // Round to the second first, so that 23:59:59.6 becomes the next day's 00:00:00.
    const double midnight = std::floor(julianDay - 0.5) + 0.5;
    long long seconds = std::llround((julianDay - midnight) * 86400.0);
    double day = midnight;
    if (seconds >= 86400) {
        seconds -= 86400;
        day += 1;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%sT%02lld:%02lld:%02lldZ", DateText(day).c_str(), seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

std::string EventCell(float hours, double dayJulian, double zoneHours)
{
    if (hours == static_cast<float>(astro::AlwaysUp))
        return "up";
    if (hours == static_cast<float>(astro::NeverUp))
        return "down";
    return UtcTimestamp(dayJulian + (hours - zoneHours) / 24.0);
}

} // namespace batch
