#include "graph/grid_julian.h"

namespace graph {

double GridJulian(double lineDate, bool dayMode, double zoneHours)
{
    // For a line date at 0h UT both offsets name the same day; the excess keeps the rounding off the tie.
    const double eastOffset = zoneHours > 0 ? 0.001 : 0.5001;
    return lineDate + (dayMode ? 1 : 0) + eastOffset;
}

} // namespace graph
