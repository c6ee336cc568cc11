#pragma once
// WORLD.DAT's lines from a world atlas topology: land (code 1), the holes in the land such as the
// Caspian (code 5, right after the land that holds them) and the land borders between countries
// (code 2). Every arc is simplified once, so neighbours and coasts still share their points.
#include "makeworld/topology.h"
#include "world/data/world_data.h"

namespace makeworld {

struct WorldBuild {
    world::WorldData data;
    int droppedRings = 0; // rings that enclose nothing once quantised
};

// `landObject` holds the land polygons, `countriesObject` the countries whose shared arcs are the
// borders. Positions are quantised to 0.1 degree; a ring that crosses the date line (Antarctica)
// is closed along the nearer pole.
WorldBuild BuildWorldLines(const Topology& topology, double toleranceDegrees,
                           const QString& landObject = "land", const QString& countriesObject = "countries");

} // namespace makeworld
