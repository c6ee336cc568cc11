/*
 * Draws the Milky Way and the zodiacal light from the chart's isophote tables. The Sun's altitude
 * picks a row giving the faintest level shown and the divisor of the intensity step, and nothing
 * is drawn when no row matches. The horizon stage's points are projected into a chart cache when
 * that cache is empty, and each visible line at or above the faintest level is then drawn as a
 * filled polygon or a dotted polyline in the lightened sky colour. Each draw function sets its
 * chart flag once it has passed its checks, and restores the surface's state through a guard.
 */
#include "sky/zenith/isophote_layers.h"

#include "astro/constants.h"
#include "sky/zenith/isophote_colours.h"
#include "sky/zenith/zenith_chart.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace sky {

namespace {

// The faintest level shown, and the divisor of the intensity, by the Sun's altitude.
struct LevelRow {
    // Rows are searched in order and the first threshold the Sun is at or below wins, so the
    // thresholds must ascend.
    double sunAtOrBelow;
    char faintest;
    double divisor;
};

// With the Sun at -16 degrees the first row fails and the second matches: faintest 'B', divisor
// 18. Above -10 no row matches and the Milky Way is skipped.
constexpr std::array<LevelRow, 4> MilkyRows{{{-17, 'A', 12}, {-15, 'B', 18}, {-13, 'C', 27}, {-10, 'D', 36}}};
// With the Sun at -17.5 degrees the second row matches: faintest 'D', divisor 15; above -15 the
// zodiacal light is skipped.
constexpr std::array<LevelRow, 4> ZodiacRows{{{-18, 'A', 10}, {-17, 'D', 15}, {-16, 'G', 20}, {-15, 'J', 25}}};
// The line sets take their colours this many levels higher.
constexpr int MilkyLineLevels = 8;
constexpr int ZodiacLineLevels = 15;
constexpr int Quarters = 4;

template <std::size_t N>
std::optional<LevelRow> RowFor(const std::array<LevelRow, N>& rows, double sunAltitude)
{
    for (const LevelRow& row : rows)
        if (sunAltitude <= row.sunAtOrBelow)
            return row;
    return std::nullopt;
}

// The horizon stage's points of the visible lines in chart units, projected once per geometry.
const std::vector<QPointF>& ChartPoints(const ZenithChart& chart, const IsophoteSet& set, std::vector<QPointF>& cache)
{
    // A non-empty cache is returned as it stands; an empty set leaves the cache empty, so the
    // check is made again on the next call.
    if (!cache.empty() || set.Points.empty())
        return cache;
    // Points of invisible lines keep the default point; DrawLine skips invisible lines, so they
    // are never read.
    cache.assign(set.Points.size(), QPointF());
    for (const IsophoteLine& line : set.Lines) {
        if (!line.Visible)
            continue;
        for (int i = line.FirstPoint; i <= line.LastPoint; ++i) {
            // FirstPoint and LastPoint are 1-based and inclusive, hence the i - 1.
            const SkyPoint& p = set.Points[std::size_t(i - 1)];
            cache[std::size_t(i - 1)] =
                TransformFlatSky(chart.view, p.X * astro::RadToDeg, p.Y * astro::RadToDeg);
        }
    }
    return cache;
}

std::vector<QPointF> LinePoints(const IsophoteLine& line, const std::vector<QPointF>& points)
{
    // FirstPoint 3 and LastPoint 5 give indices 2 to 4, three points; the end iterator is the
    // 0-based index just past LastPoint - 1.
    return {points.begin() + (line.FirstPoint - 1), points.begin() + line.LastPoint};
}

// The drawing of one set: which lines, in which colours, filled or dotted.
struct IsophoteStyle {
    char faintest;
    bool lineSet;
    ui::FillStyle fill;
    std::function<QColor(char level)> colour;
};

void DrawLine(ui::Surface& surface, const IsophoteLine& line, const std::vector<QPointF>& points,
              const IsophoteStyle& style)
{
    // Levels compare as characters, so 'C' passes a faintest of 'B' and 'A' does not.
    if (!line.Visible || line.Level < style.faintest)
        return;
    const std::vector<QPointF> shape = LinePoints(line, points);
    if (style.lineSet) {
        // Drawn in the dotted line style that PrepareSurface sets for line sets.
        surface.Polyline(shape, style.colour(line.Level));
        return;
    }
    surface.SetFillColour(style.colour(line.Level));
    surface.FillPolygon(shape);
}

void PrepareSurface(ui::Surface& surface, const IsophoteStyle& style)
{
    surface.SetDrawWidth(1);
    surface.SetLineStyle(style.lineSet ? ui::LineStyle::Dot : ui::LineStyle::Solid);
    surface.SetFillStyle(style.fill);
}

} // namespace

