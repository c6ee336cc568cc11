#pragma once
// The filled and line sets of isophotes from a brightness grid.
#include <vector>

#include "makesky/contours.h"
#include "makesky/sky_sections.h"

namespace makesky {

struct IsophoteSets {
    std::vector<Isophote> filled; // level by level; within a level outlines first, then what lies in them
    std::vector<Isophote> lines;
    double filledTolerance = 0;   // degrees, the simplification that made each set fit
    double linesTolerance = 0;
};

// thresholds[k] is the brightness of level 'A' + k, rising. Filled set: the regions at or above each
// threshold as polygons of its level, painted in order of nesting: a dark hole inside a region
// (a rift) follows it as a polygon of the level below, an island inside the hole follows that, and
// so on (holes of level A are left out: there is no fainter level). The grid is cut into tiles of
// TileDegrees square, so that every region is a simple polygon small enough that the part of it
// below a site's horizon, which the charts lay along the horizon, never reaches round the nadir (a
// region round the whole sky would fill the whole chart). Pieces of a region cut at a tile's edge
// are kept whatever their size. Line set: every loop as a
// polyline of its threshold's level, on the wrapped grid, without runs along the grid's outer edge.
// Loops enclosing less than minimumArea square degrees are dropped. Each set is then simplified
// (Douglas-Peucker, tolerance raised in steps of 25 % from 0.05 degree) until it has at most
// MaxSectionCount points and lines.
inline constexpr double TileDegrees = 30;

IsophoteSets BuildIsophoteSets(const Grid& grid, const std::vector<double>& thresholds, double minimumArea);

} // namespace makesky
