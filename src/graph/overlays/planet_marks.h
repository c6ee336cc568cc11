#pragma once
// The planets' marks on a day line of the "All Planets" graph: a symbol or a tick at each rising and
// setting within a span, a short bar after the rising and before the setting, a tick at the transit.
#include "astro/rise_transit_set.h"
#include "graph/day/draw_times.h"
#include "graph/day/line_pieces.h"
#include "graph/run/paint_context.h"

#include <optional>

namespace graph {

// What PlanetMarks draws of a planet.
struct PlanetMarkRules {
    float symbolSpan = 0.4f;   // SymbolSpan: hours a bar runs from the rising or to the setting
    float symbolOffset = 0;    // hours the symbol covers at the bar's end, 0 when ticks are drawn
    bool riseSet = true;       // SHOWPLANETRISESET
    bool transit = false;      // SHOWPLANETTRANSIT
};

// The marks' times in hours along the line (the symbol lists, bars and transit mark).
struct PlanetMarkTimes {
    std::optional<float> riseSymbol;
    std::optional<float> setSymbol;
    std::optional<LinePiece> riseBar;
    std::optional<LinePiece> setBar;
    std::optional<float> transit;
};

// SymbolSpan: 0.25 hour in portrait and 0.4 in landscape with symbols, else 0.4 and 0.6.
float SymbolSpanFor(bool landscape, bool symbols);

// The marks of one planet within the span (which wraps across the line's ends when its finish is not
// later than its start). A rising inside the span gets its symbol and a bar of symbolSpan hours after
// it; a rising less than symbolSpan before the span only the bar's part inside the span. The setting
// likewise, mirrored. No bar runs beyond its part of the span or the line.
PlanetMarkTimes PlanetMarkTimesOf(DayLineSpan line, DaySpan span, const astro::RiseTransitSetTimes& planet,
                                  const PlanetMarkRules& rules);

// PlanetBands: the marks of every shown planet over one span of the day line, Venus drawn last.
void PlanetBands(const PaintContext& paint, const DayLine& line, DaySpan span);

} // namespace graph
