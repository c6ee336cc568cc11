#pragma once
// Range checks on the graph span and the haze level, as the preferences editor offers them.
#include <QString>

#include <optional>

namespace data {

// Least and greatest span of a graph in days.
inline constexpr int MinimumDays = 30;
inline constexpr int MaximumLines = 5000;

struct LimitCheck {
    bool ok = false;
    QString message; // for the user when a number lies out of range; empty for a non-number
};

// A typed number of graph days: not a number fails without a message; outside 30..5000 fails
// with the message naming the limit.
LimitCheck ValidateGraphSpan(const QString& text);

// The span from `start` to `finish` (Julian days) of a graph or, with `calendar`, of a lunar
// calendar: the message refusing a finish not after the start or more than MaximumLines days
// later, or empty for a span that may be drawn.
QString DateSpanRefusal(double start, double finish, bool calendar = false);

// A typed haze level in degrees, 0..60, checked the same way.
LimitCheck ValidateHazeLevel(const QString& text);

// A typed start date offset in days: not a number fails without a message; more than 5000 days
// either way fails with the message naming the limit.
LimitCheck ValidateStartOffset(const QString& text);

// A number typed beside a spinner that counts `unitsPerWhole` steps per whole (10 for magnitudes
// held in tenths): nothing when it is not a number or lies outside [minimum, maximum], else its
// whole number of steps. A little is added before cutting, so that 4.3 typed gives 43 tenths
// although 4.3 x 10 falls just short of 43 in binary.
std::optional<int> SpinnerEntry(const QString& text, double minimum, double maximum, int unitsPerWhole = 1);

} // namespace data
