/*
 * Checks RiseSetFlags, which sorts a rise time and a set time on a day line into one RiseSetClass.
 * The cases cover both times on the line, one on it, both off it, the 99 and -99 markers, and
 * mixtures of these. PrintTo lets gtest show a class by its short name when a check fails.
 */
#include "graph/day/rise_set_class.h"

#include <gtest/gtest.h>
#include <ostream>

namespace graph {

void PrintTo(RiseSetClass kind, std::ostream* out)
{
    // One name per enumerator, in the enum's order, because the cast value indexes this array.
    static const char* const names[] = {"RS", "SR", "NS", "NR", "RO", "SO", "None"};
    *out << names[static_cast<int>(kind)];
}

namespace {

using enum RiseSetClass;

constexpr DayLineSpan DayLine{0, 24};
constexpr DayLineSpan NightLine{-12, 12};

struct ClassCase {
    const char* what;
    DayLineSpan line;
    float rise;
    float set;
    RiseSetClass expected;
};

TEST(RiseSetFlags, ClassifiesEveryKindOfPair)
{
    // The line's ends count as on the line: rise 0 with set 24 gives RS, and rise 0 with set 30
    // gives RO. When one time is a marker, the other time decides by its side of the line. For
    // example, with set 99, a rise before the line gives NS and a rise after it gives NR.
    const ClassCase cases[] = {
        {"both on the line, rise first", DayLine, 6, 18, RS},
        {"both on the line, set first", DayLine, 18, 6, SR},
        {"equal times on the line", DayLine, 10, 10, SR},
        {"rise and set on the line's ends", DayLine, 0, 24, RS},
        {"night line, both on the line", NightLine, -6, 2, RS},
        {"never sets", DayLine, 99, 99, NS},
        {"never rises", DayLine, -99, -99, NR},
        {"only the rise on the line, set after it", DayLine, 6, 30, RO},
        {"only the rise on the line, set before it", DayLine, 6, -5, RO},
        {"only the rise on the line, no set", DayLine, 6, 99, RO},
        {"only the rise on the line, set -99", DayLine, 6, -99, RO},
        {"rise on the first hour, set after the line", DayLine, 0, 30, RO},
        {"only the set on the line, rise before it", DayLine, -5, 18, SO},
        {"only the set on the line, no rise", DayLine, 99, 18, SO},
        {"only the set on the line, rise -99", DayLine, -99, 18, SO},
        {"set on the last hour, rise before the line", DayLine, -3, 24, SO},
        {"rose before the line, sets after it", NightLine, -13, 13, NS},
        {"rise and set both before the line", DayLine, -3, -1, NR},
        {"rise and set both after the line", NightLine, 13, 14, NR},
        {"set then rise, both after the line", DayLine, 30, 26, NS},
        {"set then rise, both before the line", DayLine, -1, -3, NS},
        {"set before the line, rise after it", DayLine, 30, -3, NR},
        {"equal times after the line", DayLine, 30, 30, NS},
        {"equal times before the line", DayLine, -3, -3, NS},
        {"only the rise ordinary, before the line", DayLine, -3, 99, NS},
        {"only the rise ordinary, before the line, set -99", DayLine, -3, -99, NS},
        {"only the rise ordinary, after the line", DayLine, 30, 99, NR},
        {"only the rise ordinary, after the line, set -99", DayLine, 30, -99, NR},
        {"only the set ordinary, before the line", DayLine, 99, -3, NR},
        {"only the set ordinary, before the line, rise -99", DayLine, -99, -3, NR},
        {"only the set ordinary, after the line", DayLine, -99, 30, NS},
        {"only the set ordinary, after the line, rise 99", DayLine, 99, 30, NS},
        {"rise 99, set -99", DayLine, 99, -99, None},
        {"rise -99, set 99", DayLine, -99, 99, None},
    };
    // The message repeats both times, since the printed class alone does not show which pair
    // failed.
    for (const ClassCase& c : cases)
        EXPECT_EQ(RiseSetFlags(c.line, c.rise, c.set), c.expected)
            << c.what << ": rise " << c.rise << ", set " << c.set;
}

} // namespace
} // namespace graph
