#include "graph/overlays/planet_marks.h"

#include "graph/day/day_line_canvas.h"
#include "graph/layout/graph_geometry.h"
#include "graph/overlays/draw_symbol.h"
#include "graph/overlays/planet_display.h"
#include "graph/rounding.h"

#include <algorithm>

namespace graph {

namespace {

using astro::Planet;

// The brightest planets last, so that their marks stay whole where marks meet.
constexpr Planet DrawingOrder[] = {Planet::Neptune, Planet::Uranus, Planet::Saturn, Planet::Mercury,
                                   Planet::Mars,    Planet::Jupiter, Planet::Venus};

bool Wraps(DaySpan span)
{
    return span.finish <= span.start;
}

// The end of the part of the span that holds t: a wrapped span's first part runs to the line's end.
float PartEnd(DayLineSpan line, DaySpan span, float t)
{
    return Wraps(span) && t >= span.start ? line.LastHour : span.finish;
}

// The start of the part of the span that holds t: a wrapped span's last part runs from the line's start.
float PartStart(DayLineSpan line, DaySpan span, float t)
{
    return Wraps(span) && t <= span.finish ? line.FirstHour : span.start;
}

std::optional<LinePiece> Bar(float start, float end)
{
    if (end <= start)
        return std::nullopt;
    return LinePiece{start, end};
}

// Where the marks of one day line go and how they are drawn.
struct MarkPlacement {
    DayLineCanvas& canvas;
    DayLineSpan line;
    DrawPixels pixels;
    int centreRow;
    int halfWidth;
    bool landscape;
    bool symbols;
};

// A line across the day line at t, `pens` pens wide.
void TickAcross(const MarkPlacement& at, float t, int pens, const QColor& colour)
{
    at.canvas.Tick(TimePixel(at.line, t, at.pixels.hour), at.centreRow - at.halfWidth, at.centreRow + at.halfWidth + 1,
                   pens * at.pixels.pen, colour);
}

void BarAlong(const MarkPlacement& at, const LinePiece& bar, const QColor& colour)
{
    const int pen = at.pixels.pen;
    at.canvas.Fill(TimePixel(at.line, bar.start, at.pixels.hour), at.centreRow - (pen - 1) / 2,
                   TimePixel(at.line, bar.end, at.pixels.hour), at.centreRow + pen / 2, colour);
}

void RiseOrSetMark(const MarkPlacement& at, float t, bool rising, const PlanetDisplay& display)
{
    if (!at.symbols) {
        TickAcross(at, t, 3, display.colour);
        return;
    }
    // Risings point the way time runs along the line, settings against it.
    const int orientation = at.landscape ? (rising ? PointsUp : PointsDown) : (rising ? PointsRight : PointsLeft);
    const QPointF centre = at.canvas.Point(TimePixel(at.line, t, at.pixels.hour), at.centreRow);
    DrawSymbol(at.canvas.Surface(), display.symbol, display.colour, at.halfWidth, orientation, at.pixels.pen,
               centre.x(), centre.y());
}

void DrawPlanetMarks(const MarkPlacement& at, const PlanetMarkTimes& marks, const PlanetDisplay& display)
{
    if (marks.riseSymbol)
        RiseOrSetMark(at, *marks.riseSymbol, true, display);
    if (marks.setSymbol)
        RiseOrSetMark(at, *marks.setSymbol, false, display);
    for (const std::optional<LinePiece>& bar : {marks.riseBar, marks.setBar})
        if (bar)
            BarAlong(at, *bar, display.colour);
    if (marks.transit)
        TickAcross(at, *marks.transit, 2, display.colour);
}

} // namespace

float SymbolSpanFor(bool landscape, bool symbols)
{
    if (symbols)
        return landscape ? 0.4f : 0.25f;
    return landscape ? 0.6f : 0.4f;
}

PlanetMarkTimes PlanetMarkTimesOf(DayLineSpan line, DaySpan span, const astro::RiseTransitSetTimes& planet,
                                  const PlanetMarkRules& rules)
{
    PlanetMarkTimes marks;
    if (rules.transit && EventInSpan(line, span, planet.transit))
        marks.transit = planet.transit;
    if (!rules.riseSet)
        return marks;

    const float k = rules.symbolSpan;
    const float rise = planet.rise;
    if (EventInSpan(line, span, rise)) {
        marks.riseSymbol = rise;
        marks.riseBar = Bar(rise + rules.symbolOffset, std::min(rise + k, PartEnd(line, span, rise)));
    } else if (rise < span.start && rise > span.start - k) {
        marks.riseBar = Bar(span.start, std::min(rise + k, PartEnd(line, span, span.start)));
    }

    const float set = planet.set;
    if (EventInSpan(line, span, set)) {
        marks.setSymbol = set;
        marks.setBar = Bar(std::max(set - k, PartStart(line, span, set)), set - rules.symbolOffset);
    } else if (set > span.finish && set < span.finish + k) {
        marks.setBar = Bar(std::max(set - k, PartStart(line, span, span.finish)), span.finish);
    }
    return marks;
}

void PlanetBands(const PaintContext& paint, const DayLine& line, DaySpan span)
{
    const GraphState& state = paint.state;
    const data::Preferences& preferences = paint.preferences;
    const GraphGeometry& g = state.Geometry;
    const bool symbols = data::IsOn(state.Printing ? preferences.USEPRINTSYMBOL : preferences.USESCREENSYMBOL);

    PlanetMarkRules rules;
    rules.symbolSpan = SymbolSpanFor(g.Landscape, symbols);
    // Half a line's width in hours: the bar starts where the symbol, as wide as the line, ends.
    rules.symbolOffset = symbols ? static_cast<float>(g.LinePixels) / 2 / g.HourPixels : 0;
    rules.riseSet = data::IsOn(preferences.SHOWPLANETRISESET);
    rules.transit = data::IsOn(preferences.SHOWPLANETTRANSIT);

    DayLineCanvas canvas(paint.pictures.graph, g.Landscape);
    const int halfWidth = RoundInt(line.pixels.day / 2.0);
    const MarkPlacement at{canvas,    g.Line(), line.pixels, LineFirstRow(line.number, line.pixels.day) + halfWidth,
                           halfWidth, g.Landscape, symbols};
    for (const Planet planet : DrawingOrder) {
        const PlanetDisplay display = PlanetDisplayOf(planet, preferences, state.Printing);
        if (display.shown)
            DrawPlanetMarks(at, PlanetMarkTimesOf(g.Line(), span, line.events.planets[static_cast<int>(planet)], rules),
                            display);
    }
}

} // namespace graph
