#include "makesky/isophote_sets.h"

#include <algorithm>
#include <cmath>

#include "makeworld/simplify.h"

namespace makesky {
namespace {

char Level(std::size_t k)
{
    return char('A' + k);
}

std::vector<Isophote> Simplified(const std::vector<Isophote>& isophotes, double& tolerance)
{
    for (tolerance = 0.05;; tolerance *= 1.25) {
        std::vector<Isophote> out;
        for (const Isophote& isophote : isophotes) {
            Isophote simple{isophote.level, makeworld::SimplifyArc(isophote.points, tolerance)};
            if (simple.points.size() >= 3)
                out.push_back(std::move(simple));
        }
        if (PointCount(out) <= MaxSectionCount && int(out.size()) <= MaxSectionCount)
            return out;
    }
}

} // namespace

IsophoteSets BuildIsophoteSets(const Grid& grid, const std::vector<double>& thresholds, double minimumArea)
{
    Grid cut = grid;
    cut.wrapsInX = false;
    std::vector<Isophote> filled;
    std::vector<Isophote> lines;
    for (std::size_t k = 0; k < thresholds.size(); ++k) {
        std::vector<ContourLoop> loops = TraceContours(cut, thresholds[k]);
        std::erase_if(loops, [&](const ContourLoop& loop) { return loop.area < minimumArea; });
        std::ranges::stable_sort(loops, {}, &ContourLoop::depth);
        for (const ContourLoop& loop : loops) {
            const bool hole = loop.depth % 2 == 1;
            if (!hole || k > 0)
                filled.push_back({Level(hole ? k - 1 : k), loop.points});
        }
        for (const ContourLoop& loop : TraceContours(grid, thresholds[k])) {
            if (loop.area < minimumArea)
                continue;
            for (const std::vector<makeworld::LonLat>& run : OpenAtGridEdge(loop))
                if (run.size() >= 3)
                    lines.push_back({Level(k), run});
        }
    }
    IsophoteSets sets;
    sets.filled = Simplified(filled, sets.filledTolerance);
    sets.lines = Simplified(lines, sets.linesTolerance);
    return sets;
}

} // namespace makesky
