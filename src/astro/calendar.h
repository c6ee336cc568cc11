#pragma once
// Calendar dates (proleptic Gregorian) and Julian days, month and weekday helpers.
#include <string>

namespace astro {

// A civil date. The engine's own date type: whole days, no time of day.
struct CalendarDate {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// 1995-10-10 is Julian day 2450000.5: the bridge between dates and Julian days.
inline constexpr CalendarDate JulianBaseDate{1995, 10, 10};

// Gregorian leap-year rule.
bool IsLeapYear(int year);

// Julian day at 0h UT of the date (a whole number plus 0.5), proleptic Gregorian calendar.
double DateToJulian(const CalendarDate& date);

// The date containing the instant: JulianBaseDate plus floor(j - 2450000.5) days. Exact over
// EarliestJulian..LatestJulian and far beyond; NaN gives JulianBaseDate.
CalendarDate JulianToDate(double julianDay);

// Whether the day that begins at julianAtZeroHours holds an instant of the accepted range
// EarliestJulian..LatestJulian, whose first instant falls at noon: so the days of both limits,
// 1311-04-18 and 2680-03-31, are accepted wherever a date is.
bool DayInAcceptedRange(double julianAtZeroHours);

// Julian day of the first day of the month containing j, with the same fraction of day.
double MonthStartJulian(double julianDay);

// Julian day of the last day of the month containing j, with the same fraction of day.
double MonthEndJulian(double julianDay);

// Days in the month containing j: 28, 29, 30 or 31.
int DaysInMonth(double julianDay);

// Weekday of the date containing j: 1 = Monday ... 7 = Sunday.
int WeekdayNumber(double julianDay);

// Weekday name of day number d (1..7 and 8..14 both mean Monday..Sunday) in width code w
// (0: the number d itself; 1, 2, 3, 4, 6: abbreviations; other: full name). Other d give "" (w != 0).
std::string WeekdayName(int dayNumber, int widthCode);

// "Jan" .. "Dec" for 1..12, "" otherwise.
std::string MonthAbbreviation(int month);

// Julian day of the mean equinox of year Y: 2451545 + (Y - 2000) x 365.2422. Y below 100 means 2000.
double EquinoxJulian(double year);

} // namespace astro
