#pragma once
// The lines on the Earth where the Sun, the Moon and the object stand at their threshold altitudes,
// and the pixel polygons they close.
#include "world/world_map_view.h"

namespace world {

// One line where a body at (rightAscension, declination) stands at `altitude` (radians) at the
// moment whose Greenwich sidereal time is `siderealTime` (radians): 361 points in degrees.
std::vector<LatLon> AltitudeCurve(double siderealTime, double rightAscension, double declination, double altitude);

// The Sun at T1, T2 and T3, the Moon at T1 and the object at T4 (when it has a declination). A body
// that never reaches the altitude at its declination gets +0.001 rad instead.
void AltitudeCurves(WorldMapView& view);

// Each curve as a closed pixel polygon with the view's shift; where it leaves one edge and comes in
// at the other, it runs outside the picture over the pole, so that the Sun's polygons cover where
// the Sun is below its threshold and the Moon's and object's where the body is above it.
void CurvePolygons(WorldMapView& view);

} // namespace world
