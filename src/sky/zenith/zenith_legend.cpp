/*
 * Draws the chart's legend as two stacks resting on the bottom edge. The left stack lists the
 * grids chosen in the options. The right stack lists the name layers and the background layers,
 * the latter read from milkyWayDrawn and zodiacalLightDrawn, which are set while painting.
 * PlotLegend therefore only shows those swatches after the background layers have been drawn.
 * Swatch colours come from MilkyColour and ZodiacColour against the current sky colour.
 */
#include "sky/zenith/zenith_legend.h"

#include "sky/zenith/isophote_colours.h"
#include "sky/zenith/zenith_chart.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <QString>

#include <vector>

namespace sky {

namespace {

// The chart picture below which the equatorial line of a full left stack is shortened.
constexpr double ShortEquatorialTwips = 7500;

enum class Swatch { None, MilkyWay, ZodiacalLight };

struct LegendLine {
    QString text;
    QColor colour;
    Swatch swatch = Swatch::None;
};

std::vector<LegendLine> LeftStack(const ZenithChart& chart)
{
    const SkyViewOptions& o = chart.options;
    const SkyViewColours& c = chart.colours;
    std::vector<LegendLine> lines;
    // With the grids switched off, the left stack is empty whatever the single grid options say.
    if (!o.HORIZONGRIDSON)
        return lines;
    // For each circle, its full grid takes precedence over its single line, so each circle adds at
    // most one entry.
    if (o.SHOWEQUATORIALGRID)
        lines.push_back({QStringLiteral("Equatorial grid"), c.equator});
    else if (o.SHOWEQUATOR)
        lines.push_back({QStringLiteral("Equator"), c.equator});
    if (o.SHOWECLIPTICGRID)
        lines.push_back({QStringLiteral("Ecliptic grid"), c.ecliptic});
    else if (o.SHOWECLIPTIC)
        lines.push_back({QStringLiteral("Ecliptic"), c.ecliptic});
    if (o.SHOWGALACTICGRID)
        lines.push_back({QStringLiteral("Galactic grid"), c.galactic});
    else if (o.SHOWGALACTIC)
        lines.push_back({QStringLiteral("Galactic equator"), c.galactic});
    if (o.SHOWALTAZGRID)
        lines.push_back({QStringLiteral("Altitude + azimuth"), c.grid});
    // The text is shortened only when all four entries are present, the first being the equatorial
    // grid, on a picture under 7500 twips.
    if (o.SHOWEQUATORIALGRID && lines.size() == 4 && chart.view.pictureTwips < ShortEquatorialTwips)
        lines.front().text = QStringLiteral("Equatorial");
    return lines;
}

std::vector<LegendLine> RightStack(const ZenithChart& chart)
{
    const SkyViewOptions& o = chart.options;
    const SkyViewColours& c = chart.colours;
    std::vector<LegendLine> lines;
    if (o.HORIZONLABELSON) {
        if (o.SHOWSTARNAMES && o.HORIZONSTARSON) {
            lines.push_back({QStringLiteral("Star names"), c.starName});
            // With "All Planets" the planets are the moment's objects, so no planet names entry is
            // listed.
            if (!chart.AllPlanets())
                lines.push_back({QStringLiteral("Planet names"), c.planetName});
        }
        if (o.SHOWCONSTELLATIONS)
            lines.push_back({QStringLiteral("Constellations"), c.constellation});
    }
    // A swatch is listed only for a layer the painting actually drew, not merely one switched on.
    if (o.HORIZONBACKGROUNDON) {
        if (chart.milkyWayDrawn)
            lines.push_back({QStringLiteral("Milky way"), QColor(), Swatch::MilkyWay});
        if (chart.zodiacalLightDrawn)
            lines.push_back({QStringLiteral("Zodiacal light"), QColor(), Swatch::ZodiacalLight});
    }
    return lines;
}

void FillBox(ui::Surface& surface, double left, double top, double width, double height, const QColor& colour)
{
    // y grows upward, so the box extends down from top to top − height.
    surface.FillBox(left, top, left + width, top - height, colour);
}

// Draws the swatch whose box has its top-left corner at (left, top) and returns the last colour used.
QColor DrawSwatch(ui::Surface& surface, const ZenithChart& chart, Swatch swatch, double left, double top,
                  double width, double height)
{
    const SkyViewOptions& o = chart.options;
    const QColor sky = chart.skyColour;
    FillBox(surface, left, top, width, height, sky);
    const double middle = top - height / 2;
    if (swatch == Swatch::MilkyWay) {
        auto colour = [&](char level) { return MilkyColour(level, 'A', o.MILKYSTEP / 5.0, sky); };
        // In line mode, the Milky Way swatch is a dotted line through the box's middle, in the
        // level 'H' colour.
        if (o.MILKYLINES) {
            surface.SetLineStyle(ui::LineStyle::Dot);
            surface.Line(left, middle, left + width, middle, colour('H'));
            return colour('H');
        }
        // When the zodiacal light is shown filled, the Milky Way swatch is hatched instead, so the
        // two can be told apart.
        if (o.SHOWZODIAC && !o.ZODIACLINES) {
            surface.SetFillColour(colour('H'));
            surface.SetFillStyle(ui::FillStyle::UpwardDiagonal);
            surface.SetLineStyle(ui::LineStyle::Invisible);
            surface.Box(left, top, left + width, top - height, colour('H'));
            return colour('H');
        }
        // The narrower box overwrites the left part of the wider one. The left third gets 'B', the
        // middle third 'A' and the last third keeps the sky colour. The returned colour becomes
        // the legend text's colour.
        FillBox(surface, left, top, width * 2 / 3, height, colour('A'));
        FillBox(surface, left, top, width / 3, height, colour('B'));
        return colour('B');
    }
    auto colour = [&](char level) { return ZodiacColour(level, 'A', o.ZODIACSTEP / 10.0, sky); };
    if (o.ZODIACLINES) {
        surface.SetLineStyle(ui::LineStyle::Dot);
        surface.Line(left, middle, left + width, middle, colour('S'));
        return colour('S');
    }
    // Three nested boxes, widest first. With width 12, 0–3 is 'T', 3–6 'P', 6–9 'H' and 9–12 stays
    // sky.
    FillBox(surface, left, top, width * 3 / 4, height, colour('H'));
    FillBox(surface, left, top, width / 2, height, colour('P'));
    FillBox(surface, left, top, width / 4, height, colour('T'));
    return colour('T');
}

} // namespace

void PlotLegend(ui::Surface& surface, const ZenithChart& chart)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(false);
    const ZenithView& v = chart.view;
    const double h = surface.TextHeight();

