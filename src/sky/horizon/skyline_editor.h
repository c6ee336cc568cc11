#pragma once
// Drawing the site's skyline with the pointer: each column of the panorama that the drag passes
// takes the altitude under the pointer, the columns between two pointer positions a straight slope
// of whole degrees per column.
#include "data/horizon_file.h"

#include <vector>

namespace sky {

// The highest altitude a skyline stores; the lowest is 0.
inline constexpr int SkylineTop = 90;

struct SkylineDrag {
    bool active = false;
    int previousColumn = 0;   // panorama column, 0 to 359
    int previousAltitude = 0; // whole degrees
};

// A press at panorama (x, y): starts the drag when x lies in columns 0..359 and y in 0..90.
bool StartSkylineDrag(SkylineDrag& drag, double x, double y);

// A move while pressed: sets the altitudes of the columns from the previous one to the pointer's
// (in either direction), each held to 0..90, and returns the panorama columns changed. Nothing
// outside the picture or without a drag.
std::vector<int> DragSkyline(SkylineDrag& drag, data::HorizonAltitudes& horizon, int orientation, double x,
                             double y);

// The horizon's index of panorama column `column` (the azimuth's whole degrees).
int SkylineIndex(int column, int orientation);

} // namespace sky
