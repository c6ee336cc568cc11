#include "graph/day/up_and_level_pieces.h"

#include <algorithm>
#include <utility>

namespace graph {

namespace {

using enum RiseSetClass;

constexpr RiseSetTimes NeverReached{static_cast<float>(astro::NeverUp), static_cast<float>(astro::NeverUp)};

LinePieces<2> SpanPieces(DayLineSpan line, float start, float finish)
{
    LinePieces<2> span;
    if (finish > start) {
        span.AddIfLong(start, finish);
    } else {
        span.AddIfLong(line.FirstHour, finish);
        span.AddIfLong(start, line.LastHour);
    }
    return span;
}

// The complement of UpSetPieces within the line: where something of this class is down.
LinePieces<2> DownSetPieces(DayLineSpan line, RiseSetClass kind, RiseSetTimes times)
{
    LinePieces<2> down;
    switch (kind) {
    case RS:
        down.AddIfLong(line.FirstHour, times.rise);
        down.AddIfLong(times.set, line.LastHour);
        break;
    case SR:
        down.AddIfLong(times.set, times.rise);
        break;
    case RO:
        down.AddIfLong(line.FirstHour, times.rise);
        break;
    case SO:
        down.AddIfLong(times.set, line.LastHour);
        break;
    case NR:
    case None:
        down.AddIfLong(line.FirstHour, line.LastHour);
        break;
    case NS:
        break;
    }
    return down;
}

// Level crossings that put the time above the level outside the time up.
bool LevelContradictsUpTimes(RiseSetClass upKind, RiseSetClass levelKind, RiseSetTimes up, RiseSetTimes level)
{
    const auto straddles = [&](float t) { return level.rise < t && t < level.set; };
    const bool overhangs = level.set > up.set || up.rise > level.rise;
    if (upKind == RS)
        return levelKind == SR || levelKind == RO || levelKind == SO || (levelKind == RS && overhangs);
    if (upKind == SR) {
        switch (levelKind) {
        case SR: return overhangs;
        case RS: return straddles(up.set) || straddles(up.rise);
        case RO: return up.rise > level.rise;
        case SO: return level.set > up.set;
        default: return false;
        }
    }
    return false;
}

// The pairs of up and level classes that are worked out as they stand. Any other pair, unless nothing
// is up, discards the level.
bool IsKnownPair(RiseSetClass upKind, RiseSetClass levelKind)
{
    static constexpr std::pair<RiseSetClass, RiseSetClass> known[] = {
        {RS, RS}, {SR, RS}, {SR, SR}, {RS, NR}, {SR, NR}, {NS, RS}, {NS, SR}, {NS, NR}, {SR, RO}, {SR, SO},
        {RO, RO}, {RO, NR}, {SO, SO}, {SO, NR}, {NS, RO}, {NS, SO}, {RO, RS}, {SO, RS}, {NS, NS},
    };
    return std::ranges::find(known, std::pair{upKind, levelKind}) != std::end(known);
}

} // namespace

UpPieces IntersectUpTimes(DayLineSpan line, float start, float finish, float riseTime, float setTime)
{
    const RiseSetTimes times{riseTime, setTime};
    return Intersect(SpanPieces(line, start, finish), UpSetPieces(line, RiseSetFlags(line, riseTime, setTime), times));
}

LevelLinesResult LevelLines(DayLineSpan line, float start, float finish, RiseSetTimes up, RiseSetTimes level)
{
    const RiseSetClass upKind = RiseSetFlags(line, up.rise, up.set);
    RiseSetClass levelKind = RiseSetFlags(line, level.rise, level.set);
    const bool contradicts = LevelContradictsUpTimes(upKind, levelKind, up, level);
    const bool discarded = contradicts || (!IsKnownPair(upKind, levelKind) && upKind != NR);
    // A discarded level is reported as never reached, so all the up time must lie below it, even for the
    // pairs that cannot be worked out; only a level reached along the whole line leaves nothing below.
    if (discarded && levelKind != NS)
        levelKind = NR;

    const auto upAndDark = Intersect(SpanPieces(line, start, finish), UpSetPieces(line, upKind, up));
    LevelLinesResult result;
    result.pieces = Intersect(upAndDark, DownSetPieces(line, levelKind, level));
    result.level = discarded ? NeverReached : level;
    return result;
}

} // namespace graph
