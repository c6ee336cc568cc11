#pragma once
// Command-line arguments of noctigram-batch: "--name value" pairs and "--flag" switches after the
// subcommand. Every malformed argument raises UsageError with a one-line message.
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "astro/calendar.h"

namespace batch {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole text as a finite number; otherwise UsageError "<what>: not a number: <text>".
double ParseFiniteNumber(const std::string& what, const std::string& text);

class Arguments {
public:
    // args: everything after the subcommand. valueOptions take a value; flags do not.
    Arguments(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
              const std::set<std::string>& flags);

    bool Has(const std::string& name) const;
    std::string Text(const std::string& name) const;          // required
    std::optional<std::string> OptionalText(const std::string& name) const;
    double Number(const std::string& name) const;             // required, finite
    std::optional<double> OptionalNumber(const std::string& name) const;
    int WholeNumber(const std::string& name, int minimum, int maximum) const;
    // WholeNumber when the option is given, else `fallback` as it stands.
    int WholeNumberOr(const std::string& name, int minimum, int maximum, int fallback) const;
    astro::CalendarDate Date(const std::string& name) const;  // YYYY-MM-DD within the accepted range

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

} // namespace batch
