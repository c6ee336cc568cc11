/*
 * Draws the "All Planets" legend across a strip divided into equal slots, one for each toolbar
 * button. ShownBodies picks the bodies and their colours from the preferences, PlanetLegendSlots
 * gives each body's slot, PlanetLegendName picks the longest name that leaves room for the sample,
 * and Sample draws a band piece for the Moon or a symbol or tick with a bar for a planet. The font
 * is shrunk to the strip before any measuring, and the guard restores the surface's state
 * afterwards.
 */
#include "graph/text/planet_legend.h"

#include "astro/planet_tables.h"
#include "graph/overlays/draw_symbol.h"
#include "graph/overlays/planet_display.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace graph {

namespace {

// The Moon plus the planets; the Names entries are indexed by this same body number.
constexpr int BodyCount = 1 + astro::PlanetTotal;

struct BodyNames {
    const char* full;
    const char* shorter;
    const char* twoLetters;
};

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
    // Only INPUTBAR values 1 to 4 count as a shown input bar; without one, the select button is
    // taken as shown whatever SELECTIONBUTTON says.
    const bool inputBarShown = preferences.INPUTBAR >= 1 && preferences.INPUTBAR <= 4;
    return data::IsOn(preferences.SELECTIONBUTTON) || !inputBarShown;
}

// Where the names fit a line of text in the strip: the present font, or one scaled down to it.
void FitFontToStrip(ui::Surface& surface, double stripHeight)
{
    const double textHeight = surface.TextHeight();
    // The non-positive test guards the division below. For example, a 10-point font with a text
    // height of 20 in a strip of height 15 becomes 7.5 points.
    if (textHeight <= stripHeight || textHeight <= 0)
        return;
    surface.SetFontSize(surface.CurrentFont().pointSizeF() * stripHeight / textHeight);
}

struct Body {
    int body = 0; // 0 the Moon, 1 to 7 Mercury to Neptune
    QColor colour;
    int symbol = 0;
};

std::vector<Body> ShownBodies(const data::Preferences& preferences, bool moonShown, bool printing)
{
    std::vector<Body> bodies;
    if (moonShown) {
        const std::int32_t moon = printing ? preferences.PRINTMOONCOLOUR : preferences.MOONCOLOUR;
        // The Moon keeps symbol 0 because it is drawn as a band piece, never as a symbol.
        bodies.push_back({0, ui::ColourFromWindowsRgb(moon)});
    }
    for (int k = 0; k < astro::PlanetTotal; ++k) {
        // Planet k becomes body k + 1, which matches both the Names index and the slot firstPlanet
        // + k.
        const PlanetDisplay display = PlanetDisplayOf(astro::AllPlanets[std::size_t(k)], preferences, printing);
        if (display.shown)
            bodies.push_back({k + 1, display.colour, display.symbol});
    }
    return bodies;
}

// The sample of a mark after a name, along the strip's middle: a symbol (or a tick) and a bar.
struct Sample {
    ui::Surface& surface;
    double middle = 0;
    int symbolSize = 2;      // half-size, device pixels
    double symbolWidth = 0;  // surface units
    double barLength = 0;
    int pen = 1;
    bool symbols = false;

    double Width() const { return symbolWidth + barLength; }

    void Moon(double left, const QColor& colour) const
    {
        // The Moon's piece is symbolSize pixels tall, centred on the middle, and spans the
        // sample's full width.
        const double half = symbolSize / 2.0 * std::fabs(surface.UnitsPerPixelY());
        surface.FillBox(left, middle - half, left + Width(), middle + half, colour);
    }

    void Planet(double left, const Body& body) const
    {
        // The symbol or tick is centred in the symbolWidth space; the bar follows it.
        const double x = left + symbolWidth / 2;
        if (symbols) {
            DrawSymbol(surface, body.symbol, body.colour, symbolSize, PointsRight, pen, x, middle);
        } else {
            // Without symbols a rising is a tick across the line, three pens wide.
            const double half = symbolSize * std::fabs(surface.UnitsPerPixelY());
            // The tick is 2 × symbolSize pixels long.
            surface.SetDrawWidth(3 * pen);
            surface.Line(x, middle - half, x, middle + half, body.colour);
        }
        // The pen is reset before the bar because the tick left the width at three pens.
        surface.SetDrawWidth(pen);
        surface.Line(left + symbolWidth, middle, left + Width(), middle, body.colour);
    }
};

} // namespace

PlanetSlots PlanetLegendSlots(const data::Preferences& preferences)
{
    const int select = SelectButtonShown(preferences) ? 1 : 0;
    // With the select button shown there are 13 slots, the Moon goes in slot 3 and Mercury in slot
    // 4; without it, 12 slots, 2 and 3.
    return {12 + select, 2 + select, 3 + select};
}

QString PlanetLegendName(int body, const std::function<bool(const QString&)>& fits)
{
    // An out-of-range body is clamped to the first or last entry of Names, so the lookup stays
    // inside the array.
    const BodyNames& names = Names[static_cast<std::size_t>(std::clamp(body, 0, BodyCount - 1))];
    for (const char* name : {names.full, names.shorter})
        if (fits(QLatin1String(name)))
            return QLatin1String(name);
    // The two-letter form is returned without a test, so it may overflow a very narrow slot.
    return QLatin1String(names.twoLetters);
}

void PlanetLegend(const TextStrip& strip, const data::Preferences& preferences, bool moonShown, bool printing,
                  int pen)
{
    ui::Surface& surface = strip.surface;
    ui::SurfaceStateGuard guard(surface);
    surface.SetDrawMode(ui::DrawMode::Copy);
    if (!printing)
        surface.Cls();
    // The font is scaled before the measures below, so every text width and height after this
    // point uses the fitted font.
    FitFontToStrip(surface, strip.height);

    const double stripPixels = strip.height / std::fabs(surface.UnitsPerPixelY());
    Sample sample{surface, strip.Y(strip.height / 2)};
    // symbolSize is half the strip's height in pixels, less one, but at least 2: a 20-pixel strip
    // gives 9, and so a symbol width of 18 pixels.
    sample.symbolSize = std::max(2, static_cast<int>(stripPixels / 2) - 1);
    sample.symbolWidth = 2 * sample.symbolSize * std::fabs(surface.UnitsPerPixelX());
    sample.barLength = 2 * surface.TextWidth(QStringLiteral("X"));
    sample.pen = pen;
    sample.symbols = data::IsOn(printing ? preferences.USEPRINTSYMBOL : preferences.USESCREENSYMBOL);

    const PlanetSlots placement = PlanetLegendSlots(preferences);
    const double slotWidth = strip.Width() / placement.count;
    const double gap = surface.TextWidth(QStringLiteral(" "));
    const double nameTop = strip.Y((strip.height - surface.TextHeight()) / 2);
    for (const Body& body : ShownBodies(preferences, moonShown, printing)) {
        const int slot = body.body == 0 ? placement.moon : placement.firstPlanet + body.body - 1;
        const QString name = PlanetLegendName(body.body, [&](const QString& text) {
            // A name fits when the name, one blank and the whole sample together stay within one
            // slot.
            return surface.TextWidth(text) + gap + sample.Width() <= slotWidth;
        });
        // The value DrawText returns, plus one blank, is where the sample starts.
        const double sampleLeft = surface.DrawText(strip.left + slot * slotWidth, nameTop, name, Qt::black) + gap;
        if (body.body == 0)
            sample.Moon(sampleLeft, body.colour);
        else
            sample.Planet(sampleLeft, body);
    }
}

} // namespace graph
