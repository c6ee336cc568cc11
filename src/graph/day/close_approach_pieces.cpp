/*
 * Builds the up pieces of an object that may rise and set twice in one day line, and places a
 * level's crossings within one such piece. MultiRising turns the first and second crossing pairs
 * into up to three (rise, set) pieces clipped to the line ends. MultiLevel finds, for one up
 * piece, where a higher level is reached. When that level has no crossing inside the piece, it
 * uses MultiRising on the level's own pairs to test whether the middle of the piece lies above it.
 */
#include "graph/day/close_approach_pieces.h"

#include <algorithm>

namespace graph {

namespace {

// Any real time, and also AlwaysUp, counts as present; only NeverUp does not.
bool Present(float t)
{
    return t > astro::NeverUp;
}

} // namespace

Risings MultiRising(DayLineSpan line, RiseSetTimes first, RiseSetTimes second)
{
    const float f = line.FirstHour;
    const float l = line.LastHour;
    Risings risings;
    // Each branch below adds at most three pieces, which matches the array's size.
    const auto add = [&](float rise, float set) { risings.pieces[risings.count++] = {rise, set}; };

    if (Present(second.rise) && Present(second.set)) {
        if (second.rise < second.set) {
            add(first.rise, first.set);
            add(second.rise, second.set);
        } else {
            add(f, first.set);
            add(first.rise, second.set);
            add(second.rise, l);
        }
    } else if (Present(second.rise)) {
        add(first.rise, first.set);
        add(second.rise, l);
    } else if (Present(second.set)) {
        add(f, first.set);
        add(first.rise, second.set);
    } else if (first.rise == astro::AlwaysUp && first.set == astro::AlwaysUp) {
        add(f, l);
    } else if (!Present(first.rise)) {
        if (Present(first.set))
            add(f, first.set);
    } else if (!Present(first.set)) {
        add(first.rise, l);
    } else if (first.rise < first.set) {
        add(first.rise, first.set);
    } else {
        add(f, first.set);
        add(first.rise, l);
    }
    return risings;
}

namespace {

// Whether something with these crossing pairs is above at the middle of a piece of the line.
bool AboveAtMiddle(DayLineSpan line, RiseSetTimes first, RiseSetTimes second, RiseSetTimes piece)
{
    // Example: for a piece (10, 20), the middle is 15, and the object counts as above if 15 lies
    // in one of the level's up pieces.
    const float middle = (std::max(piece.rise, line.FirstHour) + std::min(piece.set, line.LastHour)) / 2;
    const Risings above = MultiRising(line, first, second);
    for (int i = 0; i < above.count; ++i)
        if (above.pieces[i].rise <= middle && middle <= above.pieces[i].set)
            return true;
    return false;
}

} // namespace

RiseSetTimes MultiLevel(DayLineSpan line, RiseSetTimes lower, RiseSetTimes first, RiseSetTimes second)
{
    const auto within = [&](float t) { return lower.rise <= t && t <= lower.set; };
    RiseSetTimes level;
    // The first rising inside the piece wins. For the setting, the second one overwrites the
    // first, so the later one is kept.
    if (within(first.rise))
        level.rise = first.rise;
    else if (within(second.rise))
        level.rise = second.rise;
    if (within(first.set))
        level.set = first.set;
    if (within(second.set))
        level.set = second.set;

    const bool riseFound = Present(level.rise);
    const bool setFound = Present(level.set);
    // Example: for a piece (8, 20) and a level pair (10, 25), the rising at 10 is found but no
    // setting, so the result is (10, 20).
    if (riseFound && !setFound)
        level.set = lower.set;
    else if (setFound && !riseFound)
        level.rise = lower.rise;
    else if (!riseFound && !setFound && AboveAtMiddle(line, first, second, lower))
        level = lower;
    return level;
}

} // namespace graph
