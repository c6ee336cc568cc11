/*
 * Draws the altitude-mask legend into a text strip. FitMaskLegend decides how much of the name to
 * keep and how wide the bar may be by measuring candidate strings with the width function it is
 * given. AltMaskLegend then paints the name, a background bar, a coloured cell for each active set
 * level, and altitude digits at the cell ends. The surface's draw state is restored by the guard
 * when AltMaskLegend returns.
 */
#include "graph/text/mask_legend.h"

#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace graph {

namespace {

constexpr int CellCount = data::MaskLevelCount;

} // namespace

MaskLegendFit FitMaskLegend(const QString& maskName, double stripWidth,
                            const std::function<double(const QString&)>& textWidth)
{
    struct Form {
        int nameLength; // -1: the whole name
        const char* gap;
        const char* cell;
    };
    // The forms are tried widest first and the loop stops at the first that fits; when none fits,
    // fit keeps the last, narrowest form even though it overflows the strip.
    constexpr std::array<Form, 3> forms{{{-1, "      00", "00000"}, {-1, "00", "0000"}, {4, "0", "000"}}};
    MaskLegendFit fit;
    for (const Form& form : forms) {
        fit.name = form.nameLength < 0 ? maskName : maskName.left(form.nameLength);
        fit.barLeft = textWidth(fit.name) + textWidth(QLatin1String(form.gap));
        // A cell is as wide as its digit pattern, so each cell leaves room for an altitude number
        // centred on its right end.
        fit.barLength = CellCount * textWidth(QLatin1String(form.cell));
        if (fit.barLeft + fit.barLength <= stripWidth)
            break;
    }
    return fit;
}

void AltMaskLegend(const TextStrip& strip, const QString& maskName, const MaskLevels& levels,
                   const QColor& barColour, bool printing)
{
    ui::Surface& surface = strip.surface;
    ui::SurfaceStateGuard guard(surface);
    surface.SetDrawMode(ui::DrawMode::Copy);
    if (!printing)
        surface.Cls();
    const MaskLegendFit fit =
        FitMaskLegend(maskName, strip.Width(), [&](const QString& text) { return surface.TextWidth(text); });
    const double textHeight = surface.TextHeight();
    // textTop is clamped to 0 when the font is taller than the strip; the name is centred by
    // drawing it at half of that gap.
    const double textTop = std::max(0.0, strip.height - textHeight);
    surface.DrawText(strip.left, strip.Y(textTop / 2), fit.name, Qt::black);

    // The bar lies in the band's upper part, where the line of digits under it leaves the room above
    // their glyphs (the ascent of a digit is below a text cell's full height).
    const double pixel = std::fabs(surface.UnitsPerPixelY());
    const double barTop = strip.Y(pixel);
    // The bar starts one pixel below the top and is a quarter of the text height tall, rounded,
    // but at least two pixels: a text height of 16 gives 4; a height of 6 gives round(1.5) = 2.
    const double barBottom = strip.Y(pixel + std::max(2 * pixel, std::round(0.25 * textHeight)));
    const double barLeft = strip.left + fit.barLeft;
    const double cell = fit.barLength / CellCount;
    const double unit = std::fabs(surface.UnitsPerPixelX());
    // The background is painted first and the cells over it; like each cell, it stops one pixel
    // short of its nominal right end.
    surface.FillBox(barLeft, barTop, barLeft + fit.barLength - unit, barBottom, barColour);
    const double digitsTop = strip.Y(textTop);
    auto label = [&](const QString& text, double x) {
        surface.DrawText(x - surface.TextWidth(text) / 2, digitsTop, text, Qt::black);
    };
    // The "0" stands at the bar's left end, and each shown level writes its altitude at its own
    // cell's right end.
    label(QStringLiteral("0"), barLeft);
    for (int i = 0; i < CellCount; ++i) {
        const MaskLevel& level = levels.levels[static_cast<std::size_t>(i)];
        // Inactive levels and levels that are not set keep the background colour and get no
        // digits.
        if (!level.active || !data::IsSetLevel(static_cast<std::int16_t>(level.level)))
            continue;
        const double cellLeft = barLeft + i * cell;
        const QColor colour = ui::ColourFromWindowsRgb(printing ? level.printColour : level.screenColour);
        surface.FillBox(cellLeft, barTop, cellLeft + cell - unit, barBottom, colour);
        label(QString::number(level.level), cellLeft + cell);
    }
}

} // namespace graph
