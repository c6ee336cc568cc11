/*
 * Draws the legend of a text strip: a name in a fixed slot for the Moon when shown and for each
 * shown planet, followed by a colour sample. Slots come from PlanetLegendSlots. Each name shortens
 * from full, to short, to two letters until the name plus its sample fits the slot. The font is
 * first shrunk to the strip's height, and the guard restores the surface's state on leaving.
 */
#include "graph/planet_legend.h"

#include "astro/planet_tables.h"
#include "graph/draw_symbol.h"
#include "graph/planet_display.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace graph {

namespace {

// Index 0 is the Moon and index k + 1 is planet k.
constexpr int BodyCount = 1 + astro::PlanetTotal;

struct BodyNames {
    const char* full;
    const char* shorter;
    const char* twoLetters;
};

// Rows follow the body index: the Moon, then the planets in astro::Planet's order.
constexpr std::array<BodyNames, BodyCount> Names{{
    {"Moon", "Moon", "Mo"},
    {"Mercury", "Merc", "Me"},
    {"Venus", "Ven", "Ve"},
    {"Mars", "Mars", "Ma"},
    {"Jupiter", "Jupit", "Ju"},
    {"Saturn", "Satu", "Sa"},
    {"Uranus", "Uran", "Ur"},
    {"Neptune", "Nept", "Ne"},
}};

bool SelectButtonShown(const data::Preferences& preferences)
{
    // Only INPUTBAR values 1 through 4 count as a shown input bar. Any other value shows the
    // select button even with SELECTIONBUTTON off.
    const bool inputBarShown = preferences.INPUTBAR >= 1 && preferences.INPUTBAR <= 4;
    return data::IsOn(preferences.SELECTIONBUTTON) || !inputBarShown;
}

// Where the names fit a line of text in the strip: the present font, or one scaled down to it.
void FitFontToStrip(ui::Surface& surface, double stripHeight)
{
    const double textHeight = surface.TextHeight();
    if (textHeight <= stripHeight || textHeight <= 0)
        return;
    // The point size is scaled by the ratio of heights. For example, text 20 units high in a
    // 15-unit strip turns a 10-point font into 7.5 points. A non-positive height returns earlier,
    // avoiding division by zero.
    surface.SetFontSize(surface.CurrentFont().pointSizeF() * stripHeight / textHeight);
}

struct Entry {
    int body = 0;
    QColor colour;
    // The Moon's entry is the only one with symbol 0, which selects the filled band instead of a
    // symbol.
    int symbol = 0; // 0: the Moon's band
};

} // namespace

PlanetSlots PlanetLegendSlots(const data::Preferences& preferences)
{
    const int select = SelectButtonShown(preferences) ? 1 : 0;
    // A shown select button adds one to each of the three values.
    return {12 + select, 2 + select, 3 + select};
}

QString PlanetLegendName(int body, const std::function<bool(const QString&)>& fits)
{
    // An out-of-range body is clamped to 0..BodyCount - 1, giving the Moon's or Neptune's names
    // instead of reading past the table.
    const BodyNames& names = Names[static_cast<std::size_t>(std::clamp(body, 0, BodyCount - 1))];
    for (const char* name : {names.full, names.shorter})
        if (fits(QLatin1String(name)))
            return QLatin1String(name);
    // The two-letter name is returned without a fit test.
    return QLatin1String(names.twoLetters);
}

void PlanetLegend(const TextStrip& strip, const data::Preferences& preferences, bool moonShown, bool printing,
                  int pen)
{
    ui::Surface& surface = strip.surface;
    ui::SurfaceStateGuard guard(surface);
    surface.SetDrawMode(ui::DrawMode::Copy);
    // Only the screen strip is cleared. A print draws over the page as it stands.
    if (!printing)
        surface.Cls();
    FitFontToStrip(surface, strip.height);

    std::vector<Entry> entries;
    if (moonShown)
        entries.push_back({0, ui::ColourFromWindowsRgb(printing ? preferences.PRINTMOONCOLOUR : preferences.MOONCOLOUR), 0});
    for (int k = 0; k < astro::PlanetTotal; ++k) {
        const PlanetDisplay display = PlanetDisplayOf(astro::AllPlanets[static_cast<std::size_t>(k)], preferences, printing);
        if (display.shown)
            entries.push_back({k + 1, display.colour, display.symbol});
    }

    const PlanetSlots placement = PlanetLegendSlots(preferences);
    // Slots are equal shares of the strip; for example, a width of 1300 over 13 slots gives 100
    // each.
    const double slotWidth = strip.Width() / placement.count;
    const double unit = std::fabs(surface.UnitsPerPixelX());
    const double gap = surface.TextWidth(QStringLiteral(" "));
    // This is half the strip's height in pixels less one, at least 2. For example, a 30-pixel
    // strip gives 14.
    const int symbolSize = std::max(2, static_cast<int>(strip.height / std::fabs(surface.UnitsPerPixelY()) / 2) - 1);
    const double symbolWidth = 2 * symbolSize * unit;
    const double barLength = 2 * surface.TextWidth(QStringLiteral("X"));
    const double sampleWidth = gap + symbolWidth + barLength;
    const double middle = strip.Y(strip.height / 2);

    for (const Entry& entry : entries) {
        // Every body keeps its own slot whether or not the others are shown, so hidden planets
        // leave gaps.
        const int slot = entry.body == 0 ? placement.moon : placement.firstPlanet + entry.body - 1;
        const double left = strip.left + slot * slotWidth;
        const QString name = PlanetLegendName(
            entry.body, [&](const QString& text) { return surface.TextWidth(text) + sampleWidth <= slotWidth; });
        // The name is centred vertically in the strip, and DrawText returns where it ends, which
        // places the sample after it.
        const double nameEnd = surface.DrawText(left, strip.Y((strip.height - surface.TextHeight()) / 2), name, Qt::black);
        const double sampleLeft = nameEnd + gap;
        if (entry.symbol == 0) {
            // The Moon's band is symbolSize pixels tall, centred on the strip's middle, and as
            // long as a planet's symbol and bar together.
            const double half = symbolSize / 2.0 * std::fabs(surface.UnitsPerPixelY());
            surface.FillBox(sampleLeft, middle - half, sampleLeft + symbolWidth + barLength, middle + half, entry.colour);
            continue;
        }
        // The symbol points right and is centred in its width, and the bar follows at the current
        // pen width.
        const double symbolX = sampleLeft + symbolWidth / 2;
        DrawSymbol(surface, entry.symbol, entry.colour, symbolSize, PointsRight, pen, symbolX, middle);
        surface.SetDrawWidth(pen);
        surface.Line(sampleLeft + symbolWidth, middle, sampleLeft + symbolWidth + barLength, middle, entry.colour);
    }
}

} // namespace graph
