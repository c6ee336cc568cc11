// Where a planet's symbols, bars and transit tick fall within a span of a night line from -10 to 10 hours.
#include "graph/overlays/planet_marks.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

// The night line runs from -10 to 10 hours, and every time used in the cases below lies on or
// inside it.
constexpr DayLineSpan Night{-10, 10};
constexpr DaySpan Dark{-4, 5};    // from sunset to sunrise
// Its start lies after its end, so the span wraps: it covers 5 to 10 and -10 to -4 and leaves out
// the dark hours between -4 and 5.
constexpr DaySpan Sunlit{5, -4};  // wraps across the line's ends
// Both lie outside the line's -10 to 10 hours, so no rising or setting falls on the line; the last
// two cases expect no marks from them.
constexpr float Never = -99;
constexpr float Always = 99;

std::string Text(const std::optional<float>& t)
{
    return t ? std::to_string(*t) : "none";
}

std::string Text(const std::optional<LinePiece>& bar)
{
    return bar ? "[" + std::to_string(bar->start) + ", " + std::to_string(bar->end) + "]" : "none";
}

// Presence is compared before values, and the value is read only when both sides hold one, so a
// missing or extra mark fails with both texts in the message.
void ExpectTime(const std::optional<float>& got, const std::optional<float>& expected, const char* what)
{
    EXPECT_EQ(got.has_value(), expected.has_value()) << what << ": got " << Text(got) << ", expected " << Text(expected);
    if (got && expected)
        EXPECT_NEAR(*got, *expected, 1e-5) << what;
}

void ExpectBar(const std::optional<LinePiece>& got, const std::optional<LinePiece>& expected, const char* what)
{
    EXPECT_EQ(got.has_value(), expected.has_value()) << what << ": got " << Text(got) << ", expected " << Text(expected);
    if (got && expected) {
        EXPECT_NEAR(got->start, expected->start, 1e-5) << what << " starts";
        EXPECT_NEAR(got->end, expected->end, 1e-5) << what << " ends";
    }
}

using Bar = std::optional<LinePiece>;
using Time = std::optional<float>;

TEST(PlanetMarks, SymbolsAndBarsAroundRisingAndSetting)
{
    // With K = 0.4, a rising at 1 gives the bar [1, 1.4] and a setting at 3 gives [2.6, 3]. A
    // symbol half width of 0.1 moves the inner ends to 1.1 and 2.9. A rising at -4.1 gives [-4.1,
    // -3.7], cut to [-4, -3.7] by the dark span; it shows no symbol because the event lies outside
    // the span. A rising at -4.5 gives [-4.5, -4.1], which ends before the span starts, so nothing
    // is drawn.
    const struct {
        const char* what;
        DaySpan span;
        float rise, set;
        float offset; // the symbol's half width in hours, 0 for ticks
        Time riseSymbol;
        Bar riseBar;
        Time setSymbol;
        Bar setBar;
    } cases[] = {
        {"rising 0.1 h before the dark span: only the bar's part inside it", Dark, -4.1f, Never, 0, {}, LinePiece{-4, -3.7f}, {}, {}},
        {"rising and setting inside the night, ticks", Dark, 1, 3, 0, 1.0f, LinePiece{1, 1.4f}, 3.0f, LinePiece{2.6f, 3}},
        {"with symbols the bars leave room for them", Dark, 1, 3, 0.1f, 1.0f, LinePiece{1.1f, 1.4f}, 3.0f, LinePiece{2.6f, 2.9f}},
        {"a rising just before sunrise: its bar stops at the span's end", Dark, 4.8f, Never, 0, 4.8f, LinePiece{4.8f, 5}, {}, {}},
        {"a rising more than K before the span: nothing", Dark, -4.5f, Never, 0, {}, {}, {}, {}},
        {"a setting 0.2 h after sunrise: only the bar's part inside the night", Dark, Never, 5.2f, 0, {}, {}, {}, LinePiece{4.8f, 5}},
        {"a setting just after sunset: its bar starts at the span's start", Dark, Never, -3.8f, 0, {}, {}, -3.8f, LinePiece{-4, -3.8f}},
        {"a setting more than K after the span: nothing", Dark, Never, 5.5f, 0, {}, {}, {}, {}},
        {"sunlit span across the line's ends: a bar stops at the line's end", Sunlit, 9.9f, -9.9f, 0, 9.9f, LinePiece{9.9f, 10},
         -9.9f, LinePiece{-10, -9.9f}},
        {"sunlit span: a rising before sunrise reaches into the morning", Sunlit, 4.9f, Never, 0, {}, LinePiece{5, 5.3f}, {}, {}},
        {"sunlit span: a setting just after sunset draws its bar up to sunset", Sunlit, Never, -3.9f, 0, {}, {}, {},
         LinePiece{-4.3f, -4}},
        {"up all line: no marks", Dark, Always, Always, 0, {}, {}, {}, {}},
        {"never up: no marks", Dark, Never, Never, 0, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // K is 0.4 and the rise/set switch is on. The transit switch is off, so the transit time
        // of 0 passed below is never marked, as the last check requires.
        const PlanetMarkRules rules{0.4f, c.offset, true, false};
        const PlanetMarkTimes marks = PlanetMarkTimesOf(Night, c.span, {c.rise, 0, c.set}, rules);
        ExpectTime(marks.riseSymbol, c.riseSymbol, "rising symbol");
        ExpectBar(marks.riseBar, c.riseBar, "rising bar");
        ExpectTime(marks.setSymbol, c.setSymbol, "setting symbol");
        ExpectBar(marks.setBar, c.setBar, "setting bar");
        EXPECT_FALSE(marks.transit);
    }
}

TEST(PlanetMarks, SwitchesForRiseSetAndTransit)
{
    // The rising, transit and setting all fall inside the dark span from -4 to 5.
    const astro::RiseTransitSetTimes planet{-2, 1.5f, 4};
    const PlanetMarkTimes plain = PlanetMarkTimesOf(Night, Dark, planet, {0.6f, 0, false, false});
    EXPECT_FALSE(plain.riseSymbol || plain.setSymbol || plain.riseBar || plain.setBar || plain.transit);

    // With only the transit switch on, the transit is the only mark.
    const PlanetMarkTimes transit = PlanetMarkTimesOf(Night, Dark, planet, {0.6f, 0, false, true});
    ExpectTime(transit.transit, 1.5f, "transit in the night");
    EXPECT_FALSE(transit.riseSymbol || transit.riseBar);

    // The transit at 1.5 lies in the dark hours that the wrapped sunlit span leaves out, so it
    // gets no mark.
    ExpectTime(PlanetMarkTimesOf(Night, Sunlit, planet, {0.6f, 0, true, true}).transit, {}, "transit outside the day");
    ExpectTime(PlanetMarkTimesOf(Night, Dark, {-2, Never, 4}, {0.6f, 0, true, true}).transit, {}, "no transit");
}

} // namespace
} // namespace graph
