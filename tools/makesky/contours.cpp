/*
 * Traces threshold lines of a Grid with marching squares into closed ContourLoops that keep the
 * bright side on their left. Each unwrapped side gets one row or column of padding with a very low
 * value, so every bright region closes into a loop. Crossings on the padding are flagged onEdge,
 * and OpenAtGridEdge later cuts loops open at those points. TraceContours also sets each loop's
 * area and, without wrapping, its nesting depth. Smooth blurs the grid in place with a separable
 * Gaussian.
 */
#include "makesky/contours.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace makesky {
namespace {

// The padded grid: indices -1 .. width (unless wrapping) and -1 .. height.
struct Padded {
    const Grid& grid;
    double threshold;

    bool InsideX(int i) const { return grid.wrapsInX || (i >= 0 && i < grid.width); }
    int WrapX(int i) const { return grid.wrapsInX ? (i % grid.width + grid.width) % grid.width : i; }
    bool Real(int i, int j) const { return InsideX(i) && j >= 0 && j < grid.height; }
    // Padding reads as -1e30, far below the threshold, so a bright region touching the border
    // crosses into the padding and its loop closes there.
    double Value(int i, int j) const { return Real(i, j) ? grid.at(WrapX(i), j) : -1e30; }
    bool Bright(int i, int j) const { return Value(i, j) >= threshold; }
    makeworld::LonLat Position(int i, int j) const { return {grid.x0 + i * grid.step, grid.y0 + j * grid.step}; }
};

// A grid edge from corner (i, j) to (i + 1, j) (horizontal) or (i, j + 1) (vertical). The key is
// the same from either cell beside it; wrapped columns share keys.
struct Edge {
    int i, j;
    bool vertical;
};

std::int64_t Key(const Padded& p, Edge e)
{
    const int i = p.grid.wrapsInX ? p.WrapX(e.i) : e.i;
    // The column and row are shifted by 2 so they are never negative, and the row stride of width
    // + 4 keeps columns -1 to width apart. The low bit separates vertical edges from horizontal
    // ones. For example, with width 10, horizontal edge (3, 0) gives ((0 + 2) × 14 + 5) × 2 = 66.
    return ((std::int64_t(e.j) + 2) * (std::int64_t(p.grid.width) + 4) + (i + 2)) * 2 + (e.vertical ? 1 : 0);
}

struct Crossing {
    makeworld::LonLat point;
    bool onEdge = false;
};

Crossing CrossingOn(const Padded& p, Edge e)
{
    const int i2 = e.vertical ? e.i : e.i + 1;
    const int j2 = e.vertical ? e.j + 1 : e.j;
    const double a = p.Value(e.i, e.j);
    const double b = p.Value(i2, j2);
    // The crossing is placed by linear interpolation and clamped to [0, 1], so values 2 and 6 with
    // threshold 3 give f = 0.25. Against a -1e30 padding corner, f comes out near 0 or 1, which
    // puts the crossing on the real corner.
    double f = (p.threshold - a) / (b - a);
    f = std::fmax(0, std::fmin(1, f));
    const makeworld::LonLat pa = p.Position(e.i, e.j);
    const makeworld::LonLat pb = p.Position(i2, j2);
    return {{pa.lon + f * (pb.lon - pa.lon), pa.lat + f * (pb.lat - pa.lat)}, !p.Real(e.i, e.j) || !p.Real(i2, j2)};
}

std::vector<makeworld::LonLat> Unwrapped(std::vector<makeworld::LonLat> points)
{
    for (std::size_t k = 1; k < points.size(); ++k) {
        // Each point is shifted by whole turns until it is within 180 of the point before it, so a
        // loop crossing the seam runs on past 360 or below 0 instead of jumping back.
        while (points[k].lon - points[k - 1].lon > 180)
            points[k].lon -= 360;
        while (points[k].lon - points[k - 1].lon < -180)
            points[k].lon += 360;
    }
    return points;
}

double SignedArea(const std::vector<makeworld::LonLat>& ring)
{
    double sum = 0;
    for (std::size_t k = 0; k + 1 < ring.size(); ++k)
        sum += ring[k].lon * ring[k + 1].lat - ring[k + 1].lon * ring[k].lat;
    return sum / 2;
}

bool Contains(const std::vector<makeworld::LonLat>& ring, makeworld::LonLat q)
{
    bool inside = false;
    for (std::size_t k = 0, l = ring.size() - 1; k < ring.size(); l = k++) {
        const makeworld::LonLat& a = ring[k];
        const makeworld::LonLat& b = ring[l];
        if ((a.lat > q.lat) != (b.lat > q.lat) && q.lon < (b.lon - a.lon) * (q.lat - a.lat) / (b.lat - a.lat) + a.lon)
            inside = !inside;
    }
    return inside;
}

struct Box {
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    bool Holds(makeworld::LonLat q) const { return q.lon >= minX && q.lon <= maxX && q.lat >= minY && q.lat <= maxY; }
};

Box BoxOf(const std::vector<makeworld::LonLat>& ring)
{
    Box box;
    for (const makeworld::LonLat& p : ring) {
        box.minX = std::fmin(box.minX, p.lon);
        box.maxX = std::fmax(box.maxX, p.lon);
        box.minY = std::fmin(box.minY, p.lat);
        box.maxY = std::fmax(box.maxY, p.lat);
    }
    return box;
}

} // namespace

