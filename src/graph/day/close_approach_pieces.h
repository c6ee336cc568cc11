#pragma once
// The pieces of a day line in which an object near the Earth is up, and the level crossings that
// belong to each: such an object may rise twice in one line (CloseRising gives the first two
// risings and settings).
#include "graph/day/rise_set_class.h"

#include <array>

namespace graph {

// Up to three up pieces of a day line, each a (rise, set) pair of hours; a piece that reaches a
// line end holds FirstHour or LastHour there.
struct Risings {
    std::array<RiseSetTimes, 3> pieces{};
    int count = 0;
};

// MultiRising: the up pieces from the first and second risings and settings (NeverUp where there is
// none; both AlwaysUp when up all line). An object up at the line's start gets a first piece from
// FirstHour to its first setting, one up at the line's end a last piece from its last rising to
// LastHour; so rise, set, rise gives two pieces, and set, rise, set, rise three. Up all line is one
// piece from FirstHour to LastHour, so that the levels within it are measured against the line.
Risings MultiRising(DayLineSpan line, RiseSetTimes first, RiseSetTimes second);

// MultiLevel: of a level's two crossing pairs, the rising and the setting that lie within the up
// piece `lower` (the later setting wins); a crossing found alone is completed by the piece's own
// end. A level not crossed within the piece is either above the whole piece (the piece itself is
// returned) or never reached in it (both NeverUp).
RiseSetTimes MultiLevel(DayLineSpan line, RiseSetTimes lower, RiseSetTimes first, RiseSetTimes second);

} // namespace graph
