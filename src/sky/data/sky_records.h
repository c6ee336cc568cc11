#pragma once
// The records of the sky tables: stars, named objects, constellation labels and isophote sets, in
// whichever frame their stage holds (catalogue, date or horizon).
#include <cstdint>
#include <string>
#include <vector>

namespace sky {

// A star. RA/Dec radians; in the horizon stage RA holds the azimuth (from north through east, not
// reduced: -Pi/2 .. 3 Pi/2) and Dec the altitude.
struct CatalogueStar {
    float RA = 0;
    float Dec = 0;
    float Magnitude = 0;          // visual
    std::int16_t SpectralClass = 0; // character code of the class letter ('O', 'B', ... 'M'); 0 none
    bool AboveHorizon = false;    // horizon stage only
    float Extinction = 0;         // magnitudes, horizon stage only
};

// A star name or a planet, in the same frames as CatalogueStar.
struct NamedSkyObject {
    float RA = 0;
    float Dec = 0;
    std::string Name;             // 16 characters, Windows-1252, left-aligned, padded with spaces
    float Magnitude = 0;
    std::int16_t ColourClass = 0; // planets only: character code of a colour letter
    bool AboveHorizon = false;    // planets: also false for a planet drawn as the chosen object
    float Extinction = 0;
};

// A constellation's label point, in the same frames as CatalogueStar.
struct ConstellationLabel {
    float RA = 0;
    float Dec = 0;
    std::string Abbreviation; // 3 characters, the upper-case key of ConstellationName
    char LabelStyle = ' ';    // 'M', 'N', 'T' or other
    bool AboveHorizon = false; // horizon stage only
};

// One point of an isophote set, radians. Catalogue stage: galactic (l, b) for the Milky Way,
// (elongation from the Sun along the ecliptic, ecliptic latitude) for the zodiacal light; date
// stage: (right ascension, declination) of the moment; horizon stage: (azimuth, altitude).
struct SkyPoint {
    float X = 0;
    float Y = 0;
};

// One isophote: a closed polygon (filled set) or a polyline (line set) over the set's points.
struct IsophoteLine {
    int FirstPoint = 0;  // inclusive, ONE-based range of indices into the set's points;
    int LastPoint = 0;   // the reader keeps only 1 <= FirstPoint <= LastPoint <= point count
    char Level = 'A';    // 'A' the faintest isophote, later letters brighter
    bool Visible = false; // horizon stage: at least one point at or above the horizon
};

struct IsophoteSet {
    std::vector<IsophoteLine> Lines;
    std::vector<SkyPoint> Points;
};

} // namespace sky
