#pragma once
// A TopoJSON topology, decoded: the arcs as longitude/latitude points and the objects' polygons as
// rings of arc references (an arc index, or ~index for the arc walked backwards).
#include <QJsonObject>

#include <optional>
#include <vector>

namespace makeworld {

struct LonLat {
    double lon = 0;
    double lat = 0;
};

using Arc = std::vector<LonLat>;
using Ring = std::vector<int>;        // arc references
using Polygon = std::vector<Ring>;    // the outer ring, then its holes

struct TopologyObject {
    std::vector<std::vector<Polygon>> geometries; // per geometry (e.g. a country), its polygons
};

struct Topology {
    std::vector<Arc> arcs;
    QJsonObject objects;
};

// Decodes the quantised, delta-encoded arcs of a topology. Empty when it has no transform or arcs.
std::optional<Topology> DecodeTopology(const QJsonObject& root);

// The polygons of a named object, geometry by geometry (Polygon and MultiPolygon; others skipped).
TopologyObject PolygonsOf(const Topology& topology, const QString& objectName);

// The arc that a reference names (0 based; ~i for arc i reversed), and whether it is reversed.
inline int ArcIndex(int reference) { return reference >= 0 ? reference : ~reference; }
inline bool IsReversed(int reference) { return reference < 0; }

} // namespace makeworld
