#pragma once
// The seven planets, their mean orbital elements as polynomials in time and their magnitude laws.
#include <array>
#include <optional>
#include <string_view>

namespace astro {

enum class Planet { Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune };

inline constexpr int PlanetTotal = 7;
inline constexpr std::array<Planet, PlanetTotal> AllPlanets{Planet::Mercury, Planet::Venus,   Planet::Mars,
                                                            Planet::Jupiter, Planet::Saturn, Planet::Uranus,
                                                            Planet::Neptune};

// "Mercury" ... "Neptune".
std::string_view PlanetName(Planet planet);

// The planet of that name; spaces around the name are ignored (names come from fixed-width fields).
// Letter case counts. Any other name (Pluto, "") gives no planet.
std::optional<Planet> PlanetFromName(std::string_view name);

// Coefficients c0..c3 of one element, c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries from J2000.0.
using Polynomial = std::array<double, 4>;

// The mean elements of a planet referred to the mean ecliptic and equinox of date (Meeus,
// Astronomical Algorithms, Table 31.A): mean longitude L, semi-major axis a (AU), eccentricity e,
// inclination i, longitude of the node Omega, longitude of perihelion varpi; angles in degrees.
struct ElementPolynomials {
    Polynomial meanLongitude, semiMajorAxis, eccentricity, inclination, node, perihelionLongitude;
};

// A planet's row of the elements table (LoadPlanetElements of the design).
const ElementPolynomials& PlanetElementPolynomials(Planet planet);

// A0..A3 of V = A0 + 5 log10(r Delta) + A1 i + A2 i^2 + A3 i^3, i the phase angle in degrees.
using MagnitudeCoefficients = std::array<double, 4>;

const MagnitudeCoefficients& PlanetMagnitudeCoefficients(Planet planet);

} // namespace astro
