#pragma once
// How each planet is shown: its toolbar switch, the colour of its marks and its symbol.
#include "astro/planet_tables.h"
#include "data/preferences.h"

#include <QColor>

namespace graph {

struct PlanetDisplay {
    bool shown = false; // DisplayMercury ... DisplayNeptune, flipped by the planet buttons
    QColor colour;      // of its marks and legend sample
    int symbol = 1;     // MERCURYSYMBOL ... NEPTUNESYMBOL
};

// The planet's own colour: MERCURYCOLOUR ..., on paper PRINTMERCURYCOLOUR ...
QColor PlanetColour(astro::Planet planet, const data::Preferences& preferences, bool printing);

// The colour is the planet's own (MERCURYCOLOUR ..., on paper PRINTMERCURYCOLOUR ...) when
// USESCREENCOLOUR (on paper USEPRINTCOLOUR) is on, else black.
PlanetDisplay PlanetDisplayOf(astro::Planet planet, const data::Preferences& preferences, bool printing);

} // namespace graph
