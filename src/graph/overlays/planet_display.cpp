/*
 * Each planet is mapped to its own preference fields through a table of pointers to members,
 * indexed by the planet's enum value. One lookup therefore reads that planet's shown flag, screen
 * or print colour, and symbol. PlanetDisplayOf builds on PlanetColour, and uses black when the
 * colour switch for the current output is off.
 */
#include "graph/overlays/planet_display.h"

#include "ui/windows_colour.h"

namespace graph {

namespace {

using P = data::Preferences;

// Each field is a pointer to a member of Preferences, read as preferences.*field, so the row order
// must follow astro::Planet.
struct PlanetKeys {
    std::int16_t P::*shown;
    std::int32_t P::*colour;
    std::int32_t P::*printColour;
    std::int16_t P::*symbol;
};

// Mercury to Neptune, in the order of astro::Planet.
constexpr PlanetKeys Keys[astro::PlanetTotal] = {
    {&P::DisplayMercury, &P::MERCURYCOLOUR, &P::PRINTMERCURYCOLOUR, &P::MERCURYSYMBOL},
    {&P::DisplayVenus, &P::VENUSCOLOUR, &P::PRINTVENUSCOLOUR, &P::VENUSSYMBOL},
    {&P::DisplayMars, &P::MARSCOLOUR, &P::PRINTMARSCOLOUR, &P::MARSSYMBOL},
    {&P::DisplayJupiter, &P::JUPITERCOLOUR, &P::PRINTJUPITERCOLOUR, &P::JUPITERSYMBOL},
    {&P::DisplaySaturn, &P::SATURNCOLOUR, &P::PRINTSATURNCOLOUR, &P::SATURNSYMBOL},
    {&P::DisplayUranus, &P::URANUSCOLOUR, &P::PRINTURANUSCOLOUR, &P::URANUSSYMBOL},
    {&P::DisplayNeptune, &P::NEPTUNECOLOUR, &P::PRINTNEPTUNECOLOUR, &P::NEPTUNESYMBOL},
};

} // namespace

QColor PlanetColour(astro::Planet planet, const data::Preferences& preferences, bool printing)
{
    // The planet's integer value is the row index, so it must lie below astro::PlanetTotal.
    const PlanetKeys& keys = Keys[static_cast<int>(planet)];
    return ui::ColourFromWindowsRgb(preferences.*(printing ? keys.printColour : keys.colour));
}

PlanetDisplay PlanetDisplayOf(astro::Planet planet, const data::Preferences& preferences, bool printing)
{
    const PlanetKeys& keys = Keys[static_cast<int>(planet)];
    // Printing reads USEPRINTCOLOUR and the screen reads USESCREENCOLOUR. With it off, every
    // planet's marks come out black.
    const bool ownColour = data::IsOn(printing ? preferences.USEPRINTCOLOUR : preferences.USESCREENCOLOUR);
    PlanetDisplay display;
    display.shown = data::IsOn(preferences.*keys.shown);
    display.colour = ownColour ? PlanetColour(planet, preferences, printing) : QColor(Qt::black);
    // The symbol number is copied as stored, widened from int16 to int.
    display.symbol = preferences.*keys.symbol;
    return display;
}

} // namespace graph