std::vector<ContourLoop> TraceContours(const Grid& grid, double threshold)
{
    const Padded p{grid, threshold};
    std::unordered_map<std::int64_t, std::int64_t> next; // from the edge a segment starts at to its end
    std::unordered_map<std::int64_t, Edge> edges;
    // Without wrapping, cells start at column -1 and end at width - 1, so both padding columns are
    // visited. Rows always run from -1 so the top and bottom padding are visited as well.
    const int firstI = grid.wrapsInX ? 0 : -1;
    const int lastI = grid.wrapsInX ? grid.width - 1 : grid.width - 1;
    for (int j = -1; j < grid.height; ++j)
        for (int i = firstI; i <= lastI; ++i) {
            // Corners and edges counterclockwise: edge k runs from corner k to corner k + 1.
            const bool bright[4] = {p.Bright(i, j), p.Bright(i + 1, j), p.Bright(i + 1, j + 1), p.Bright(i, j + 1)};
            const Edge cellEdges[4] = {{i, j, false}, {i + 1, j, true}, {i, j + 1, false}, {i, j, true}};
            int crossings[4];
            int count = 0;
            for (int k = 0; k < 4; ++k)
                if (bright[k] != bright[(k + 1) % 4])
                    crossings[count++] = k;
            if (count == 0)
                continue;
            // A padding corner drags the mean far down, so a saddle at the border is treated as
            // dark in the middle.
            const double mean = (p.Value(i, j) + p.Value(i + 1, j) + p.Value(i + 1, j + 1) + p.Value(i, j + 1)) / 4;
            // From each bright-to-dark crossing to the dark-to-bright one after it (before it for a
            // saddle whose middle is dark), so that the bright side stays on the left.
            const int offset = (count == 4 && mean < threshold) ? count - 1 : 1;
            for (int c = 0; c < count; ++c) {
                const int k = crossings[c];
                if (!bright[k])
                    continue;
                const Edge from = cellEdges[k];
                const Edge to = cellEdges[crossings[(c + offset) % count]];
                // Each segment is stored under its start edge. The neighbouring cell computes the
                // same key for their shared edge, so chains continue from cell to cell.
                next[Key(p, from)] = Key(p, to);
                edges.emplace(Key(p, from), from);
                edges.emplace(Key(p, to), to);
            }
        }

    std::vector<ContourLoop> loops;
    while (!next.empty()) {
        // Each link is erased once followed, so every segment ends up in exactly one loop.
        const std::int64_t start = next.begin()->first;
        ContourLoop loop;
        std::int64_t key = start;
        while (true) {
            const Crossing crossing = CrossingOn(p, edges.at(key));
            loop.points.push_back(crossing.point);
            loop.onEdge.push_back(crossing.onEdge);
            const auto link = next.find(key);
            if (link == next.end())
                break;
            key = link->second;
            next.erase(link);
            if (key == start)
                break;
        }
        loop.points.push_back(loop.points.front());
        loop.onEdge.push_back(loop.onEdge.front());
        if (grid.wrapsInX)
            loop.points = Unwrapped(std::move(loop.points));
        // A loop that circles the whole longitude range ends about 360 from where it began after
        // unwrapping. It gets HUGE_VAL instead of a shoelace sum over an unclosed ring.
        const bool aroundTheCircle = std::fabs(loop.points.back().lon - loop.points.front().lon) > 180;
        loop.area = aroundTheCircle ? HUGE_VAL : std::fabs(SignedArea(loop.points));
        loops.push_back(std::move(loop));
    }

    if (!grid.wrapsInX) {
        std::vector<Box> boxes;
        for (const ContourLoop& loop : loops)
            boxes.push_back(BoxOf(loop.points));
        // A loop's depth counts the larger loops that hold its first point, tested by bounding box
        // and then by the even-odd test. An outer loop has depth 0, and a hole inside it has depth
        // 1.
        for (std::size_t a = 0; a < loops.size(); ++a)
            for (std::size_t b = 0; b < loops.size(); ++b)
                if (a != b && loops[b].area > loops[a].area && boxes[b].Holds(loops[a].points[0]) &&
                    Contains(loops[b].points, loops[a].points[0]))
                    ++loops[a].depth;
    }
    return loops;
}

