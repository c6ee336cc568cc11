#pragma once
// The positions export of planets, fixed objects, comets, minor planets and meteor radiants.
#include <ostream>

#include "batch/object_option.h"

namespace batch {

// One row per instant first, first + step, ... below first + days: J2000.0 right ascension and
// declination in degrees and the distance from the Earth in AU. Planets and orbits add the
// distances from the Sun and the Earth and the magnitude; cells without a value stay empty (a
// fixed object's distance, a radiant out of season, an object without a magnitude law).
// Planets use the orbit of a graph over the same days. An orbit without a solution within the
// span raises UsageError before anything is written.
void WriteObjectPositions(const BatchObject& object, double first, int days, double step, std::ostream& out);

} // namespace batch
