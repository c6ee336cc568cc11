#pragma once
// The zodiacal light's isophotes in one quadrant (elongation from the Sun 0..180 degrees, ecliptic
// latitude 0..90) from Leinert et al. 1998, A&AS 127, 1, Table 17: the brightness seen from the
// Earth at 500 nm in S10 units (tenth-magnitude stars per square degree).
#include "makesky/contours.h"

namespace makesky {

// The table interpolated bilinearly in log brightness on a grid every stepDegrees. The table has
// no values within about 15 degrees of the Sun; there each row keeps its first measured value
// (that sky is always below the horizon while the zodiacal light is drawn).
Grid ZodiacalLightGrid(double stepDegrees);

// Level thresholds in S10: "A" = 85 (just above the ecliptic poles' 77), each level 25 % brighter.
std::vector<double> ZodiacalLightThresholds(int levels);

} // namespace makesky
