/*
 * Turns a brightness grid and rising thresholds into two isophote sets. For each threshold, loops
 * traced tile by tile become filled polygons, ordered by nesting depth. Loops traced over the
 * whole grid are split at its outer edge into polylines. Each set is then simplified with one
 * tolerance, raised until its point and polygon counts fit a section.
 */
#include "makesky/isophote_sets.h"

#include <algorithm>
#include <cmath>

#include "makeworld/simplify.h"

namespace makesky {
namespace {

char Level(std::size_t k)
{
    // k = 0 gives 'A'; nothing bounds k here, so the caller keeps it within its level count.
    return char('A' + k);
}

// The grid cut into tiles of at most `cells` x `cells` cells; neighbours share their edge samples,
// and on a grid round the circle the last tile ends on the first column again, so that no seam is
// left uncovered.
std::vector<Grid> Tiles(const Grid& grid, int cells)
{
    // On a wrapping grid one extra column repeats column 0 (read through the modulo below), so the
    // last tile spans the seam between the last and first columns.
    const int columns = grid.wrapsInX ? grid.width + 1 : grid.width;
    std::vector<Grid> tiles;
    // Tiles step by `cells` but hold cells + 1 samples, so neighbours share a row or column. For
    // example, a 720-column wrapping grid with cells 60 has 721 columns; the last tile starts at
    // 660 and reads columns 660..719 and then column 0.
    for (int top = 0; top + 1 < grid.height; top += cells)
        for (int left = 0; left + 1 < columns; left += cells) {
            Grid tile;
            tile.width = std::min(cells + 1, columns - left);
            tile.height = std::min(cells + 1, grid.height - top);
            tile.x0 = grid.x0 + left * grid.step;
            tile.y0 = grid.y0 + top * grid.step;
            tile.step = grid.step;
            for (int j = 0; j < tile.height; ++j)
                for (int i = 0; i < tile.width; ++i)
                    tile.values.push_back(grid.at((left + i) % grid.width, top + j));
            tiles.push_back(std::move(tile));
        }
    return tiles;
}

std::vector<Isophote> Simplified(const std::vector<Isophote>& isophotes, double& tolerance)
{
    // Each try starts again from the unsimplified isophotes, at 0.05, 0.0625, 0.078... degrees.
    // Pieces left with fewer than 3 points are dropped, so a coarser tolerance also lowers the
    // polygon count. The loop returns only when both counts fit.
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
    // Tile size in cells: with TileDegrees 30 and a 0.5-degree step this is 60.
    const std::vector<Grid> tiles = Tiles(grid, int(std::lround(TileDegrees / grid.step)));
    std::vector<Isophote> filled;
    std::vector<Isophote> lines;
    for (std::size_t k = 0; k < thresholds.size(); ++k) {
        std::vector<ContourLoop> loops;
        for (const Grid& tile : tiles)
            for (ContourLoop& loop : TraceContours(tile, thresholds[k]))
                if (loop.area >= minimumArea || loop.onEdge.end() != std::ranges::find(loop.onEdge, true))
                    loops.push_back(std::move(loop));
        // A stable sort by depth puts outlines (depth 0) before their holes and holes before
        // islands, keeping trace order within a depth. Painting in this order leaves each inner
        // polygon on top.
        std::ranges::stable_sort(loops, {}, &ContourLoop::depth);
        for (const ContourLoop& loop : loops) {
            const bool hole = loop.depth % 2 == 1;
            // A hole at threshold k is painted with level k - 1, the darker level inside it. At k
            // = 0 there is no such level, so level-A holes are skipped and the background shows
            // through.
            if (!hole || k > 0)
                filled.push_back({Level(hole ? k - 1 : k), loop.points});
        }
        // Lines are traced on the whole untiled grid so that tile seams do not turn into lines;
        // only area filters these loops.
        for (const ContourLoop& loop : TraceContours(grid, thresholds[k])) {
            if (loop.area < minimumArea)
                continue;
            // Runs of fewer than 3 points are dropped.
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
