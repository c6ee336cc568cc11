/*
 * Parses the words after a subcommand into named values and flags, then serves them through typed
 * getters that throw UsageError with a one-line message on bad input. The constructor sorts each
 * "--name" into values_ or flags_ according to the two sets passed to it. After that, the getters
 * only read those two members, so they can be called in any order and any number of times. Number,
 * WholeNumber and Date go through Text, so a missing required option reports "is required", while
 * a malformed one gets its own message.
 */
#include "batch/arguments.h"

#include <cmath>
#include <cstdio>


namespace batch {

double ParseFiniteNumber(const std::string& what, const std::string& text)
{
    std::size_t used = 0;
    double value = 0;
    try {
        // std::stod skips leading whitespace and accepts "inf" and "nan"; used receives the count
        // of characters it consumed.
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Three rejections: nothing parsed, trailing text such as "3x" (used is 1 of 2), and the
    // infinities or NaN that stod accepted.
    if (used == 0 || used != text.size() || !std::isfinite(value))
        throw UsageError(what + ": not a number: " + text);
    return value;
}

Arguments::Arguments(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flags)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Values are consumed by the branch below, so a word reaching this check without "--" has
        // no option before it.
        if (arg.rfind("--", 0) != 0)
            throw UsageError("unexpected argument: " + arg);
        const std::string name = arg.substr(2);
        // A name in both sets is treated as a flag, because this check comes first.
        if (flags.count(name)) {
            flags_.insert(name);
        } else if (valueOptions.count(name)) {
            if (i + 1 >= args.size())
                throw UsageError(arg + " needs a value");
            // A repeated option keeps its last value, and the value may itself begin with "--".
            values_[name] = args[++i];
        } else {
            throw UsageError("unknown option: " + arg);
        }
    }
}

bool Arguments::Has(const std::string& name) const
{
    // True for flags as well as values, so WholeNumberOr goes to WholeNumber for any given option
    // and throws there if it holds no value.
    return values_.count(name) || flags_.count(name);
}

std::optional<std::string> Arguments::OptionalText(const std::string& name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

std::string Arguments::Text(const std::string& name) const
{
    const auto text = OptionalText(name);
    if (!text)
        throw UsageError("--" + name + " is required");
    return *text;
}

std::optional<double> Arguments::OptionalNumber(const std::string& name) const
{
    const auto text = OptionalText(name);
    if (!text)
        return std::nullopt;
    // A present but malformed value still throws; only absence gives nullopt.
    return ParseFiniteNumber("--" + name, *text);
}

double Arguments::Number(const std::string& name) const
{
    return ParseFiniteNumber("--" + name, Text(name));
}

int Arguments::WholeNumber(const std::string& name, int minimum, int maximum) const
{
    const double value = Number(name);
    // Example: 2.5 fails the floor test, and 7 with the range 1 to 5 fails the bound; both get the
    // same message naming the range.
    if (value != std::floor(value) || value < minimum || value > maximum)
        throw UsageError("--" + name + " must be a whole number from " + std::to_string(minimum) + " to " +
                         std::to_string(maximum));
    return static_cast<int>(value);
}

int Arguments::WholeNumberOr(const std::string& name, int minimum, int maximum, int fallback) const
{
    return Has(name) ? WholeNumber(name, minimum, maximum) : fallback;
}

astro::CalendarDate Arguments::Date(const std::string& name) const
{
    const std::string text = Text(name);
    astro::CalendarDate date;
    char tail = 0;
    // The text must be exactly ten characters with three fields read; %c fills a fourth field only
    // when text follows, and a fourth field makes the count 4, so the check fails.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &tail) != 3)
        throw UsageError("--" + name + ": expected a date YYYY-MM-DD: " + text);
    const double julianDay = astro::DateToJulian(date);
    // A date that does not exist, such as 2023-02-30, gives a day number that converts back to a
    // different date.
    if (!(astro::JulianToDate(julianDay) == date))
        throw UsageError("--" + name + ": no such date: " + text);
    // This range check comes after the round trip, so it only sees day numbers of real dates.
    if (!astro::DayInAcceptedRange(julianDay))
        throw UsageError("--" + name + ": outside the accepted range 1311-04-18 to 2680-03-31: " + text);
    return date;
}

} // namespace batch
