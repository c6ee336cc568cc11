#pragma once
// Where a pair of rise and set times puts an object along one day line.
#include "graph/day/line_pieces.h"

namespace graph {

// The times an object crosses an altitude upwards and downwards: hours on the line's clock, or the
// markers AlwaysUp (99) and NeverUp (-99), which compare as ordinary numbers after and before the line.
struct RiseSetTimes {
    float rise = static_cast<float>(astro::NeverUp);
    float set = static_cast<float>(astro::NeverUp);
};

enum class RiseSetClass {
    RS,   // rises, then sets, both on the line
    SR,   // sets, then rises, both on the line
    NS,   // never sets: up along the whole line
    NR,   // never rises: down along the whole line
    RO,   // only the rise is on the line
    SO,   // only the set is on the line
    None, // one time is 99 and the other -99: no meaning
};

// Classifies (riseTime, setTime) against the line. A time is on the line when
// FirstHour <= t <= LastHour; an ordinary time (-99 < t < 99) off the line says, by its side of the line
// and its order with the other time, whether the object is up along the whole line.
RiseSetClass RiseSetFlags(DayLineSpan line, float riseTime, float setTime);

// The stretches of the line where an object of class `kind` with the given times is up:
// RS [rise, set]; SR [FirstHour, set] and [rise, LastHour]; NS the whole line; RO [rise, LastHour];
// SO [FirstHour, set]; NR and None nothing.
LinePieces<2> UpSetPieces(DayLineSpan line, RiseSetClass kind, RiseSetTimes times);

} // namespace graph
