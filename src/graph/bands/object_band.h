#pragma once
// The object's band on a day line: the time it is up within the sunlit or the dark span, in the
// object colour (faded by a meteor stream's activity), its altitude levels and its transit.
#include "data/preferences.h"
#include "graph/bands/altitude_levels.h"
#include "graph/day/day_line_style.h"
#include "graph/layout/graph_state.h"

namespace graph {

struct ObjectBandStyle {
    bool printing = false;
    bool showRiseSet = true;   // SHOWOBJECTRISESET: the band and its levels
    bool showTransit = false;  // SHOWOBJECTTRANSIT
    bool maskShown = false;    // the "M&ask" toggle: the levels
    bool listGraph = false;    // the rows of the single-night list
    int linePixels = 6;        // LinePixels
    std::int32_t colour = 0;   // OBJECTCOLOUR, on paper PRINTOBJECTCOLOUR (Windows RGB)
    std::int32_t transitColour = 0; // OBJECTTRANSITCOLOUR, on paper PRINTOBJECTTRANSITCOLOUR
    std::int32_t fadeBackground = 0; // DUSKCOLOUR, on paper PRINTDUSKCOLOUR
};

ObjectBandStyle ObjectBandStyleFor(const GraphState& state, const data::Preferences& preferences);

// ObjectBandRows: the rows of the object band inside day line n, by LinePixels: the line's first
// row for lines of one pixel, further in and thicker on wider lines (rows 4 to 10 pens in on the
// single-night list).
BandRows ObjectBandRows(int lineNumber, const DrawPixels& pixels, int linePixels, bool listGraph);

// The object's events that its band shows.
struct ObjectTimes {
    float rise;
    float transit;
    float set;
};

// What stays the same for the bands of one day line.
struct ObjectBandPainter {
    DayLineCanvas& canvas;
    DayLineSpan line;
    DrawPixels pixels;
    const ObjectBandStyle& style;
    const MaskLevels& mask;
};

// ObjectBand over one span (the sunlit or the dark span) of day line n: nothing for an object that
// never rises or sets (rise and set both NeverUp). With SHOWOBJECTRISESET, the time the object is up
// within the span in the object colour, faded towards the dusk colour when 0 <= intensity < 1, and,
// with the mask shown, its levels over the same stretch. With SHOWOBJECTTRANSIT, a transit within
// the span as a line two pens wide across the band.
//   crossings: the object's crossings of a level (LevelCrossings).
void ObjectBand(const ObjectBandPainter& painter, int lineNumber, DaySpan span, double intensity, ObjectTimes times,
                const LevelCrossingTable& crossings);

} // namespace graph
