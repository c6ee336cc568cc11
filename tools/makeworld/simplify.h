#pragma once
// Douglas-Peucker simplification of one arc in the longitude/latitude plane.
#include "makeworld/topology.h"

namespace makeworld {

// The points of `arc` that keep it within `toleranceDegrees` of the original; both ends are always
// kept, so arcs that meet still meet.
Arc SimplifyArc(const Arc& arc, double toleranceDegrees);

} // namespace makeworld