    const std::vector<LegendLine> left = LeftStack(chart);
    for (std::size_t i = 0; i < left.size(); ++i)
        surface.DrawText(v.left, v.bottom + double(left.size() - i) * h, left[i].text, left[i].colour);

    const std::vector<LegendLine> right = RightStack(chart);
    const double boxWidth = 3 * h;
    const double boxHeight = 0.75 * h;
    for (std::size_t i = 0; i < right.size(); ++i) {
        const LegendLine& line = right[i];
        const double top = v.bottom + double(right.size() - i) * h;
        double textRight = v.right;
        QColor colour = line.colour;
        if (line.swatch != Swatch::None) {
            // The box stands one unit in from the right edge, and its text ends one unit left of
            // the box.
            const double boxLeft = v.right - 1 - boxWidth;
            // The Milky Way box is lowered by an eighth of its height; the zodiacal light box is
            // not.
            const double boxTop = line.swatch == Swatch::MilkyWay ? top - boxHeight / 8 : top;
            colour = DrawSwatch(surface, chart, line.swatch, boxLeft, boxTop, boxWidth, boxHeight);
            textRight = boxLeft - 1;
        }
        // Right-aligned: the text's width is subtracted from its right end.
        surface.DrawText(textRight - surface.TextWidth(line.text), top, line.text, colour);
    }
}

} // namespace sky
