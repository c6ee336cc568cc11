/*
 * Paints the Moon's band for one span of a day line. It first fills each piece of the span where
 * the Moon is up. Then, on the Moon graph with the mask shown, it lays the mask levels over the
 * same rows, and, if asked, marks the transit. The levels and the tick come after the fill so they
 * show over it.
 */
#include "graph/bands/moon_band.h"

#include "graph/bands/altitude_levels.h"
#include "graph/day/day_line_canvas.h"
#include "graph/day/up_and_level_pieces.h"
#include "graph/layout/graph_geometry.h"
#include "graph/layout/graph_setup.h"
#include "ui/windows_colour.h"


namespace graph {

void MoonBand(const PaintContext& paint, const DayLine& line, DaySpan span)
{
    const GraphState& state = paint.state;
    const astro::DayEvents& moon = line.events.sunMoon;
    constexpr float neverUp = static_cast<float>(astro::NeverUp);
    if (!state.MoonShown || (moon.moonRise == neverUp && moon.moonSet == neverUp))
        return;

    const data::Preferences& preferences = paint.preferences;
    const GraphGeometry& g = state.Geometry;
    const DayLineSpan hours = g.Line();
    const DrawPixels& pixels = line.pixels;
    const int firstRow = LineFirstRow(line.number, pixels.day) + pixels.pen;
    // Lines under 3 pixels get a single row, the one a pen below the line's first row.
    const int lastRow = g.LinePixels < 3 ? firstRow : LineFirstRow(line.number, pixels.day) + pixels.day;
    DayLineCanvas canvas(paint.pictures.graph, g.Landscape);

    const QColor colour = ui::ColourFromWindowsRgb(state.Printing ? preferences.PRINTMOONCOLOUR : preferences.MOONCOLOUR);
    for (const LinePiece& piece : IntersectUpTimes(hours, span.start, span.finish, moon.moonRise, moon.moonSet))
        canvas.Fill(TimePixel(hours, piece.start, pixels.hour), firstRow, TimePixel(hours, piece.end, pixels.hour),
                    lastRow, colour);

    // The "Moon" graph's object is the Moon: its band carries the mask's levels.
    if (state.Type == GraphType::Moon && state.MaskShown) {
        const LevelColours levelColours{state.Levels, state.Printing,
                                        state.Printing ? preferences.PRINTDUSKCOLOUR : preferences.DUSKCOLOUR};
        // An intensity of 1 keeps the Moon's levels unfaded, and the Moon's rise and set bound the
        // up time the levels are measured in.
        const LevelBand band{span, SetLevelPix({firstRow, lastRow}, pixels.pen, state.Levels.fullWidth), 1,
                             {moon.moonRise, moon.moonSet}};
        DrawTimetableLevels(canvas, hours, pixels.hour, levelColours, band, line.levels);
    }

    // The tick reaches one row past lastRow.
    if (data::IsOn(preferences.SHOWMOONTRANSIT) && EventInSpan(hours, span, moon.moonTransit))
        canvas.Tick(TimePixel(hours, moon.moonTransit, pixels.hour), firstRow, lastRow + 1, 2 * pixels.pen, Qt::white);
}

} // namespace graph
