#include "astro/calendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "astro/constants.h"

namespace astro {

namespace {

// Julian day of 0h UT on JulianBaseDate.
constexpr double BaseJulianDay = 2450000.5;

// Days counted from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant,
// "chrono-Compatible Low-Level Date Algorithms", days_from_civil / civil_from_days).
std::int64_t DaysFromCivil(const CalendarDate& date)
{
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t shiftedMonth = date.month > 2 ? date.month - 3 : date.month + 9; // March = 0
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

// Whole days from JulianBaseDate to the date containing the instant. Far outside any usable range
// (or NaN) the count is held to a bound so that the conversion to an integer stays defined.
std::int64_t DaysFromBase(double julianDay)
{
    constexpr double Bound = 1.0e8;
    const double days = std::floor(julianDay - BaseJulianDay);
    if (std::isnan(days)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(days, -Bound, Bound));
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

double DateToJulian(const CalendarDate& date)
{
    return BaseJulianDay + static_cast<double>(DaysFromCivil(date) - DaysFromCivil(JulianBaseDate));
}

bool DayInAcceptedRange(double julianAtZeroHours)
{
    return julianAtZeroHours + 1 > EarliestJulian && julianAtZeroHours <= LatestJulian;
}

CalendarDate JulianToDate(double julianDay)
{
    return CivilFromDays(DaysFromCivil(JulianBaseDate) + DaysFromBase(julianDay));
}

double MonthStartJulian(double julianDay)
{
    return julianDay - JulianToDate(julianDay).day + 1;
}

// The month is read once, from j itself, so that an instant in the last minutes of a month's last
// day cannot mix the start of the next month with the length of this one.
double MonthEndJulian(double julianDay)
{
    return MonthStartJulian(julianDay) + DaysInMonth(julianDay) - 1;
}

int DaysInMonth(double julianDay)
{
    const CalendarDate date = JulianToDate(julianDay);
    static constexpr std::array<int, 12> Lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.month == 2 && IsLeapYear(date.year)) {
        return 29;
    }
    return Lengths[static_cast<std::size_t>(date.month - 1)];
}

int WeekdayNumber(double julianDay)
{
    // 1970-01-01 was a Thursday, weekday 4 counted from Monday = 1.
    const std::int64_t days = DaysFromCivil(JulianToDate(julianDay));
    const std::int64_t fromMonday = ((days + 3) % 7 + 7) % 7;
    return static_cast<int>(fromMonday) + 1;
}

std::string WeekdayName(int dayNumber, int widthCode)
{
    if (widthCode == 0) {
        // The "##" format shows no leading zeros, and nothing at all for 0.
        return dayNumber == 0 ? std::string() : std::to_string(dayNumber);
    }
    if (dayNumber < 1 || dayNumber > 14) {
        return {};
    }
    static constexpr std::array<std::array<const char*, 7>, 6> Names{{
        {"M", "T", "W", "T", "F", "S", "S"},
        {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"},
        {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
        {"Mond", "Tues", "Wedn", "Thur", "Frid", "Satu", "Sund"},
        {"Mondy", "Tuesdy", "Wednes", "Thursd", "Friday", "Saturdy", "Sunday"},
        {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
    }};
    std::size_t row = 5;
    switch (widthCode) {
    case 1: row = 0; break;
    case 2: row = 1; break;
    case 3: row = 2; break;
    case 4: row = 3; break;
    case 6: row = 4; break;
    default: break;
    }
    return Names[row][static_cast<std::size_t>((dayNumber - 1) % 7)];
}

std::string MonthAbbreviation(int month)
{
    static constexpr std::array<const char*, 12> Names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12) {
        return {};
    }
    return Names[static_cast<std::size_t>(month - 1)];
}

double EquinoxJulian(double year)
{
    const double equinoxYear = year < 100.0 ? 2000.0 : year;
    return J2000 + (equinoxYear - 2000.0) * 365.2422;
}

} // namespace astro
