/*
 * Builds the WORLD.DAT line list from a topology. BuildWorldLines simplifies every arc once. For
 * each land polygon it then stitches the rings from those simplified arcs, quantises them to
 * tenths of a degree, and closes any ring that jumps the date line over a pole. Writer drops rings
 * of zero area and appends the rest as points plus a line record. Arcs owned by more than one
 * country geometry are appended afterwards as political lines, without the area test. Writer holds
 * one WorldBuild, so lines and points accumulate in call order.
 */
#include "makeworld/world_lines.h"

#include "makeworld/simplify.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace makeworld {
namespace {

struct Tenths {
    int lon = 0;
    int lat = 0;
    bool operator==(const Tenths&) const = default;
};

using Line = std::vector<Tenths>;

Tenths Quantised(const LonLat& point)
{
    // For example, 12.36 degrees becomes 124 tenths.
    return {int(std::lround(point.lon * 10)), int(std::lround(point.lat * 10))};
}

Line QuantisedLine(const Arc& points)
{
    Line line;
    for (const LonLat& point : points) {
        const Tenths t = Quantised(point);
        // Consecutive points that round to the same tenth collapse into one, so a short line can
        // end up with fewer than two points.
        if (line.empty() || !(line.back() == t))
            line.push_back(t);
    }
    return line;
}

Arc RingPoints(const std::vector<Arc>& arcs, const Ring& ring)
{
    Arc points;
    for (const int reference : ring) {
        Arc arc = arcs[ArcIndex(reference)];
        if (IsReversed(reference))
            std::reverse(arc.begin(), arc.end());
        // Each arc after the first starts where the previous one ended, so its first point is
        // skipped to avoid a duplicate.
        points.insert(points.end(), arc.begin() + (points.empty() ? 0 : 1), arc.end());
    }
    return points;
}

// A ring that jumps across the date line (Antarctica runs from -180 round to +180) is closed by
// running down the +180 edge to the pole, along it to -180 and back up.
Line ClosedOverPole(const Line& ring)
{
    constexpr int HalfTurn = 1800;
    constexpr int Pole = 900;
    long latitudeSum = 0;
    for (const Tenths& point : ring)
        latitudeSum += point.lat;
    // The sign of the summed latitudes picks the pole, so a southern ring such as Antarctica
    // closes along -90.
    const int pole = latitudeSum < 0 ? -Pole : Pole;
    Line closed;
    for (size_t i = 0; i < ring.size(); ++i) {
        // A step of more than 180 degrees in longitude counts as a wrap: from (1799,-700) to
        // (-1799,-702) in the south it inserts (1800,-700), (1800,-900), (-1800,-900) and
        // (-1800,-702).
        if (i > 0 && std::abs(ring[i].lon - ring[i - 1].lon) > HalfTurn) {
            const int from = ring[i - 1].lon > 0 ? HalfTurn : -HalfTurn;
            closed.insert(closed.end(), {{from, ring[i - 1].lat}, {from, pole}, {-from, pole}, {-from, ring[i].lat}});
        }
        if (closed.empty() || !(closed.back() == ring[i]))
            closed.push_back(ring[i]);
    }
    return closed;
}

// Twice the enclosed area, in square tenths of a degree: zero for a ring that shrank to a line or a
// point, and for the sliver along the pole that the atlas cuts out of Antarctica.
long DoubleArea(const Line& ring)
{
    long sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Tenths& a = ring[i];
        const Tenths& b = ring[(i + 1) % ring.size()];
        sum += long(a.lon) * b.lat - long(b.lon) * a.lat;
    }
    return std::labs(sum);
}

class Writer {
public:
    explicit Writer(WorldBuild& build) : build_(build) {}

    void Ring(const Line& ring, char code)
    {
        if (DoubleArea(ring) == 0) {
            ++build_.droppedRings;
            return;
        }
        Add(ring, code);
    }

    void Add(const Line& line, char code)
    {
        if (line.size() < 2)
            return;
        world::WorldData& data = build_.data;
        // Line records index points from 1, first and last inclusive, so the first line of 5
        // points covers 1..5.
        const int first = int(data.Points.size()) + 1;
        for (const Tenths& point : line)
            data.Points.push_back({float(point.lat / 10.0), float(point.lon / 10.0)});
        data.Lines.push_back({code, false, first, int(data.Points.size())});
    }

private:
    WorldBuild& build_;
};

// Arcs that two different countries share: the land borders.
std::vector<int> BorderArcs(const Topology& topology, const QString& countriesObject)
{
    std::map<int, std::set<size_t>> owners;
    const TopologyObject countries = PolygonsOf(topology, countriesObject);
    for (size_t g = 0; g < countries.geometries.size(); ++g)
        for (const Polygon& polygon : countries.geometries[g])
            for (const makeworld::Ring& ring : polygon)
                for (const int reference : ring)
                    owners[ArcIndex(reference)].insert(g);
    std::vector<int> borders;
    for (const auto& [arc, geometries] : owners)
        if (geometries.size() > 1)
            borders.push_back(arc);
    return borders;
}

} // namespace

WorldBuild BuildWorldLines(const Topology& topology, double toleranceDegrees, const QString& landObject,
                           const QString& countriesObject)
{
    std::vector<Arc> arcs;
    arcs.reserve(topology.arcs.size());
    for (const Arc& arc : topology.arcs)
        arcs.push_back(SimplifyArc(arc, toleranceDegrees));

    WorldBuild build;
    Writer writer(build);
    for (const std::vector<Polygon>& geometry : PolygonsOf(topology, landObject).geometries)
        for (const Polygon& polygon : geometry)
            for (size_t r = 0; r < polygon.size(); ++r)
                writer.Ring(ClosedOverPole(QuantisedLine(RingPoints(arcs, polygon[r]))),
                            r == 0 ? world::LandCode : world::WaterCode);
    for (const int arc : BorderArcs(topology, countriesObject))
        writer.Add(QuantisedLine(arcs[arc]), world::PoliticalCode);
    return build;
}

} // namespace makeworld
