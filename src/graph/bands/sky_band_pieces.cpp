/*
 * Splits one day line into its daylight, night, twilight and dusk stretches from the day's Sun
 * events. The Sun's and the night's rise/set classes decide the split. Daylight and night come
 * from UpSetPieces, dusk from LevelLines, and twilight is what a table keyed on both classes
 * leaves between them. SkyBandPiecesOf runs all four on the same events for DrawSkyBand.
 */
#include "graph/bands/sky_band_pieces.h"

#include "graph/day/rise_set_class.h"
#include "graph/day/up_and_level_pieces.h"

#include <vector>

namespace graph {

namespace {

using C = RiseSetClass;

RiseSetClass SunClass(DayLineSpan line, const astro::DayEvents& e)
{
    return RiseSetFlags(line, e.sunRise, e.sunSet);
}

// The start of the night counts as its rise.
RiseSetClass NightClass(DayLineSpan line, const astro::DayEvents& e)
{
    return RiseSetFlags(line, e.nightStart, e.nightEnd);
}

// Night pieces are drawn only for these pairings of the Sun's class with the night's; any other
// pairing, and every Sun class not listed, gives an empty night list.
bool NightCanShareLine(RiseSetClass sun, RiseSetClass night)
{
    switch (sun) {
    case C::RS:
        return night == C::RS || night == C::SR || night == C::RO || night == C::SO;
    case C::SR:
        return night == C::RS;
    case C::RO:
        return night == C::RS || night == C::SO;
    case C::SO:
        return night == C::RS || night == C::RO;
    case C::NR:
        return night == C::RS || night == C::SR || night == C::RO || night == C::SO || night == C::NS;
    default:
        return false;
    }
}

// The ends of a twilight stretch.
enum class At { FirstHour, LastHour, SunRise, SunSet, NightStart, NightEnd };

// Turns a stretch end into an hour on this line. The return after the switch covers an enum value
// outside the listed ones.
float TimeAt(At at, DayLineSpan line, const astro::DayEvents& e)
{
    switch (at) {
    case At::FirstHour: return line.FirstHour;
    case At::LastHour: return line.LastHour;
    case At::SunRise: return e.sunRise;
    case At::SunSet: return e.sunSet;
    case At::NightStart: return e.nightStart;
    case At::NightEnd: return e.nightEnd;
    }
    return line.FirstHour;
}

struct Stretch {
    At start;
    At end;
};

struct TwilightRow {
    RiseSetClass sun;
    RiseSetClass night;
    std::vector<Stretch> stretches;
};

// Used only when both classes are RS. For example, on a line from 0 to 24 with sunrise 6, sunset
// 18 and night from 20 to 23, the twilight is 0–6, 18–20 and 23–24.
const std::vector<Stretch> NightAfterSunset{
    {At::FirstHour, At::SunRise}, {At::SunSet, At::NightStart}, {At::NightEnd, At::LastHour}};
const std::vector<Stretch> NightBeforeSunrise{
    {At::FirstHour, At::NightStart}, {At::NightEnd, At::SunRise}, {At::SunSet, At::LastHour}};

// The twilight stretches by the Sun's class and the night's; combinations not listed have none.
const std::vector<TwilightRow> TwilightTable{
    {C::RS, C::SR, {{At::NightEnd, At::SunRise}, {At::SunSet, At::NightStart}}},
    {C::RS, C::RO, {{At::FirstHour, At::SunRise}, {At::SunSet, At::NightStart}}},
    {C::RS, C::SO, {{At::NightEnd, At::SunRise}, {At::SunSet, At::LastHour}}},
    {C::RS, C::NR, {{At::FirstHour, At::SunRise}, {At::SunSet, At::LastHour}}},
    {C::SR, C::RS, {{At::SunSet, At::NightStart}, {At::NightEnd, At::SunRise}}},
    {C::SR, C::NR, {{At::SunSet, At::SunRise}}},
    {C::RO, C::RS, {{At::FirstHour, At::NightStart}, {At::NightEnd, At::SunRise}}},
    {C::RO, C::SO, {{At::NightEnd, At::SunRise}}},
    {C::RO, C::NR, {{At::FirstHour, At::SunRise}}},
    {C::SO, C::RS, {{At::SunSet, At::NightStart}, {At::NightEnd, At::LastHour}}},
    {C::SO, C::RO, {{At::SunSet, At::NightStart}}},
    {C::SO, C::NR, {{At::SunSet, At::LastHour}}},
    {C::NR, C::RS, {{At::FirstHour, At::NightStart}, {At::NightEnd, At::LastHour}}},
    {C::NR, C::SR, {{At::NightEnd, At::NightStart}}},
    {C::NR, C::RO, {{At::FirstHour, At::NightStart}}},
    {C::NR, C::SO, {{At::NightEnd, At::LastHour}}},
    {C::NR, C::NR, {{At::FirstHour, At::LastHour}}},
};

} // namespace

LinePieces<2> DayIntervals(DayLineSpan line, const astro::DayEvents& e)
{
    return UpSetPieces(line, SunClass(line, e), {e.sunRise, e.sunSet});
}

LinePieces<2> NightIntervals(DayLineSpan line, const astro::DayEvents& e)
{
    const RiseSetClass night = NightClass(line, e);
    if (!NightCanShareLine(SunClass(line, e), night))
        return {};
    return UpSetPieces(line, night, {e.nightStart, e.nightEnd});
}

// An end may repeat a time, as in (SunSet, SunRise). AddIfLong decides which of the at most three
// stretches are kept.
LinePieces<3> TwilightIntervals(DayLineSpan line, const astro::DayEvents& e)
{
    const RiseSetClass sun = SunClass(line, e);
    const RiseSetClass night = NightClass(line, e);
    const std::vector<Stretch>* stretches = nullptr;
    // RS with RS has two orders, which the table cannot tell apart, so the order of sunset and
    // night start picks the list.
    if (sun == C::RS && night == C::RS) {
        // Both inside and in order: the night lies either after sunset or before sunrise.
        stretches = e.sunSet < e.nightStart ? &NightAfterSunset : &NightBeforeSunrise;
    } else {
        for (const TwilightRow& row : TwilightTable)
            if (row.sun == sun && row.night == night)
                stretches = &row.stretches;
    }
    LinePieces<3> pieces;
    // With no matching list the result stays empty and the line gets no twilight.
    if (stretches)
        for (const Stretch& stretch : *stretches)
            pieces.AddIfLong(TimeAt(stretch.start, line, e), TimeAt(stretch.end, line, e));
    return pieces;
}

LinePieces<4> DuskIntervals(DayLineSpan line, const astro::DayEvents& e)
{
    // Dusk is measured between sunset and sunrise, with the dusk crossings as the outer level and
    // the night's as the inner one. Only the pieces are kept.
    return LevelLines(line, e.sunSet, e.sunRise, {e.duskStart, e.duskEnd}, {e.nightStart, e.nightEnd}).pieces;
}

// SunClass is worked out again inside each of the interval functions, all from the same events.
SkyBandPieces SkyBandPiecesOf(DayLineSpan line, const astro::DayEvents& events)
{
    return {DayIntervals(line, events), NightIntervals(line, events), TwilightIntervals(line, events),
            DuskIntervals(line, events)};
}

} // namespace graph
