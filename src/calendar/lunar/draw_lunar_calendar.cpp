/*
 * Paints the lunar calendar's rows in view, filling each row's band with the background colour
 * first. It then draws one Moon image per date of the row. Each image is shaped from the
 * illumination and bright-limb angle that MoonIllumination computes from the run table at that
 * date's record.
 */
#include "calendar/lunar/draw_lunar_calendar.h"

#include "astro/moon_illumination.h"
#include "ui/surface.h"

#include <cmath>

namespace calendar {

namespace {

constexpr int BandCells = 32;

} // namespace

void DrawLunarCalendar(ui::Surface& surface, const LunarCalendar& calendar,
                       std::span<const astro::DailyEphemeris> table, const LunarDrawing& drawing)
{
    const LunarCells cells = calendar.Cells();
    if (!cells.Drawable() || calendar.LastRow < calendar.FirstRow)
        return;
    const int s = cells.cellPixels;
    const std::vector<LunarRow>& rows = calendar.Rows();
    for (int row = calendar.FirstRow; row <= calendar.LastRow; ++row) {
        const int n = row - calendar.FirstRow + 1;
        // n counts the rows in view from 1, so the first visible row always starts at yOffset. For
        // example, with cell 20, FirstRow 5 and row 7, n is 3 and the band top is yOffset + 40.
        const double bandTop = drawing.yOffset + (n - 1) * s;
        surface.FillBox(drawing.xOffset, bandTop, drawing.xOffset + BandCells * s - 1, bandTop + s - 1,
                        drawing.background);
        // Rows are 1-based, so row r is rows[r - 1].
        const LunarRow& days = rows[static_cast<size_t>(row - 1)];
        const double y = drawing.yOffset + std::floor((n - 0.5) * s);
        for (int j = 1; j <= days.Days(); ++j) {
            const double x = drawing.xOffset + std::floor(s * (j - 0.5));
            const astro::MoonIlluminationResult moon =
                astro::MoonIllumination(table, days.firstRecord + j - 1, -drawing.localDayOffset);
            const MoonImage image = MoonImageShape(x, y, cells.radius, cells.imagePoints, moon.illuminatedFraction,
                                                   moon.brightLimbAngle, drawing.southUp);
            DrawMoonImage(surface, image, x, y, cells.radius, drawing.colours);
        }
    }
}

} // namespace calendar
