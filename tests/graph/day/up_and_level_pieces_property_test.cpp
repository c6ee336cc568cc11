// Random pairs of times checked against the meaning of the pieces, point by point. Every time lies on a
// quarter-hour grid and the line is sampled between grid points, so no sample falls on a piece's end
// and every stretch between two ends holds a sample: the sampled sets are the exact sets.
#include "graph/day/up_and_level_pieces.h"
#include "line_pieces_printing.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace graph {
namespace {

constexpr float Grid = 0.25f;
constexpr int Trials = 20000;
constexpr DayLineSpan Lines[] = {{0, 24}, {2, 22}, {-12, 12}, {-10, 10}};

bool IsOrdinary(float t)
{
    return -99 < t && t < 99;
}

bool IsMarkerMix(RiseSetTimes times)
{
    return !IsOrdinary(times.rise) && !IsOrdinary(times.set) && times.rise != times.set;
}

// A rise or set on a line end, or both at once: the class may then claim a stretch that has no length.
bool HasTie(RiseSetTimes times, DayLineSpan line)
{
    const auto onEnd = [&](float t) { return t == line.FirstHour || t == line.LastHour; };
    return onEnd(times.rise) || onEnd(times.set) || times.rise == times.set;
}

// Up at t by the events alone, without classes: the state is the one the latest event left, and before
// both events the one the later event leaves, as though the day repeated. A marker is no event; 99 for
// both times means up throughout.
bool IsUp(float t, RiseSetTimes times)
{
    const bool riseOrdinary = IsOrdinary(times.rise);
    const bool setOrdinary = IsOrdinary(times.set);
    if (!riseOrdinary && !setOrdinary)
        return times.rise == 99 && times.set == 99;
    if (!setOrdinary)
        return t >= times.rise;
    if (!riseOrdinary)
        return t <= times.set;
    if (times.rise < times.set)
        return times.rise <= t && t <= times.set;
    return t <= times.set || t >= times.rise;
}

bool IsDark(float t, float start, float finish)
{
    return finish > start ? start <= t && t <= finish : t <= finish || t >= start;
}

template <int Capacity>
bool IsInPieces(float t, const LinePieces<Capacity>& pieces)
{
    for (const LinePiece& piece : pieces)
        if (piece.start <= t && t <= piece.end)
            return true;
    return false;
}

std::vector<float> SamplesOf(DayLineSpan line)
{
    std::vector<float> samples;
    for (float t = line.FirstHour + Grid / 2; t < line.LastHour; t += Grid)
        samples.push_back(t);
    return samples;
}

class RandomTimes {
public:
    explicit RandomTimes(unsigned seed) : engine_(seed) {}

    DayLineSpan Line() { return Lines[std::uniform_int_distribution<int>(0, 3)(engine_)]; }

    // A marker now and then; otherwise a grid time on the line or up to six hours off either end.
    float Time(DayLineSpan line)
    {
        const int pick = std::uniform_int_distribution<int>(0, 19)(engine_);
        if (pick < 3)
            return 99;
        if (pick < 6)
            return -99;
        const int steps = static_cast<int>((line.LastHour - line.FirstHour + 12) / Grid);
        return line.FirstHour - 6 + Grid * static_cast<float>(std::uniform_int_distribution<int>(0, steps)(engine_));
    }

    RiseSetTimes Pair(DayLineSpan line) { return {Time(line), Time(line)}; }

private:
    std::mt19937 engine_;
};

std::string Describe(DayLineSpan line, float start, float finish, RiseSetTimes up)
{
    std::ostringstream text;
    text << "line " << line.FirstHour << ".." << line.LastHour << ", dark (" << start << ", " << finish
         << "), up (" << up.rise << ", " << up.set << ")";
    return text.str();
}

// Pieces lie on the line, have a length, run in increasing order, and unfilled slots hold -100.
template <int Capacity>
void ExpectWellFormed(const LinePieces<Capacity>& pieces, DayLineSpan line, const std::string& what)
{
    for (int i = 0; i < pieces.count(); ++i) {
        EXPECT_LE(line.FirstHour, pieces[i].start) << what;
        EXPECT_LT(pieces[i].start, pieces[i].end) << what;
        EXPECT_LE(pieces[i].end, line.LastHour) << what;
        if (i > 0) {
            EXPECT_LE(pieces[i - 1].end, pieces[i].start) << what;
        }
    }
    for (int i = pieces.count(); i < Capacity; ++i)
        EXPECT_EQ(pieces[i], (LinePiece{-100, -100})) << what;
}

TEST(DayLineIntervalsProperty, UpPiecesAreTheDarkTimesUp)
{
    RandomTimes random(20240611);
    for (int trial = 0; trial < Trials; ++trial) {
        const DayLineSpan line = random.Line();
        const float start = random.Time(line);
        const float finish = random.Time(line);
        const RiseSetTimes up = random.Pair(line);
        const UpPieces pieces = IntersectUpTimes(line, start, finish, up.rise, up.set);
        const std::string what = Describe(line, start, finish, up);
        ExpectWellFormed(pieces, line, what);
        for (float t : SamplesOf(line))
            ASSERT_EQ(IsInPieces(t, pieces), IsDark(t, start, finish) && IsUp(t, up)) << what << ", at " << t;
    }
}

// A level kept as given leaves exactly the dark times up and not above it. A level discarded as never
// reached comes back as -99, -99 and leaves either that or all the dark times up. A level whose time
// above lies within the time up is kept, unless a tie makes the checks of the class pairs discard a
// level that still fits.
TEST(DayLineIntervalsProperty, LevelPiecesAreTheDarkTimesUpButBelowTheLevel)
{
    RandomTimes random(19951010);
    for (int trial = 0; trial < Trials; ++trial) {
        const DayLineSpan line = random.Line();
        const float start = random.Time(line);
        const float finish = random.Time(line);
        const RiseSetTimes up = random.Pair(line);
        const RiseSetTimes level = random.Pair(line);
        const LevelLinesResult result = LevelLines(line, start, finish, up, level);
        std::ostringstream text;
        text << Describe(line, start, finish, up) << ", level (" << level.rise << ", " << level.set << ")";
        const std::string what = text.str();
        ExpectWellFormed(result.pieces, line, what);

        const bool kept = result.level.rise == level.rise && result.level.set == level.set;
        ASSERT_TRUE(kept || (result.level.rise == -99 && result.level.set == -99)) << what;
        bool matchesBelowLevel = true;
        bool matchesNeverReached = true;
        bool levelWithinUp = true;
        for (float t : SamplesOf(line)) {
            const bool darkAndUp = IsDark(t, start, finish) && IsUp(t, up);
            const bool inPieces = IsInPieces(t, result.pieces);
            matchesBelowLevel = matchesBelowLevel && inPieces == (darkAndUp && !IsUp(t, level));
            matchesNeverReached = matchesNeverReached && inPieces == darkAndUp;
            levelWithinUp = levelWithinUp && (!IsUp(t, level) || IsUp(t, up));
        }
        if (kept)
            EXPECT_TRUE(matchesBelowLevel) << what;
        else
            EXPECT_TRUE(matchesBelowLevel || matchesNeverReached) << what;

        if (levelWithinUp && !HasTie(up, line) && !HasTie(level, line) && !IsMarkerMix(up) && !IsMarkerMix(level)) {
            EXPECT_TRUE(kept) << what;
        }
    }
}

} // namespace
} // namespace graph
