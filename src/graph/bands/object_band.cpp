/*
 * Draws the object's band on one span of a day line. ObjectBandStyleFor reads the preferences and
 * graph state once. ObjectBandRows picks the band's rows from the line width. ObjectBand fills the
 * up pieces in the object colour, faded by intensity, then lays the mask levels over them and
 * draws the transit tick.
 */
#include "graph/bands/object_band.h"

#include "graph/bands/fade_colour.h"
#include "graph/day/up_and_level_pieces.h"
#include "graph/layout/graph_geometry.h"
#include "ui/windows_colour.h"

namespace graph {

namespace {

bool TransitInSpan(float transit, DaySpan span)
{
    // A NeverUp marker, or anything below it, means there is no transit.
    if (transit <= astro::NeverUp)
        return false;
    if (span.start < span.finish)
        return span.start <= transit && transit <= span.finish;
    // A span whose start is not before its finish wraps past the line's end. For start 19 and
    // finish 5, transits at 23 and 3 are inside and 12 is not; the ends themselves count as
    // outside.
    return transit < span.finish || transit > span.start;
}

} // namespace

ObjectBandStyle ObjectBandStyleFor(const GraphState& state, const data::Preferences& p)
{
    ObjectBandStyle style;
    style.printing = state.Printing;
    style.showRiseSet = data::IsOn(p.SHOWOBJECTRISESET);
    style.showTransit = data::IsOn(p.SHOWOBJECTTRANSIT);
    style.maskShown = state.MaskShown;
    style.listGraph = state.Type == GraphType::List;
    style.linePixels = state.Geometry.LinePixels;
    style.colour = state.Printing ? p.PRINTOBJECTCOLOUR : p.OBJECTCOLOUR;
    style.transitColour = state.Printing ? p.PRINTOBJECTTRANSITCOLOUR : p.OBJECTTRANSITCOLOUR;
    style.fadeBackground = state.Printing ? p.PRINTDUSKCOLOUR : p.DUSKCOLOUR;
    return style;
}

BandRows ObjectBandRows(int lineNumber, const DrawPixels& pixels, int linePixels, bool listGraph)
{
    const int r0 = LineFirstRow(lineNumber, pixels.day);
    const int d = pixels.pen;
    const auto rows = [&](int first, int last) { return BandRows{r0 + first * d, r0 + last * d}; };
    switch (linePixels) {
    case 1: return rows(0, 0);
    case 2: return rows(1, 1);
    case 3: return rows(2, 2);
    case 4:
    case 5: return rows(2, 3);
    case 6: return rows(2, 4);
    case 7: return rows(2, 5);
    case 8: return rows(3, 6);
    case 9:
    case 10: return rows(3, 7);
    // Lines wider than 10 pixels use the rows 2 to 4 pens in, or 4 to 10 on the list graph.
    default: return listGraph ? rows(4, 10) : rows(2, 4);
    }
}

void ObjectBand(const ObjectBandPainter& painter, int lineNumber, DaySpan span, double intensity, ObjectTimes times,
                const LevelCrossingTable& crossings)
{
    if (times.rise == astro::NeverUp && times.set == astro::NeverUp)
        return;
    const ObjectBandStyle& style = painter.style;
    const DayLineSpan line = painter.line;
    const int hourPixels = painter.pixels.hour;
    const BandRows rows = ObjectBandRows(lineNumber, painter.pixels, style.linePixels, style.listGraph);

    if (style.showRiseSet) {
        const QColor colour = ui::ColourFromWindowsRgb(BandColour(style.colour, intensity, style.fadeBackground));
        for (const LinePiece& piece : IntersectUpTimes(line, span.start, span.finish, times.rise, times.set))
            painter.canvas.Fill(TimePixel(line, piece.start, hourPixels), rows.first,
                                TimePixel(line, piece.end, hourPixels), rows.last, colour);
        // The levels are drawn only with the band itself, after its fill, so they cover it.
        if (style.maskShown) {
            const LevelColours colours{painter.mask, style.printing, style.fadeBackground};
            const LevelBand band{span, SetLevelPix(rows, painter.pixels.pen, painter.mask.fullWidth), intensity,
                                 {times.rise, times.set}};
            DrawTimetableLevels(painter.canvas, line, hourPixels, colours, band, crossings);
        }
    }
    // The transit tick does not depend on SHOWOBJECTRISESET, and it reaches one row past the band.
    if (style.showTransit && TransitInSpan(times.transit, span))
        painter.canvas.Tick(TimePixel(line, times.transit, hourPixels), rows.first, rows.last + 1, 2 * painter.pixels.pen,
                            ui::ColourFromWindowsRgb(style.transitColour));
}

} // namespace graph
