/*
 * Turns a TopoJSON object into arcs of longitude/latitude points and, on request, a named object's
 * polygons as nested lists of arc references. DecodeTopology undoes the quantisation and delta
 * encoding of every arc once and keeps the raw objects JSON. PolygonsOf later reads that JSON,
 * descending through a GeometryCollection into one polygon list per geometry via
 * PolygonsOfGeometry, PolygonOf and RingOf.
 */
#include "makeworld/topology.h"

#include <QJsonArray>

namespace makeworld {
namespace {

Ring RingOf(const QJsonArray& references)
{
    Ring ring;
    for (const QJsonValue& reference : references)
        ring.push_back(reference.toInt());
    return ring;
}

Polygon PolygonOf(const QJsonArray& rings)
{
    Polygon polygon;
    for (const QJsonValue& ring : rings)
        polygon.push_back(RingOf(ring.toArray()));
    return polygon;
}

std::vector<Polygon> PolygonsOfGeometry(const QJsonObject& geometry)
{
    const QString type = geometry.value("type").toString();
    const QJsonArray arcs = geometry.value("arcs").toArray();
    // A Polygon's arcs are its rings, and a MultiPolygon's arcs are a list of such ring lists; any
    // other type yields no polygons.
    if (type == "Polygon")
        return {PolygonOf(arcs)};
    std::vector<Polygon> polygons;
    if (type == "MultiPolygon")
        for (const QJsonValue& polygon : arcs)
            polygons.push_back(PolygonOf(polygon.toArray()));
    return polygons;
}

} // namespace

std::optional<Topology> DecodeTopology(const QJsonObject& root)
{
    const QJsonObject transform = root.value("transform").toObject();
    const QJsonArray scale = transform.value("scale").toArray();
    const QJsonArray translate = transform.value("translate").toArray();
    const QJsonArray arcs = root.value("arcs").toArray();
    if (scale.size() != 2 || translate.size() != 2 || arcs.isEmpty())
        return std::nullopt;
    Topology topology;
    topology.objects = root.value("objects").toObject();
    for (const QJsonValue& encoded : arcs) {
        Arc arc;
        // Positions accumulate over one arc's deltas and restart at zero for the next arc: deltas
        // [3,4],[1,-2] give 3,4 and then 4,2, each then scaled and translated into degrees.
        long x = 0;
        long y = 0;
        for (const QJsonValue& delta : encoded.toArray()) {
            const QJsonArray pair = delta.toArray();
            x += pair.at(0).toInteger();
            y += pair.at(1).toInteger();
            arc.push_back({x * scale.at(0).toDouble() + translate.at(0).toDouble(),
                           y * scale.at(1).toDouble() + translate.at(1).toDouble()});
        }
        topology.arcs.push_back(std::move(arc));
    }
    return topology;
}

TopologyObject PolygonsOf(const Topology& topology, const QString& objectName)
{
    const QJsonObject object = topology.objects.value(objectName).toObject();
    TopologyObject result;
    if (object.value("type").toString() == "GeometryCollection") {
        for (const QJsonValue& geometry : object.value("geometries").toArray())
            result.geometries.push_back(PolygonsOfGeometry(geometry.toObject()));
    } else {
        result.geometries.push_back(PolygonsOfGeometry(object));
    }
    return result;
}

} // namespace makeworld
