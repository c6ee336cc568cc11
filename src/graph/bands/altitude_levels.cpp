/*
 * Paints a mask's altitude levels onto one day line of a timetable graph, walking the levels in
 * order and carrying rise and set times from each level to the next; SunLevels builds the band for
 * a sunlit span.
 */
#include "graph/bands/altitude_levels.h"

#include "graph/bands/fade_colour.h"
#include "graph/day/close_approach_pieces.h"
#include "graph/day/up_and_level_pieces.h"
#include "graph/layout/graph_geometry.h"
#include "ui/windows_colour.h"

namespace graph {

namespace {

QColor LevelColour(const MaskLevel& level, const LevelColours& colours, double intensity)
{
    // Printing picks the level's print colour, otherwise its screen colour.
    const std::int32_t colour = colours.printing ? level.printColour : level.screenColour;
    return ui::ColourFromWindowsRgb(BandColour(colour, intensity, colours.fadeBackground));
}

} // namespace

void DrawTimetableLevels(DayLineCanvas& canvas, DayLineSpan line, int hourPixels, const LevelColours& colours,
                         const LevelBand& band, const LevelCrossingTable& crossings)
{
    RiseSetTimes up = band.up;
    for (std::size_t k = 0; k < colours.mask.levels.size(); ++k) {
        const MaskLevel& level = colours.mask.levels[k];
        // Levels at -1 or lower are skipped and leave the carried times unchanged.
        if (level.altitude <= -1)
            continue;
        // With neither rise nor set carried, no later level is drawn.
        if (up.rise == astro::NeverUp && up.set == astro::NeverUp)
            break;
        const LevelCrossingTimes& crossed = crossings[k];
        // A second crossing pair is merged by MultiLevel with the carried times.
        const RiseSetTimes above = crossed.second ? MultiLevel(line, up, crossed.first, *crossed.second) : crossed.first;
        const LevelLinesResult below = LevelLines(line, band.span.start, band.span.finish, up, above);
        if (level.active) {
            const QColor colour = LevelColour(level, colours, band.intensity);
            for (const LinePiece& piece : below.pieces)
                canvas.Fill(TimePixel(line, piece.start, hourPixels), band.rows.first,
                            TimePixel(line, piece.end, hourPixels), band.rows.last, colour);
        }
        // Carried even for an inactive level, so hidden levels still shape later ones.
        up = below.level;
    }
}

void SunLevels(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels, bool gaps,
               const LevelColours& colours, DaySpan sunlit, RiseSetTimes sun, const LevelCrossingTable& crossings)
{
    const int first = LineFirstRow(lineNumber, pixels.day);
    // With gaps, the pen's rows at the line's foot are left out: first row 40, day 20, pen 2 gives
    // rows 40 to 58.
    const BandRows lineRows{first, first + pixels.day - (gaps ? pixels.pen : 0)};
    const LevelBand band{sunlit, SetLevelPix(lineRows, pixels.pen, colours.mask.fullWidth), 1, sun};
    DrawTimetableLevels(canvas, line, pixels.hour, colours, band, crossings);
}

} // namespace graph
