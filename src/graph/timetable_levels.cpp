/*
 * Fills a band of day-line rows with the mask's level colours. DrawTimetableLevels walks the mask
 * levels in order and narrows the above-horizon times level by level. Each level's crossings come
 * from the caller's function, LevelLines separates the pieces below that level, active levels
 * paint those pieces, and the remainder carries on to the next level.
 */
#include "graph/timetable_levels.h"

#include "graph/close_approach_pieces.h"
#include "graph/day_line_intervals.h"
#include "graph/fade_colour.h"
#include "graph/graph_geometry.h"
#include "ui/windows_colour.h"

namespace graph {

namespace {

QColor LevelColour(const MaskLevel& level, const LevelColours& colours, double intensity)
{
    // The print or screen colour is chosen first, then faded by the band's intensity through
    // BandColour toward fadeBackground.
    const std::int32_t colour = colours.printing ? level.printColour : level.screenColour;
    return ui::ColourFromWindowsRgb(BandColour(colour, intensity, colours.fadeBackground));
}

} // namespace

void DrawTimetableLevels(DayLineCanvas& canvas, DayLineSpan line, int hourPixels, const LevelColours& colours,
                         const LevelBand& band, const LevelCrossingsOf& crossings)
{
    RiseSetTimes up = band.up;
    for (const MaskLevel& level : colours.mask.levels) {
        // Levels at -1 or lower are skipped entirely: they neither fill nor narrow the remaining
        // times.
        if (level.altitude <= -1)
            continue;
        // Once neither a rise nor a set remains, no later level has anything to fill, so the loop
        // stops.
        if (up.rise == astro::NeverUp && up.set == astro::NeverUp)
            break;
        const LevelCrossingTimes crossed = crossings(level.altitude);
        // A second crossing set is merged with the first through MultiLevel before splitting.
        const RiseSetTimes above = crossed.second ? MultiLevel(line, up, crossed.first, *crossed.second) : crossed.first;
        const LevelLinesResult below = LevelLines(line, band.span.start, band.span.finish, up, above);
        if (level.active) {
            const QColor colour = LevelColour(level, colours, band.intensity);
            for (const LinePiece& piece : below.pieces)
                canvas.Fill(TimePixel(line, piece.start, hourPixels), band.rows.first,
                            TimePixel(line, piece.end, hourPixels), band.rows.last, colour);
        }
        // Inactive levels still narrow the times, so each later level only fills what lies above
        // the ones before it.
        up = below.level;
    }
}

} // namespace graph
