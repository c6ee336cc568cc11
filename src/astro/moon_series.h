#pragma once
// The periodic terms of the Moon's ecliptic longitude, latitude and distance.
#include <array>

namespace astro {

// Multiples of the fundamental arguments D (mean elongation), M (the Sun's mean anomaly),
// M' (the Moon's mean anomaly) and F (argument of latitude) in one periodic term.
struct LunarArgumentMultiples {
    int d;
    int m;
    int mPrime;
    int f;
};

struct LongitudeDistanceTerm {
    LunarArgumentMultiples multiples;
    int longitude; // coefficient of the sine, 1e-6 degree
    int distance;  // coefficient of the cosine, 0.001 km
};

struct LatitudeTerm {
    LunarArgumentMultiples multiples;
    int latitude; // coefficient of the sine, 1e-6 degree
};

inline constexpr int MoonSeriesRows = 60;

struct MoonSeriesTables {
    std::array<LongitudeDistanceTerm, MoonSeriesRows> longitudeDistance;
    std::array<LatitudeTerm, MoonSeriesRows> latitude;
};

// The truncated ELP-2000/82 series, rows in published order (Meeus, Astronomical Algorithms
// 2nd ed., Tables 47.A and 47.B). Constant data: a run needs no set-up step before using it.
extern const MoonSeriesTables MoonSeries;

} // namespace astro
