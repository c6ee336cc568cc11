/*
 * Simplifies one arc by Douglas-Peucker in the plain longitude/latitude plane, treating a degree
 * of longitude and a degree of latitude alike. SimplifyArc splits each span at its interior point
 * farthest from the chord between the span's ends, measured by DistanceToSegment, and marks kept
 * points in a flag vector that is read back in order at the end.
 */
#include "makeworld/simplify.h"

#include <cmath>
#include <utility>

namespace makeworld {
namespace {

// Projects p onto ab and clamps t to 0..1, so points beyond an end measure to that end; a
// zero-length segment, such as the first span of a closed arc, measures to a.
double DistanceToSegment(const LonLat& p, const LonLat& a, const LonLat& b)
{
    const double dx = b.lon - a.lon;
    const double dy = b.lat - a.lat;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.lon - a.lon) * dx + (p.lat - a.lat) * dy) / length2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(p.lon - (a.lon + t * dx), p.lat - (a.lat + t * dy));
}

} // namespace

Arc SimplifyArc(const Arc& arc, double toleranceDegrees)
{
    if (arc.size() < 3)
        return arc;
    std::vector<bool> keep(arc.size(), false);
    keep.front() = keep.back() = true;
    // An explicit stack: a long coastline would otherwise recurse thousands of levels deep.
    const bool closed = arc.front().lon == arc.back().lon && arc.front().lat == arc.back().lat;
    std::vector<std::pair<size_t, size_t>> pending{{0, arc.size() - 1}};
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        double farthest = -1;
        size_t index = first;
        for (size_t i = first + 1; i < last; ++i) {
            const double distance = DistanceToSegment(arc[i], arc[first], arc[last]);
            if (distance > farthest) {
                farthest = distance;
                index = i;
            }
        }
        // A closed arc (an island of one arc) always keeps its farthest point, so it stays a ring.
        const bool whole = first == 0 && last == arc.size() - 1;
        // index stays at first only when the span has no interior point, so spans of two adjacent
        // points are never split again.
        if (index != first && (farthest > toleranceDegrees || (closed && whole))) {
            keep[index] = true;
            pending.push_back({first, index});
            pending.push_back({index, last});
        }
    }
    Arc simplified;
    for (size_t i = 0; i < arc.size(); ++i)
        if (keep[i])
            simplified.push_back(arc[i]);
    return simplified;
}

} // namespace makeworld
