// The up pieces of a day line on which an object near the Earth may rise twice, and the level
// crossings that belong to each piece.
#include "graph/day/close_approach_pieces.h"

#include <gtest/gtest.h>

#include <vector>

namespace graph {
namespace {

constexpr DayLineSpan NightLine{-12, 12};
// Marks a crossing that does not happen on the line.
constexpr float Never = -99;
constexpr float Always = 99;

using Pieces = std::vector<std::pair<float, float>>;

// Copies the first count rise/set pairs of the Risings into a vector so EXPECT_EQ can compare and
// print them; slots beyond count are not read.
Pieces PiecesOf(const Risings& risings)
{
    Pieces pieces;
    for (int i = 0; i < risings.count; ++i)
        pieces.emplace_back(risings.pieces[static_cast<std::size_t>(i)].rise,
                            risings.pieces[static_cast<std::size_t>(i)].set);
    return pieces;
}

struct RisingCase {
    const char* what;
    RiseSetTimes first;
    RiseSetTimes second;
    Pieces expected;
};

TEST(MultiRising, PiecesOfTheLineWhileTheObjectIsUp)
{
    // In the second case the object is up at the line's start, sets at -10, rises at -4, sets at 2
    // and rises at 8. That gives three pieces, the outer two running out to the line's ends -12
    // and 12. A lone set of Always stays 99 as the piece's end, while Always for both times gives
    // the line itself.
    const RisingCase cases[] = {
        {"rise, set, rise, set", {-8, -2}, {3, 9}, {{-8, -2}, {3, 9}}},
        {"up at the start: set, rise, set, rise gives three", {-4, -10}, {8, 2}, {{-12, -10}, {-4, 2}, {8, 12}}},
        {"rise, set, rise: two, the last to the line's end", {-8, -2}, {3, Never}, {{-8, -2}, {3, 12}}},
        {"up at the start: set, rise, set", {-4, -10}, {Never, 2}, {{-12, -10}, {-4, 2}}},
        {"only a setting", {Never, 5}, {Never, Never}, {{-12, 5}}},
        {"never up", {Never, Never}, {Never, Never}, {}},
        {"only a rising", {5, Never}, {Never, Never}, {{5, 12}}},
        {"rises, then sets", {-5, 5}, {Never, Never}, {{-5, 5}}},
        {"sets, then rises", {5, -5}, {Never, Never}, {{-12, -5}, {5, 12}}},
        {"rises and stays up (set 99)", {-5, Always}, {Never, Never}, {{-5, Always}}},
        {"up all line: one piece over the line", {Always, Always}, {Never, Never}, {{-12, 12}}},
    };
    for (const RisingCase& c : cases)
        EXPECT_EQ(PiecesOf(MultiRising(NightLine, c.first, c.second)), c.expected) << c.what;
}

struct LevelCase {
    const char* what;
    RiseSetTimes piece;
    RiseSetTimes first;
    RiseSetTimes second;
    RiseSetTimes expected;
};

TEST(MultiLevel, TakesTheCrossingsWithinTheUpPiece)
{
    // In the third case the piece -8..9 holds both pairs, so the first rise -7 and the later
    // setting 8 are taken. A missing crossing is replaced by the piece's own end, as in the fourth
    // and fifth cases.
    const LevelCase cases[] = {
        {"the first pair lies in the piece", {-8, -2}, {-7, -3}, {4, 8}, {-7, -3}},
        {"the second pair lies in the piece", {3, 9}, {-7, -3}, {4, 8}, {4, 8}},
        {"the later setting wins", {-8, 9}, {-7, -3}, {4, 8}, {-7, 8}},
        {"a rising alone keeps up to the piece's end", {3, 9}, {-7, -3}, {4, Never}, {4, 9}},
        {"a setting alone starts at the piece's start", {-12, -2}, {Never, -5}, {Never, Never}, {-12, -5}},
        {"not crossed, not reached: never above", {-8, -2}, {4, 8}, {Never, Never}, {Never, Never}},
        {"not crossed, above throughout: the piece itself", {-5, 5}, {-9, 9}, {Never, Never}, {-5, 5}},
        {"above all line: the piece itself", {-12, 12}, {Always, Always}, {Never, Never}, {-12, 12}},
    };
    for (const LevelCase& c : cases) {
        const RiseSetTimes level = MultiLevel(NightLine, c.piece, c.first, c.second);
        // Rise and set are checked one by one so that a failure shows which crossing is wrong.
        EXPECT_EQ(level.rise, c.expected.rise) << c.what;
        EXPECT_EQ(level.set, c.expected.set) << c.what;
    }
}

} // namespace
} // namespace graph
