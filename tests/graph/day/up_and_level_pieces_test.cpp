/*
 * Checks IntersectUpTimes and LevelLines on chosen cases. IntersectUpTimes keeps the part of a
 * dark span during which an object is up, as a fixed-capacity set of pieces. LevelLines also
 * removes the times the object is above a level. It hands back the level either as given or as
 * -99, -99 when its checks reject it. Expected pieces are listed in increasing order, as Filled
 * yields them.
 */
#include "graph/day/up_and_level_pieces.h"
#include "line_pieces_printing.h"

#include <gtest/gtest.h>
#include <vector>

namespace graph {
namespace {

constexpr DayLineSpan DayLine{0, 24};
constexpr DayLineSpan NightLine{-12, 12};

using Pieces = std::vector<LinePiece>;

// One IntersectUpTimes call: the dark span, the object's rise and set, and the pieces expected in
// increasing order.
struct UpCase {
    const char* what;
    DayLineSpan line;
    float start, finish; // the dark span
    float rise, set;
    Pieces expected;
};

TEST(IntersectUpTimes, IntersectsTheDarkSpanWithTheUpSet)
{
    // In the "three pieces" case the dark span 18..6 crosses midnight, and the object sets at 2
    // and rises at 4. Keeping only the dark times up leaves 0..2, 4..6 and 18..24. Equal dark ends
    // give the whole line split into two pieces at that hour, while 24, 0 touches only the line's
    // ends and gives nothing.
    const UpCase cases[] = {
        {"night line, object up across the evening", NightLine, -4, 4, -6, 2, {{-4, 2}}},
        {"wrapping dark span, object never sets", DayLine, 20, 4, 99, 99, {{0, 4}, {20, 24}}},
        {"dark span touching both ends only", DayLine, 24, 0, 99, 99, {}},
        {"equal ends: the whole line", DayLine, 10, 10, 99, 99, {{0, 10}, {10, 24}}},
        {"equal ends, object rises and sets", DayLine, 10, 10, 6, 18, {{6, 10}, {10, 18}}},
        {"wrapping dark span, object sets then rises", DayLine, 20, 4, 21, 3, {{0, 3}, {21, 24}}},
        {"three pieces", DayLine, 18, 6, 4, 2, {{0, 2}, {4, 6}, {18, 24}}},
        {"only the rise on the line", DayLine, 20, 4, 22, 30, {{22, 24}}},
        {"only the rise on the line, early", DayLine, 20, 4, 2, -99, {{2, 4}, {20, 24}}},
        {"only the set on the line", DayLine, 20, 4, -5, 2, {{0, 2}}},
        {"up only in daylight", DayLine, 20, 4, 8, 16, {}},
        {"never rises", DayLine, 20, 4, -99, -99, {}},
        {"rise 99 and set -99 mean nothing", DayLine, 20, 4, 99, -99, {}},
        {"total night (99, 99)", NightLine, 99, 99, -6, 2, {{-6, 2}}},
        {"night until the line's end (x, 99)", NightLine, -4, 99, 99, 99, {{-4, 12}}},
        {"night from the line's start (99, x)", NightLine, 99, 4, 99, 99, {{-12, 4}}},
        {"no night (99, -99)", NightLine, 99, -99, 99, 99, {}},
        {"(-99, -99) compare as equal ends: the whole line", NightLine, -99, -99, -6, 2, {{-6, 2}}},
        {"dark span reaching past both ends", NightLine, -20, 20, -99, 5, {{-12, 5}}},
    };
    for (const UpCase& c : cases)
        EXPECT_EQ(Filled(IntersectUpTimes(c.line, c.start, c.finish, c.rise, c.set)), c.expected)
            << c.what << ": dark (" << c.start << ", " << c.finish << "), up (" << c.rise << ", " << c.set << ")";
}

TEST(IntersectUpTimes, UnfilledPiecesHoldTheNoValueMarker)
{
    // A wrapping span with the object always up fills two slots. The first unfilled slot holds the
    // -100 marker, so readers must stop at count.
    const UpPieces pieces = IntersectUpTimes(DayLine, 20, 4, 99, 99);
    ASSERT_EQ(pieces.count(), 2);
    EXPECT_EQ(pieces[2], (LinePiece{-100, -100}));
}

// One LevelLines call: the dark span, the object's up pair, the level's pair, and the pieces
// expected once the level is cut out.
struct LevelCase {
    const char* what;
    DayLineSpan line;
    float start, finish; // the dark span
    RiseSetTimes up;
    RiseSetTimes level;
    Pieces expected;
    bool levelKept; // otherwise the level comes back as never reached (-99, -99)
};

TEST(LevelLines, ReturnsTheTimeUpButNotAboveTheLevel)
{
    // In the first case the dark time up is -5..5, and cutting out the level's -3..3 leaves -5..-3
    // and 3..5. A rejected level is not cut out. Most rejected cases keep the dark times up, such
    // as -5..3 when the level sets at 5, after the object's set at 3. A level above all line over
    // an object that rises and sets leaves nothing. A level lying wholly in the gap of a wrapping
    // up time is kept yet cuts nothing.
    const LevelCase cases[] = {
        {"level inside the up time", NightLine, -5, 5, {-6, 6}, {-3, 3}, {{-5, -3}, {3, 5}}, true},
        {"dusk between sunset and sunrise", NightLine, -5, 5, {-4, 4}, {-3, 3}, {{-4, -3}, {3, 4}}, true},
        {"level wrapping inside a wrapping up time", DayLine, 99, 99, {18, 6}, {20, 4}, {{4, 6}, {18, 20}}, true},
        {"level inside the evening part of a wrapping up time", DayLine, 17, 7, {18, 6}, {19, 23},
         {{0, 6}, {18, 19}, {23, 24}}, true},
        {"four pieces", DayLine, 18, 6, {4, 2}, {19, 23}, {{0, 2}, {4, 6}, {18, 19}, {23, 24}}, true},
        {"level reached late, within a wrapping up time", DayLine, 99, 99, {18, 6}, {20, 30}, {{0, 6}, {18, 20}}, true},
        {"level left early, within a wrapping up time", DayLine, 99, 99, {18, 6}, {-5, 4}, {{4, 6}, {18, 24}}, true},
        {"up all line, level crossed", DayLine, 99, 99, {99, 99}, {6, 18}, {{0, 6}, {18, 24}}, true},
        {"up all line, level crossed twice", DayLine, 99, 99, {99, 99}, {18, 6}, {{6, 18}}, true},
        {"up all line, above the level all line", DayLine, 99, 99, {99, 99}, {99, 99}, {}, true},
        {"rising only, level after", DayLine, 99, 99, {10, 30}, {12, 30}, {{10, 12}}, true},
        {"rising only, level crossed up and down", DayLine, 99, 99, {10, 30}, {12, 20}, {{10, 12}, {20, 24}}, true},
        {"setting only, level left first", DayLine, 99, 99, {-5, 14}, {-5, 10}, {{10, 14}}, true},
        {"never above the level", DayLine, 20, 4, {22, 30}, {-99, -99}, {{22, 24}}, true},
        {"a level within the gap of a wrapping up time is not checked", DayLine, 99, 99, {18, 6}, {8, 16},
         {{0, 6}, {18, 24}}, true},
        {"never up: nothing, level untouched", DayLine, 99, 99, {-99, -99}, {6, 18}, {}, true},
        {"up pair with no meaning", DayLine, 99, 99, {99, -99}, {6, 18}, {}, false},
        {"level sets after the object", NightLine, -5, 5, {-6, 3}, {-3, 5}, {{-5, 3}}, false},
        {"level rises before the object", NightLine, -5, 5, {-2, 6}, {-3, 3}, {{-2, 5}}, false},
        {"level crossings set then rise while the object rises then sets", NightLine, -5, 5, {-6, 6}, {3, -3},
         {{-5, 5}}, false},
        {"level rises on the line while the object rises then sets", NightLine, 99, 99, {-6, 6}, {3, 20},
         {{-6, 6}}, false},
        {"level straddles the set of a wrapping up time", DayLine, 99, 99, {18, 6}, {5, 8}, {{0, 6}, {18, 24}}, false},
        {"level straddles the rise of a wrapping up time", DayLine, 99, 99, {18, 6}, {16, 20}, {{0, 6}, {18, 24}},
         false},
        {"wrapping level rises before the object", DayLine, 99, 99, {18, 6}, {17, 4}, {{0, 6}, {18, 24}}, false},
        {"wrapping level overhangs the set", DayLine, 99, 99, {18, 6}, {20, 7}, {{0, 6}, {18, 24}}, false},
        {"level rises before a wrapping up time rises", DayLine, 99, 99, {18, 6}, {17, 30}, {{0, 6}, {18, 24}}, false},
        {"level sets after a wrapping up time sets", DayLine, 99, 99, {18, 6}, {-5, 7}, {{0, 6}, {18, 24}}, false},
        {"above the level all line while the object rises and sets", DayLine, 99, 99, {6, 18}, {99, 99}, {}, false},
        {"level pair with no meaning", DayLine, 20, 4, {18, 6}, {99, -99}, {{0, 4}, {20, 24}}, false},
        {"level pair with no meaning, up all line", DayLine, 20, 4, {99, 99}, {99, -99}, {{0, 4}, {20, 24}}, false},
        {"rising object above the level before it rose", DayLine, 99, 99, {10, 30}, {-5, 8}, {{10, 24}}, false},
        {"rising object above the level at the line's start", DayLine, 99, 99, {10, 30}, {20, 8}, {{10, 24}}, false},
        {"setting object above the level after it set", DayLine, 99, 99, {-5, 14}, {20, 30}, {{0, 14}}, false},
    };
    for (const LevelCase& c : cases) {
        const LevelLinesResult result = LevelLines(c.line, c.start, c.finish, c.up, c.level);
        // A rejected level must come back as -99, -99 whatever its given times were.
        const RiseSetTimes expectedLevel = c.levelKept ? c.level : RiseSetTimes{-99, -99};
        EXPECT_EQ(Filled(result.pieces), c.expected) << c.what;
        EXPECT_EQ(result.level.rise, expectedLevel.rise) << c.what;
        EXPECT_EQ(result.level.set, expectedLevel.set) << c.what;
    }
}

} // namespace
} // namespace graph
