/*
 * Classifies a rise and set pair against one day line, then turns the class into the stretches
 * where the object is up. RiseSetFlags first looks for times on the line, then for the two
 * equal-marker cases, and finally reads ordinary off-line times by their side and order.
 * UpSetPieces maps each class to at most two pieces.
 */
#include "graph/day/rise_set_class.h"

namespace graph {

namespace {

bool IsOnLine(float t, DayLineSpan line)
{
    return line.FirstHour <= t && t <= line.LastHour;
}

bool IsOrdinary(float t)
{
    return astro::NeverUp < t && t < astro::AlwaysUp;
}

} // namespace

RiseSetClass RiseSetFlags(DayLineSpan line, float riseTime, float setTime)
{
    const bool riseOnLine = IsOnLine(riseTime, line);
    const bool setOnLine = IsOnLine(setTime, line);
    if (riseOnLine && setOnLine)
        return riseTime < setTime ? RiseSetClass::RS : RiseSetClass::SR;
    if (riseOnLine)
        return RiseSetClass::RO;
    if (setOnLine)
        return RiseSetClass::SO;
    if (riseTime == astro::AlwaysUp && setTime == astro::AlwaysUp)
        return RiseSetClass::NS;
    if (riseTime == astro::NeverUp && setTime == astro::NeverUp)
        return RiseSetClass::NR;

    // From here on every ordinary time lies before or after the whole line.
    const float first = line.FirstHour;
    const auto upWhen = [](bool up) { return up ? RiseSetClass::NS : RiseSetClass::NR; };
    const bool riseOrdinary = IsOrdinary(riseTime);
    const bool setOrdinary = IsOrdinary(setTime);
    if (riseOrdinary && setOrdinary) {
        // Example on a line from 0 to 24: rise -3 and set 30 give NS, because the object rose
        // before 0 and sets after 24. Rise 25 and set 28 give NR.
        if (riseTime < setTime)
            return upWhen(riseTime <= first && first < setTime);
        // Set before rise: up unless the set came before the line and the rise after it.
        return upWhen(setTime > first || riseTime <= first);
    }
    if (riseOrdinary)
        return upWhen(riseTime <= first);
    if (setOrdinary)
        return upWhen(setTime > first);
    // Only mixed markers reach this point: one time is 99 and the other -99.
    return RiseSetClass::None;
}

LinePieces<2> UpSetPieces(DayLineSpan line, RiseSetClass kind, RiseSetTimes times)
{
    LinePieces<2> up;
    switch (kind) {
    case RiseSetClass::RS:
        up.AddIfLong(times.rise, times.set);
        break;
    case RiseSetClass::SR:
        up.AddIfLong(line.FirstHour, times.set);
        up.AddIfLong(times.rise, line.LastHour);
        break;
    case RiseSetClass::NS:
        up.AddIfLong(line.FirstHour, line.LastHour);
        break;
    case RiseSetClass::RO:
        up.AddIfLong(times.rise, line.LastHour);
        break;
    case RiseSetClass::SO:
        up.AddIfLong(line.FirstHour, times.set);
        break;
    case RiseSetClass::NR:
    case RiseSetClass::None:
        break;
    }
    return up;
}

} // namespace graph
