/*
 * Decides which part of a day line an object is up from its rise and set hours. The marker values
 * AlwaysUp and NeverUp stand for no crossing.
 */
#include "graph/day/draw_times.h"

namespace graph {

namespace {

constexpr float Up = static_cast<float>(astro::AlwaysUp);
constexpr float Down = static_cast<float>(astro::NeverUp);

bool Ordinary(float t)
{
    return Down < t && t < Up;
}

} // namespace

// A span with start after finish wraps past the line's middle. Example: span (20, 4) holds 22 and
// 3 but not 10.
bool EventInSpan(DayLineSpan line, DaySpan span, float t)
{
    if (!Ordinary(t) || t < line.FirstHour || t > line.LastHour)
        return false;
    if (span.start < span.finish)
        return span.start <= t && t <= span.finish;
    return t >= span.start || t <= span.finish;
}

std::optional<DaySpan> DrawTimes(DayLineSpan line, float rise, float set)
{
    const float first = line.FirstHour;
    const float last = line.LastHour;
    const DaySpan whole{first, last};
    // An empty span is written as last to first, reversed.
    const DaySpan none{last, first};
    auto inside = [&](float t) { return first <= t && t <= last; };

    if (inside(rise) && inside(set))
        return DaySpan{rise, set};
    if (rise == Up && set == Up)
        return whole;
    if (rise == Down && set == Down)
        return none;
    if (inside(rise))
        return DaySpan{rise, last};
    if (inside(set))
        return DaySpan{first, set};
    // Both crossings lie off the line, so the object's state at FirstHour holds for the whole
    // line. Example: on a line from 12 to 36, rise 5 and set 40 give the whole line.
    if (Ordinary(rise) && Ordinary(set)) {
        if (rise < set)
            return rise <= first && first < set ? whole : none;
        return set <= first && first < rise ? none : whole;
    }
    if (Ordinary(rise))
        return rise <= first ? whole : none;
    if (Ordinary(set))
        return set <= first ? none : whole;
    // A mix of AlwaysUp and NeverUp with no ordinary time gives no span, and DrawDay then skips
    // the line.
    return std::nullopt;
}

} // namespace graph
