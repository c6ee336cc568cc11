#include "batch/csv_time.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/constants.h"

namespace batch {

namespace {

// Writes value as `width` digits with leading zeros into a fixed-width field (thousands of rows:
// no stdio, and one append per field).
void PutDigits(char* at, long long value, int width)
{
    for (int i = width; i-- > 0; value /= 10)
        at[i] = static_cast<char>('0' + value % 10);
}

} // namespace

void AppendDate(std::string& text, double julianDay)
{
    // Years of the accepted range have four digits.
    const astro::CalendarDate date = astro::JulianToDate(julianDay);
    char field[] = "YYYY-MM-DD";
    PutDigits(field, date.year, 4);
    PutDigits(field + 5, date.month, 2);
    PutDigits(field + 8, date.day, 2);
    text.append(field, sizeof field - 1);
}

void AppendUtcTimestamp(std::string& text, double julianDay)
{
    // Round to the second first, so that 23:59:59.6 becomes the next day's 00:00:00.
    const double midnight = std::floor(julianDay - 0.5) + 0.5;
    long long seconds = std::llround((julianDay - midnight) * 86400.0);
    double day = midnight;
    if (seconds >= 86400) {
        seconds -= 86400;
        day += 1;
    }
    AppendDate(text, day);
    char field[] = "THH:MM:SSZ";
    PutDigits(field + 1, seconds / 3600, 2);
    PutDigits(field + 4, seconds / 60 % 60, 2);
    PutDigits(field + 7, seconds % 60, 2);
    text.append(field, sizeof field - 1);
}

void AppendEventCell(std::string& text, float hours, double dayJulian, double zoneHours)
{
    if (hours == static_cast<float>(astro::AlwaysUp))
        text += "up";
    else if (hours == static_cast<float>(astro::NeverUp))
        text += "down";
    else
        AppendUtcTimestamp(text, dayJulian + (hours - zoneHours) / 24.0);
}

std::string DateText(double julianDay)
{
    std::string text;
    AppendDate(text, julianDay);
    return text;
}

std::string UtcTimestamp(double julianDay)
{
    std::string text;
    AppendUtcTimestamp(text, julianDay);
    return text;
}

std::string EventCell(float hours, double dayJulian, double zoneHours)
{
    std::string text;
    AppendEventCell(text, hours, dayJulian, zoneHours);
    return text;
}

} // namespace batch
