#pragma once
// The stretches of a day line from which the bands of the darkness graph are drawn: the time something
// is up within a dark span, and the part of that time below an altitude level.
#include "graph/day/line_pieces.h"
#include "graph/day/rise_set_class.h"

namespace graph {

using UpPieces = LinePieces<3>;
using LevelPieces = LinePieces<4>;

// Spans: (start, finish) is [start, finish] when finish > start; otherwise it wraps across the line's
// ends as [FirstHour, finish] and [start, LastHour], so equal ends give the whole line. The markers 99
// and -99 take part as ordinary numbers.

// The dark span (start, finish) intersected with the up set of (riseTime, setTime). At most three pieces,
// in increasing order of time; a pair of class NR or None gives none.
UpPieces IntersectUpTimes(DayLineSpan line, float start, float finish, float riseTime, float setTime);

struct LevelLinesResult {
    LevelPieces pieces;
    // The level's crossings as later levels must see them: unchanged, or both NeverUp when the level
    // was discarded as never reached.
    RiseSetTimes level;
};

// The dark span (start, finish) intersected with the up set of `up` and with the complement of the up
// set of `level`: the times something is up but not above the level. Being above a level implies being
// up, so a level whose crossings contradict the up times, or form a pair of classes that cannot be
// worked out, is taken as never reached: the pieces are then the whole up-and-dark stretch and the
// returned level times are NeverUp. A level above along the whole line leaves no pieces either way.
LevelLinesResult LevelLines(DayLineSpan line, float start, float finish, RiseSetTimes up, RiseSetTimes level);

} // namespace graph