void DrawMilkyWay(ui::Surface& surface, ZenithChart& chart)
{
    const SkyViewOptions& o = chart.options;
    const std::optional<LevelRow> row = RowFor(MilkyRows, chart.SunAltitude());
    // Without a moment, or with the Sun too high, the chart's flag stays as PaintSky reset it.
    if (!o.SHOWMILKY || !row || !chart.moment)
        return;
    chart.milkyWayDrawn = true;
    const bool lineSet = o.MILKYLINES;
    // The stages are prepared before the set is read from the tables.
    EnsureMilkyStages(*chart.tables, StagesOf(*chart.moment), lineSet);
    const IsophoteSet& set = (lineSet ? chart.tables->MilkyLines : chart.tables->MilkyFilled).Horizon;
    const std::vector<QPointF>& points =
        ChartPoints(chart, set, lineSet ? chart.polygons.milkyLines : chart.polygons.milkyFilled);
    // Hatched over a filled zodiacal light, so that it stays visible beneath.
    const bool hatched = !lineSet && o.SHOWZODIAC && !o.ZODIACLINES;
    // With MILKYSTEP 36 and divisor 18, c = 2; hatched, c = 6, so the thinner hatching stands out
    // as strongly.
    const double c = o.MILKYSTEP / row->divisor * (hatched ? 3 : 1);
    const QColor sky = chart.skyColour;
    const char faintest = row->faintest;
    const IsophoteStyle style{
        faintest, lineSet, hatched ? ui::FillStyle::UpwardDiagonal : ui::FillStyle::Solid,
        [=](char level) { return MilkyColour(char(level + (lineSet ? MilkyLineLevels : 0)), faintest, c, sky); }};
    ui::SurfaceStateGuard guard(surface);
    PrepareSurface(surface, style);
    // Drawn in the set's order, each line over the ones before it.
    for (const IsophoteLine& line : set.Lines)
        DrawLine(surface, line, points, style);
}

void DrawZodiacalLight(ui::Surface& surface, ZenithChart& chart)
{
    const SkyViewOptions& o = chart.options;
    const std::optional<LevelRow> row = RowFor(ZodiacRows, chart.SunAltitude());
    if (!o.SHOWZODIAC || !row || !chart.moment)
        return;
    chart.zodiacalLightDrawn = true;
    const bool lineSet = o.ZODIACLINES;
    EnsureZodiacStages(*chart.tables, StagesOf(*chart.moment), lineSet);
    const IsophoteSet& set = (lineSet ? chart.tables->ZodiacLines : chart.tables->ZodiacFilled).Horizon;
    const std::vector<QPointF>& points =
        ChartPoints(chart, set, lineSet ? chart.polygons.zodiacLines : chart.polygons.zodiacFilled);
    const double c = o.ZODIACSTEP / row->divisor;
    const QColor sky = chart.skyColour;
    const char faintest = row->faintest;
    const IsophoteStyle style{
        faintest, lineSet, ui::FillStyle::Solid,
        [=](char level) { return ZodiacColour(char(level + (lineSet ? ZodiacLineLevels : 0)), faintest, c, sky); }};
    ui::SurfaceStateGuard guard(surface);
    PrepareSurface(surface, style);
    // Dotted lines do not cover each other, so a line set is drawn in plain order.
    if (lineSet) {
        for (const IsophoteLine& line : set.Lines)
            DrawLine(surface, line, points, style);
        return;
    }
    // The four mirrored quadrants of each level together, so that every level lies over the fainter
    // ones in all four.
    const std::size_t quarter = set.Lines.size() / Quarters;
    for (std::size_t i = 0; i < quarter; ++i)
        for (int q = 0; q < Quarters; ++q)
            DrawLine(surface, set.Lines[i + q * quarter], points, style);
}

} // namespace sky
