#pragma once
// Range checks on the graph span and the haze level, as the preferences editor offers them.
#include <QString>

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

// A typed haze level in degrees, 0..60, checked the same way.
LimitCheck ValidateHazeLevel(const QString& text);

} // namespace data
