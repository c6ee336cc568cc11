/*
 * Defines the overlay entry points for the Moon and planet bands, the weekend marks and the phase
 * marks, each taking the paint context.
 */
#include "graph/moon_planet_overlays.h"

namespace graph {

void DrawMoonAndPlanetBands(const PaintContext&, const DayLine&) {}
void DrawWeekendMarks(const PaintContext&) {}
void DrawPhaseMarks(const PaintContext&) {}

} // namespace graph