std::vector<std::vector<makeworld::LonLat>> OpenAtGridEdge(const ContourLoop& loop)
{
    const std::size_t n = loop.points.size() - 1; // the last point repeats the first
    std::size_t start = 0;
    while (start < n && !loop.onEdge[start])
        ++start;
    // A loop with no point on the padding comes back whole, closing point included.
    if (start == n)
        return {loop.points};
    // Once round from an edge point: the points between two edge points form a run.
    std::vector<std::vector<makeworld::LonLat>> runs;
    std::vector<makeworld::LonLat> run;
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t k = (start + step) % n;
        if (!loop.onEdge[k]) {
            run.push_back(loop.points[k]);
            continue;
        }
        if (run.size() > 1)
            runs.push_back(run);
        run.clear();
    }
    return runs;
}

void Smooth(Grid& grid, double sigmaSteps)
{
    // The kernel reaches three sigmas each way: sigma 1.5 gives radius 5 and 11 weights,
    // normalised to sum to 1.
    const int radius = int(std::ceil(3 * sigmaSteps));
    std::vector<double> kernel;
    double total = 0;
    for (int k = -radius; k <= radius; ++k) {
        kernel.push_back(std::exp(-0.5 * k * k / (sigmaSteps * sigmaSteps)));
        total += kernel.back();
    }
    for (double& w : kernel)
        w /= total;
    const auto pass = [&](bool alongX) {
        std::vector<double> out(grid.values.size());
        for (int j = 0; j < grid.height; ++j)
            for (int i = 0; i < grid.width; ++i) {
                double sum = 0;
                // The weights actually used are summed and divided out, so near an unwrapped
                // border the missing samples are left out rather than counted as zero.
                double weight = 0;
                for (int k = -radius; k <= radius; ++k) {
                    int ii = alongX ? i + k : i;
                    const int jj = alongX ? j : j + k;
                    if (alongX && grid.wrapsInX)
                        ii = (ii % grid.width + grid.width) % grid.width;
                    if (ii < 0 || ii >= grid.width || jj < 0 || jj >= grid.height)
                        continue;
                    sum += kernel[std::size_t(k + radius)] * grid.at(ii, jj);
                    weight += kernel[std::size_t(k + radius)];
                }
                out[std::size_t(j) * std::size_t(grid.width) + std::size_t(i)] = sum / weight;
            }
        grid.values = std::move(out);
    };
    // Two one-dimensional passes, x then y, act as one two-dimensional Gaussian away from the
    // borders.
    pass(true);
    pass(false);
}

} // namespace makesky
