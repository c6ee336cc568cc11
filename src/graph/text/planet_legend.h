#pragma once
// The legend of "All Planets": under each of the toolbar's Moon and planet buttons, the body's name
// and a sample of its mark.
#include "data/preferences.h"
#include "graph/text/text_strip.h"

#include <QString>

#include <functional>

namespace graph {

// The toolbar slot of the "M&oon" button and of each planet's button, and the slot count, in the
// "All Planets" row: "Now", "Dus&k", "M&oon", Mercury ... Neptune, "M&ask", "&Grid", all one slot
// further right when the "&Select" button takes the first slot (SELECTIONBUTTON on, or no input bar).
struct PlanetSlots {
    int count = 12;
    int moon = 2;
    int firstPlanet = 3; // Mercury; the others follow in the order of astro::Planet
};
PlanetSlots PlanetLegendSlots(const data::Preferences& preferences);

// The longest of a body's names that fits: full ("Mercury"), short ("Merc") or two letters ("Me").
// body: 0 the Moon, 1 to 7 Mercury to Neptune.
QString PlanetLegendName(int body, const std::function<bool(const QString&)>& fits);

// PlanetLegend: for the Moon when moonShown and each planet that is shown, its name and its mark's
// sample (the planet's symbol pointing as at a rising, or a tick where symbols are off
// (USESCREENSYMBOL, on paper USEPRINTSYMBOL), and a short bar; a piece of band for the Moon), in
// its colour (PlanetDisplayOf). The names take a smaller font where the strip is lower
// than a line of text. pen: the width of a graph pixel's line, PrintPixelFactor on paper.
void PlanetLegend(const TextStrip& strip, const data::Preferences& preferences, bool moonShown, bool printing,
                  int pen);

} // namespace graph
