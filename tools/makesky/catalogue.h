#pragma once
// Stars, star names and constellation labels from the data folder of the npm package d3-celestial
// (stars.8.json, starnames.json, constellations.json; BSD-3-Clause, Olaf Frohn).
#include <QString>

#include <optional>
#include <vector>

#include "makesky/sky_sections.h"

namespace makesky {

// Every star of the file is kept to this magnitude (the naked-eye limit).
inline constexpr double FaintestStar = 6.5;

// The spectral class letter of a colour index: the class whose main-sequence intrinsic colour
// (B-V)0 at subclass 0 is the largest not above bv. Boundaries B0 -0.30, A0 -0.02, F0 +0.30,
// G0 +0.58, K0 +0.81, M0 +1.40 (Schmidt-Kaler 1982, Landolt-Boernstein New Series VI/2b); bluer
// than B0 is O.
char SpectralClassOfColour(double bv);

// A name as SKY.DAT holds it: ASCII (accents dropped), at most 16 characters; the few longer names
// of the source have fixed short forms, and any other long name is cut at a word boundary.
std::string ShortAsciiName(const QString& name);

struct Catalogue {
    std::vector<Star> stars;
    std::vector<StarName> names;
    std::vector<ConstellationLabelPoint> labels;
};

// Reads the three files of `dataFolder`; nullopt (after a message on stderr) when one is missing or
// not the expected JSON.
std::optional<Catalogue> ReadCatalogue(const QString& dataFolder);

} // namespace makesky
