#include "batch/csv_time.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/constants.h"

namespace batch {

namespace {

// Writes value as `width` digits, with leading zeros (thousands of rows: no stdio per cell).
void PutDigits(std::string& text, long long value, int width)
{
    const std::size_t end = text.size() + static_cast<std::size_t>(width);
    text.resize(end);
    for (std::size_t i = end; i-- > end - static_cast<std::size_t>(width); value /= 10)
        text[i] = static_cast<char>('0' + value % 10);
}

} // namespace

std::string DateText(double julianDay)
{
    // Years of the accepted range have four digits.
    const astro::CalendarDate date = astro::JulianToDate(julianDay);
    std::string text;
    text.reserve(20);
    PutDigits(text, date.year, 4);
    text += '-';
    PutDigits(text, date.month, 2);
    text += '-';
    PutDigits(text, date.day, 2);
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
    std::string text = DateText(day);
    text += 'T';
    PutDigits(text, seconds / 3600, 2);
    text += ':';
    PutDigits(text, seconds / 60 % 60, 2);
    text += ':';
    PutDigits(text, seconds % 60, 2);
    text += 'Z';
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
