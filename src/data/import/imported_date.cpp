/*
 * Turns the date columns of one imported elements line into a Julian date. ReadImportedDate uses
 * the perihelion columns for every style other than minor planets and the epoch columns for minor
 * planets. It reads either three fields (year, month, and a day with its fraction) or one field
 * cut by the format's date template: an MPC packed date, a year-month-day template, or a plain
 * Julian date completed when written short. JulianOf accepts a calendar date only when it survives
 * the round trip through the Julian day. A result that is not finite, or lies outside the accepted
 * range, is refused.
 */
#include "astro/calendar.h"
#include "astro/constants.h"
#include "data/import/import_text.h"
#include "data/import/import_vocabulary.h"
#include "data/import/mpc_packed.h"
#include "data/import/record_parsers.h"

#include <cmath>

namespace data {

namespace {

const QString NotConverted = QStringLiteral("Could not convert date");

bool AllDigits(const QString& text)
{
    for (const QChar character : text) {
        if (!character.isDigit())
            return false;
    }
    return true;
}

// The Julian date of 0h of the date plus the fraction of the day; nothing for a date the calendar
// does not have.
std::optional<double> JulianOf(double year, double month, double day, double fraction)
{
    // Only whole year, month and day are accepted, and a year beyond ±9999 is refused before the
    // int conversion.
    if (year != std::floor(year) || month != std::floor(month) || day != std::floor(day) || std::fabs(year) > 9999)
        return std::nullopt;
    const astro::CalendarDate date{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const double julian = astro::DateToJulian(date);
    // Only a date that comes back unchanged from the round trip through the Julian day is
    // accepted.
    if (astro::JulianToDate(julian) != date)
        return std::nullopt;
    return julian + fraction;
}

std::optional<double> ByTemplate(const QString& pattern, const QString& value)
{
    const auto year = ParseImportNumber(ExtractByTemplate(pattern, value, QLatin1Char('y')));
    const auto month = ParseImportNumber(ExtractByTemplate(pattern, value, QLatin1Char('m')));
    const auto day = ParseImportNumber(ExtractByTemplate(pattern, value, QLatin1Char('d')));
    const QString digits = ExtractByTemplate(pattern, value, QLatin1Char('0'));
    if (!year || !month || !day || !AllDigits(digits))
        return std::nullopt;
    // The digits under the '0' markers are the fraction of the day: "5" from "20200531.5" adds
    // 0.5.
    const double fraction = digits.isEmpty() ? 0 : QString(QStringLiteral("0.") + digits).toDouble();
    return JulianOf(*year, *month, *day, fraction);
}

// A Julian date written short: 4567.5, 54567.5 and 454567.5 all stand for 2454567.5.
double CompletedJulian(double julian)
{
    // 54567.5 is not below 9999 but is below 99999, so it gains 2400000 and becomes 2454567.5. A
    // full 2454567.5 passes all three tests unchanged.
    if (julian < 9999)
        julian += 2450000;
    if (julian < 99999)
        julian += 2400000;
    if (julian < 999999)
        julian += 2000000;
    return julian;
}

std::optional<double> OneField(const QString& pattern, const QString& value)
{
    if (pattern == QLatin1String("MPC")) {
        const auto date = UnpackMpcDate(value);
        if (!date)
            return std::nullopt;
        return astro::DateToJulian(*date);
    }
    if (pattern.contains(QLatin1Char('y')))
        return ByTemplate(pattern, value);
    // A template without a year letter must hold a '0' to stand for a Julian date.
    if (!pattern.contains(QLatin1Char('0')))
        return std::nullopt;
    const auto julian = ParseImportNumber(value);
    if (!julian)
        return std::nullopt;
    return CompletedJulian(*julian);
}

std::optional<double> ThreeFields(const ImportFields& row, int yearField)
{
    const auto year = ParseImportNumber(row.Value(yearField));
    const auto month = ParseImportNumber(row.Value(yearField + 1));
    const auto day = ParseImportNumber(row.Value(yearField + 2));
    if (!year || !month || !day)
        return std::nullopt;
    // A day of 15.25 gives day 15 and a fraction of 0.25.
    const double whole = std::floor(*day);
    return JulianOf(*year, *month, whole, *day - whole);
}

} // namespace

ImportedDate ReadImportedDate(const ImportFields& row, const ImportFormat& format, char style)
{
    const bool comet = style != astro::MinorPlanetStyle;
    const auto julian = format.dateFields == 3
        ? ThreeFields(row, comet ? PerihelionYearField : EpochYearField)
        : OneField(format.dateTemplate.trimmed(), row.Value(comet ? PerihelionDateField : EpochField));
    if (!julian || !std::isfinite(*julian))
        return {0, NotConverted, true};
    if (*julian < astro::EarliestJulian || *julian > astro::LatestJulian)
        return {0, QStringLiteral("Date outside accepted range"), false};
    return {*julian, {}, false};
}

} // namespace data
