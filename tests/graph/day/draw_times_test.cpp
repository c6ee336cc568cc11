/*
 * Checks DrawTimes, which turns a rise and a set on a day line into the sunlit span to draw, or
 * into no span when the pair has no meaning (99 with -99, either way round). A span whose start
 * lies after its finish runs across the line's ends. WholeNight stands for sunlit throughout, and
 * NoneNight, with start 12 after finish -12, stands for not sunlit at all. Times off the line are
 * decided by their order and by which side of the line they fall on.
 */
#include "graph/day/draw_times.h"

#include <gtest/gtest.h>

#include <optional>

namespace graph {
namespace {

constexpr DayLineSpan NightLine{-12, 12};
constexpr DayLineSpan ReducedNightLine{-10, 10};
constexpr DayLineSpan DayLine{0, 24};

constexpr DaySpan WholeNight{-12, 12};
constexpr DaySpan NoneNight{12, -12};

struct Case {
    const char* what;
    DayLineSpan line;
    float rise, set;
    std::optional<DaySpan> expected;
};

TEST(DrawTimes, SunlitSpanFromRiseAndSet)
{
    // Rise 1 with set -99 gives the span from 1 to the line's end 12; set -1 with rise 99 gives
    // the span from the line's start -12 to -1.
    const Case cases[] = {
        {"rise and set inside", DayLine, 7, 17, DaySpan{7, 17}},
        {"night line: set in the evening, rise in the morning (wraps)", NightLine, 6, -6, DaySpan{6, -6}},
        {"Sun up all day", NightLine, 99, 99, WholeNight},
        {"Sun down all day", NightLine, -99, -99, NoneNight},
        {"rise inside, set not", NightLine, 1, -99, DaySpan{1, 12}},
        {"set inside, rise not", NightLine, 99, -1, DaySpan{-12, -1}},
        // A sunset at -11 hours lies outside a reduced line (-10 to 10) and counts as such.
        {"reduced line, both outside, rise after set, set before the line", ReducedNightLine, 11, -11,
         DaySpan{10, -10}},
        {"both outside, rise < set, both after the line", NightLine, 13, 14, NoneNight},
        {"both outside, rise < set, both before the line", NightLine, -14, -13, NoneNight},
        {"both outside, rise before the line, set after it", NightLine, -13, 13, WholeNight},
        {"both outside, rise >= set, set after the line's start", NightLine, 14, 13, WholeNight},
        {"both outside, rise >= set, both before the line's start", NightLine, -13, -14, WholeNight},
        {"only the rise ordinary, before the line", NightLine, -13, 99, WholeNight},
        {"only the rise ordinary, after the line", NightLine, 13, -99, NoneNight},
        {"only the set ordinary, before the line", NightLine, 99, -13, NoneNight},
        {"only the set ordinary, after the line", NightLine, -99, 13, WholeNight},
        {"rise 99 and set -99: no span", NightLine, 99, -99, std::nullopt},
        {"rise -99 and set 99: no span", NightLine, -99, 99, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DaySpan> got = DrawTimes(c.line, c.rise, c.set);
        // A mismatch here ends the test, so c.expected is dereferenced below only when it holds a
        // span.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (got)
            EXPECT_EQ(*got, *c.expected) << c.what << ": got (" << got->start << ", " << got->finish << ")";
    }
}

} // namespace
} // namespace graph
