/*
 * For each visible day line, the weekday is found from the line's date via GridJulian. A short
 * block is filled at either end of the line when that weekday's evening or morning is chosen in
 * the preferences. The colour comes from the weekend preference under sky colours, else light
 * grey. DrawWeekendMarks draws nothing unless SHOWWEEKEND is on.
 */
#include "graph/overlays/weekend_marks.h"

#include "graph/day/day_line_canvas.h"
#include "graph/layout/graph_geometry.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/rounding.h"
#include "graph/text/grid_placement.h"
#include "ui/windows_colour.h"

#include <algorithm>

namespace graph {

namespace {

// A Windows RGB value, converted through ColourFromWindowsRgb like the preference colours.
constexpr int LightGrey = 0xC0C0C0;

// The weekday of GridJulian's number: 1 Tuesday ... 6 Sunday, 7 Monday; so w - 1 counts the day
// before from Monday as 0.
int WeekdayOf(int julianNumber)
{
    // The double modulo keeps negative numbers in 0..6; for example -1 gives ((-1 % 7) + 7) % 7 =
    // 6. Mapping 0 to 7 yields 1..7, so w - 1 indexes 0..6.
    const int w = ((julianNumber % 7) + 7) % 7;
    return w == 0 ? 7 : w;
}

QColor MarkColour(const GraphState& state, const data::Preferences& preferences)
{
    const bool skyColours = data::IsOn(state.Printing ? preferences.USEPRINTSKYCOLOUR : preferences.USESKYCOLOUR);
    if (!skyColours)
        return ui::ColourFromWindowsRgb(LightGrey);
    return ui::ColourFromWindowsRgb(state.Printing ? preferences.PRINTWEEKENDCOLOUR : preferences.WEEKENDCOLOUR);
}

} // namespace

void WeekendMarks(const PaintContext& paint)
{
    const GraphState& state = paint.state;
    const data::Preferences& preferences = paint.preferences;
    const GraphGeometry& g = state.Geometry;
    const DrawPixels pixels = SetDrawPix(state);
    const bool dayMode = IsDayMode(preferences);
    const double zoneHours = SetStandardTime(state.Site).zoneHours;
    const QColor colour = MarkColour(state, preferences);
    DayLineCanvas canvas(paint.pictures.graph, g.Landscape);

    // The mark's length is in pixels, at least 1. For example, 28 hour pixels in portrait give 28
    // / 7 = 4.
    const int length = std::max(1, RoundInt(pixels.hour / (g.Landscape ? 5.0 : 7.0)));
    const int lineEnd = TimePixel(g.Line(), g.LastHour, pixels.hour);
    auto mark = [&](bool atFirstHour, int firstRow) {
        // Fill takes inclusive ends, so a start of lineEnd - length + 1 puts the block's last
        // pixel on lineEnd.
        const int start = atFirstHour ? 0 : lineEnd - length + 1;
        canvas.Fill(start, firstRow, start + length - 1, firstRow + pixels.day - 1, colour);
    };

    for (int n = 0; n < g.VisibleDays; ++n) {
        const double lineDate = g.SectionStart + n;
        // Every row of a single-night list is the same night.
        const double named = state.Type == GraphType::List ? state.GraphStart : lineDate;
        // Rounding the grid Julian number before taking the weekday keeps a fractional date on its
        // whole day.
        const int w = WeekdayOf(RoundInt(GridJulian(named, dayMode, zoneHours)));
        const bool evening = data::IsOn(preferences.MARKDAYEVEN[static_cast<std::size_t>(w - 1)]);
        // In day mode, the morning shares the evening's date and index. In night mode, the morning
        // belongs to the next date, so w % 7 is the slot after w - 1, with 7 wrapping to 0.
        const bool morning = data::IsOn(preferences.MARKDAYMORN[static_cast<std::size_t>(dayMode ? w - 1 : w % 7)]);
        const int firstRow = LineFirstRow(n, pixels.day);
        // The evening's end is the first hour in night mode and the last in day mode; the morning
        // takes the other end.
        if (evening)
            mark(!dayMode, firstRow);
        if (morning)
            mark(dayMode, firstRow);
    }
}

void DrawWeekendMarks(const PaintContext& paint)
{
    if (data::IsOn(paint.preferences.SHOWWEEKEND))
        WeekendMarks(paint);
}

} // namespace graph
