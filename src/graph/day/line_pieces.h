#pragma once
// Stretches of one day line and the intersection of two sets of them.
#include "astro/constants.h"

#include <algorithm>
#include <array>

namespace graph {

// The hour range of a day line, in hours of zone time (0 to 24 for day lines, -12 to 12 for night lines).
struct DayLineSpan {
    float FirstHour = 0;
    float LastHour = 24;
};

// The closed stretch [start, end] of a day line, in hours. An unfilled slot holds NoValue in both times.
struct LinePiece {
    float start = static_cast<float>(astro::NoValue);
    float end = static_cast<float>(astro::NoValue);

    bool operator==(const LinePiece&) const = default;
};

// Up to Capacity pieces of positive length in increasing order of time; consecutive pieces may touch.
template <int Capacity>
class LinePieces {
public:
    const LinePiece* begin() const { return slots_.data(); }
    const LinePiece* end() const { return slots_.data() + count_; }
    int count() const { return count_; }
    const LinePiece& operator[](int index) const { return slots_[index]; }

    // Keeps [start, end] when it has a length. A piece that shrank to a point (a tie, or a stretch that
    // begins and ends at a line end) shows nothing and would draw a stray one-pixel band.
    void AddIfLong(float start, float end)
    {
        if (end <= start)
            return;
        // at(): a piece beyond the proven bound throws rather than writes past the array.
        slots_.at(count_++) = {start, end};
    }

private:
    std::array<LinePiece, Capacity> slots_{};
    int count_ = 0;
};

// The pieces common to two piece sets, in increasing order of time. Since both sets are ordered and do
// not overlap, the overlapping pairs run forward through both sets together, so at most A + B - 1 pieces
// result.
template <int A, int B>
LinePieces<A + B - 1> Intersect(const LinePieces<A>& first, const LinePieces<B>& second)
{
    LinePieces<A + B - 1> common;
    for (const LinePiece& a : first)
        for (const LinePiece& b : second)
            common.AddIfLong(std::max(a.start, b.start), std::min(a.end, b.end));
    return common;
}

} // namespace graph
