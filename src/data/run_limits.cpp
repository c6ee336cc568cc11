/*
 * Checks numbers typed into the preferences editor against fixed limits. Text is read in the
 * system locale, and only a finite number gets a verdict. Anything else gives a LimitCheck with ok
 * false and no message, so the caller can tell a non-number from an out-of-range value.
 * Out-of-range messages join a title line and a limit line. SpinnerEntry reads through
 * ParseTypedNumber instead and turns the value into whole spinner steps.
 */
#include "data/run_limits.h"

#include "data/typed_number.h"

#include <QLocale>
#include <cmath>

namespace data {

namespace {

struct LimitTexts {
    int minimum;
    int maximum;
    const char* titleAbove;
    const char* titleBelow;
    const char* maximumText;
    const char* minimumText;
};

// The typed text as a finite number in the system's notation, or nothing.
std::optional<double> SystemNumber(const QString& text)
{
    bool isNumber = false;
    const double value = QLocale::system().toDouble(text.trimmed(), &isNumber);
    // Text such as "inf" that the locale may accept is refused here, so an infinity never reaches
    // a range check.
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    return value;
}

LimitCheck CheckLimits(const QString& text, const LimitTexts& limits)
{
    const std::optional<double> value = SystemNumber(text);
    if (!value)
        return {};
    // The maximum is checked first: 6000 typed graph days fails with "Maximum days for graph is
    // 5000".
    if (*value > limits.maximum)
        return {false, QString("%1\n\n%2%3").arg(limits.titleAbove, limits.maximumText).arg(limits.maximum)};
    if (*value < limits.minimum)
        return {false, QString("%1\n\n%2%3").arg(limits.titleBelow, limits.minimumText).arg(limits.minimum)};
    return {true, {}};
}

} // namespace

QString DateSpanRefusal(double start, double finish, bool calendar)
{
    if (finish <= start)
        return QStringLiteral("Finish Date must be later than start date");
    // Example: a finish 5001 days after the start is refused, while exactly 5000 days is allowed.
    if (finish - start > MaximumLines)
        return QStringLiteral("%1%2%3\n           Please enter new dates ")
            .arg(calendar ? QStringLiteral("Calendar will be more than ") : QStringLiteral("Timetable will be more than "))
            .arg(MaximumLines)
            .arg(calendar ? QStringLiteral(" days") : QStringLiteral(" lines"));
    return {};
}

LimitCheck ValidateGraphSpan(const QString& text)
{
    return CheckLimits(text, {MinimumDays, MaximumLines, "            Graph days ", "            Graph days ",
                              "Maximum days for graph is  ", "Minimum days for graph is  "});
}

LimitCheck ValidateHazeLevel(const QString& text)
{
    return CheckLimits(text, {0, 60, "            Haze Level ", "            Haze Level",
                              "Maximum haze level is  ", "Minimum haze level is  "});
}

LimitCheck ValidateStartOffset(const QString& text)
{
    const std::optional<double> value = SystemNumber(text);
    if (!value)
        return {};
    // abs makes the limit the same both ways, so both -5001 and 5001 are refused.
    if (std::abs(*value) > MaximumLines)
        return {false, QString("            Graph days \n\nMaximum days for offset is  %1").arg(MaximumLines)};
    return {true, {}};
}

std::optional<int> SpinnerEntry(const QString& text, double minimum, double maximum, int unitsPerWhole)
{
    const std::optional<double> value = ParseTypedNumber(text);
    // The range is checked on the typed value before scaling, so minimum and maximum are in
    // wholes, not in steps.
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return int(std::floor(*value * unitsPerWhole + 0.001));
}

} // namespace data
