#pragma once
// Isophotes of a regular grid of brightness: marching squares, loops with the bright side on their
// left, nesting depth, and simplification to a point budget.
#include <vector>

#include "makeworld/topology.h"

namespace makesky {

// Samples at (x0 + i step, y0 + j step), i < width, j < height, row by row.
struct Grid {
    int width = 0;
    int height = 0;
    double x0 = 0;
    double y0 = 0;
    double step = 1;
    bool wrapsInX = false; // the last column is followed by the first (a full circle of longitude)
    std::vector<double> values;

    double at(int i, int j) const { return values[std::size_t(j) * std::size_t(width) + std::size_t(i)]; }
};

struct ContourLoop {
    std::vector<makeworld::LonLat> points; // closed: the first point is repeated at the end; on a
                                           // wrapping grid x runs on without jumps of 360, so a loop
                                           // round the whole circle ends 360 from where it starts
    std::vector<bool> onEdge;              // the point lies on the grid's outer edge (not wrapped)
    int depth = 0;                         // loops of the same threshold around it: odd for a hole
    double area = 0;                       // square grid units (degrees), unsigned; infinite for a
                                           // loop round the whole circle
};

// The closed loops where the grid crosses `threshold`; outside the grid (beyond edges that do not
// wrap) counts as darker than any threshold, so every loop closes. Saddles are split by the cell's
// mean.
std::vector<ContourLoop> TraceContours(const Grid& grid, double threshold);

// The loop's runs between points on the grid's outer edge, as open polylines (for line sets, where
// the edge of a quadrant is no isophote).
std::vector<std::vector<makeworld::LonLat>> OpenAtGridEdge(const ContourLoop& loop);

// Gaussian smoothing of the grid's values, sigma in grid steps.
void Smooth(Grid& grid, double sigmaSteps);

} // namespace makesky
