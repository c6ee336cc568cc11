/*
 * Draws the timetable's day lines. MakeDayLinePainter fixes the canvas, style and pixels for one
 * paint. DrawDayLines, or DrawListRows for the single-night list, then picks the table entries and
 * calls DrawDay once per pass. DrawDay lays down, in this order, the sky band (first pass only),
 * the Moon, planet and object colour bands or the line display, and the Sun's ticks.
 */
#include "graph/day/draw_day.h"

#include "graph/bands/line_display.h"
#include "graph/bands/moon_and_planet_bands.h"
#include "graph/bands/object_colour_bands.h"
#include "graph/bands/sky_band.h"
#include "graph/overlays/sun_ticks.h"
#include "graph/rounding.h"
#include "ui/surface.h"

#include <algorithm>

namespace graph {

// The canvas is oriented by Landscape, and the screen background is taken from the graph picture.
DayLinePainter MakeDayLinePainter(PaintContext& paint)
{
    const GraphState& state = paint.state;
    return {paint, DayLineCanvas(paint.pictures.graph, state.Geometry.Landscape),
            DayLineStyleFor(state, paint.preferences, paint.pictures.graph.BackColour()), SetDrawPix(state)};
}

bool UsesColourBands(GraphType type, const data::Preferences& preferences)
{
    switch (type) {
    case GraphType::Sun:
        return data::IsOn(preferences.USESKYCOLOUR);
    case GraphType::AllPlanets:
        return true;
    default:
        return data::IsOn(preferences.USEOBJECTCOLOUR);
    }
}

void DrawDay(DayLinePainter& painter, int lineNumber, bool firstPass, double activity, const DayLineEvents& events,
             const LevelCrossingTable& levels)
{
    const GraphState& state = painter.paint.state;
    const DayLineSpan line = state.Geometry.Line();
    const astro::DayEvents& sun = events.sunMoon;
    // Lines outside 0 to VisibleDays − 1 are skipped before any events are used.
    if (lineNumber < 0 || lineNumber >= state.Geometry.VisibleDays)
        return;
    const std::optional<DaySpan> sunlit = DrawTimes(line, sun.sunRise, sun.sunSet);
    if (!sunlit)
        return;

    // Only the first pass paints the sky band, so later passes of the same line draw over the
    // earlier ones instead of erasing them.
    if (firstPass)
        DrawSkyBand(painter.canvas, line, lineNumber, true, painter.pixels, painter.style, SkyBandPiecesOf(line, sun));
    if (UsesColourBands(state.Type, painter.paint.preferences)) {
        const DayLine day{lineNumber, firstPass, activity, painter.pixels, *sunlit, events, levels};
        // The Moon's band lies under the object's, which must stay readable where both are up.
        DrawMoonAndPlanetBands(painter.paint, day);
        DrawObjectColourBands(painter.paint, day);
    } else if (state.Type != GraphType::Sun) {
        DrawTimetableSegments(painter.canvas, line, lineNumber, painter.pixels, painter.style, events,
                              state.Flags.MoonOnly);
    }
    // The Sun's ticks come last on every pass, so they sit above the bands.
    DrawSunTicks(painter.canvas, line, lineNumber, painter.pixels, painter.style, sun);
}

void DrawDayLines(DayLinePainter& painter, const DayLineTable& table, double sectionStart, double sectionEnd)
{
    // The binary search needs table.lines in date order. It starts at the first line dated on or
    // after sectionStart, and the loop stops after the last line dated on or before sectionEnd.
    const auto first = std::lower_bound(table.lines.begin(), table.lines.end(), sectionStart,
                                        [](const DayLineEntry& entry, double day) { return entry.julianDay < day; });
    for (auto entry = first; entry != table.lines.end() && entry->julianDay <= sectionEnd; ++entry) {
        const int lineNumber = LineNumberOf(painter.paint.state.Geometry, entry->julianDay);
        for (std::size_t k = 0; k < entry->passes.size(); ++k)
            DrawDay(painter, lineNumber, k == 0, entry->passes[k].activity, entry->passes[k], entry->levels);
    }
}

void DrawListRows(DayLinePainter& painter, const DayLineTable& table, int firstRow, int lastRow)
{
    const GraphState& state = painter.paint.state;
    const GraphGeometry& g = state.Geometry;
    for (int row = firstRow; row <= lastRow; ++row) {
        const int entry = state.List.EntryOfRow(row);
        // Rows whose entry lies outside the table are skipped.
        if (entry < 0 || entry >= static_cast<int>(table.lines.size()))
            continue;
        // The small addition lets a value just below a whole number, from float rounding, floor to
        // that number instead of the one below.
        const int lineNumber = FloorInt(row - g.SectionStart + 0.0001);
        const DayLineEntry& line = table.lines[static_cast<std::size_t>(entry)];
        if (line.passes.empty()) {
            // DrawSkyBand does no range check of its own, so the visible-line test is made here.
            // DrawDay makes its own.
            if (lineNumber >= 0 && lineNumber < g.VisibleDays)
                DrawSkyBand(painter.canvas, g.Line(), lineNumber, false, painter.pixels, painter.style, {});
            continue;
        }
        for (std::size_t k = 0; k < line.passes.size(); ++k)
            DrawDay(painter, lineNumber, k == 0, line.passes[k].activity, line.passes[k], line.levels);
    }
}

} // namespace graph
