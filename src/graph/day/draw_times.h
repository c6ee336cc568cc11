#pragma once
// The sunlit span of a day line from the Sun's rising and setting.
#include "graph/day/line_pieces.h"

#include <optional>

namespace graph {

// A span along a day line from start to finish; when start is later than finish it wraps across the
// line's ends (start to LastHour and FirstHour to finish). The dark span of a day is the sunlit span
// read the other way round: from its finish to its start.
struct DaySpan {
    float start = 0;
    float finish = 0;

    DaySpan Reversed() const { return {finish, start}; }
    bool operator==(const DaySpan&) const = default;
};

// Whether an event at t (hours, or a marker) falls on the line within the span: an ordinary time on the
// line from start to finish, or, for a span across the line's ends, from start on or up to finish.
bool EventInSpan(DayLineSpan line, DaySpan span, float t);

// DrawTimes: the sunlit span from the Sun's rise and set times (hours on the line's clock, or the
// markers 99 and -99). The whole line (FirstHour, LastHour) when the Sun is up throughout, nothing
// sunlit (LastHour, FirstHour) when it is down throughout; times off the line tell by their side and
// order which of the two holds. No span at all when one time is 99 and the other -99: that day is
// not drawn.
std::optional<DaySpan> DrawTimes(DayLineSpan line, float rise, float set);

} // namespace graph
