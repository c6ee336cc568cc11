#pragma once
// The orbital elements of a comet or minor planet, as a record of the moving-objects file holds
// them, and the check that every set of elements passes before the engine uses it.
#include <string>
#include <string_view>

#include "astro/constants.h"

namespace astro {

inline constexpr char CometStyle = 'C';
inline constexpr char MinorPlanetStyle = 'M';

// Comet style ("C"): perihelion date T, q and e. Minor-planet style ("M"): mean anomaly M at the
// epoch, a and e. Any style letter other than "M" is read as the comet style.
struct OrbitalElements {
    char style = CometStyle;
    std::string name;
    double perihelionDate = 0;       // T, Julian day (comet style)
    double argumentOfPerihelion = 0; // omega, degrees, 0 to 360
    double ascendingNode = 0;        // Omega, degrees, 0 to 360
    double inclination = 0;          // i, degrees, -180 to 180
    double perihelionDistance = 0;   // q, AU, above 0 (comet style)
    double eccentricity = 0;         // e, 0 or more
    double meanAnomaly = 0;          // M at the epoch, degrees (minor-planet style)
    double semiMajorAxis = 0;        // a, AU, above 0 (minor-planet style)
    double epoch = 0;                // Julian day of M (minor-planet style)
    float absoluteMagnitude = static_cast<float>(NoValue); // H; -100 or less: no magnitude
    float magnitudeConstant = -1;    // G (minor-planet style) or K (comet style); -1 unknown
};

inline bool IsMinorPlanetStyle(const OrbitalElements& elements) { return elements.style == MinorPlanetStyle; }

enum class ElementsFault {
    None,
    NotFinite,                      // a field that the style uses is NaN or infinite
    PerihelionDistanceNotPositive,  // comet style, q <= 0
    SemiMajorAxisNotPositive,       // minor-planet style, a <= 0
    NegativeEccentricity,           // e < 0
    MinorPlanetNotElliptic,         // minor-planet style with e >= 1: write such orbits in comet style
    DistanceOutOfRange,             // q or a below SmallestOrbitDistance or above LargestOrbitDistance
};

// The smallest perihelion distance or semi-major axis, AU: a fiftieth of the Sun's radius. Far
// smaller distances overflow the mean motion k / q^1.5 into infinity.
inline constexpr double SmallestOrbitDistance = 1e-4;

// The largest perihelion distance or semi-major axis, AU: some 150 light years, beyond any orbit
// about the Sun. Far larger distances overflow the squares of the run's vectors into NaN.
inline constexpr double LargestOrbitDistance = 1e7;

// Whether the engine can use the elements. Only the fields of the record's style are read.
// q <= 0 and a <= 0 have no orbit (and would divide by zero); the minor-planet style derives its
// mean motion from a^1.5, which has no meaning for e >= 1.
ElementsFault CheckOrbitalElements(const OrbitalElements& elements);

// A short English description of a fault, for messages ("" for None).
std::string_view ElementsFaultText(ElementsFault fault);

} // namespace astro
