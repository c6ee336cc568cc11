#include "astro/delta_t.h"

#include <array>
#include <cmath>

namespace astro {

namespace {

// One piece of the Espenak-Meeus expressions: for years in [fromYear, toYear), Delta T is the
// polynomial sum c[i] x^i with x = (year - epochYear) / unitYears.
struct DeltaTPiece {
    double fromYear;
    double toYear;
    double epochYear;
    double unitYears;
    std::array<double, 8> c;
};

// Espenak and Meeus (2006), in their order. The 2050-2150 piece, -20 + 32 u^2 - 0.5628 (2150 - y)
// with u = (y - 1820)/100, is written out in powers of u.
constexpr std::array<DeltaTPiece, 14> Pieces{{
    {-500, 500, 0, 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521, 0}},
    {500, 1600, 1000, 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073, 0}},
    {1600, 1700, 1600, 1, {120, -0.9808, -0.01532, 1.0 / 7129, 0, 0, 0, 0}},
    {1700, 1800, 1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000, 0, 0, 0}},
    {1800, 1860, 1800, 1,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875}},
    {1860, 1900, 1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174, 0, 0}},
    {1900, 1920, 1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0, 0, 0}},
    {1920, 1941, 1920, 1, {21.20, 0.84493, -0.076100, 0.0020936, 0, 0, 0, 0}},
    {1941, 1961, 1950, 1, {29.07, 0.407, -1.0 / 233, 1.0 / 2547, 0, 0, 0, 0}},
    {1961, 1986, 1975, 1, {45.45, 1.067, -1.0 / 260, -1.0 / 718, 0, 0, 0, 0}},
    {1986, 2005, 2000, 1, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599, 0, 0}},
    {2005, 2050, 2000, 1, {62.92, 0.32217, 0.005589, 0, 0, 0, 0, 0}},
    {2050, 2150, 1820, 100, {-205.724, 56.28, 32, 0, 0, 0, 0, 0}},
    // Outside all the others (before -500 and from 2150 on): the long-term parabola.
    {-1e9, 1e9, 1820, 100, {-20, 0, 32, 0, 0, 0, 0, 0}},
}};

constexpr double J2000 = 2451545.0;
constexpr double DaysPerYear = 365.2425;

double Evaluate(const DeltaTPiece& piece, double year)
{
    const double x = (year - piece.epochYear) / piece.unitYears;
    double sum = 0;
    for (auto c = piece.c.rbegin(); c != piece.c.rend(); ++c)
        sum = sum * x + *c;
    return sum;
}

} // namespace

double DeltaTSeconds(double julianDay)
{
    const double year = 2000.0 + (julianDay - J2000) / DaysPerYear;
    for (const DeltaTPiece& piece : Pieces)
        if (year >= piece.fromYear && year < piece.toYear)
            return Evaluate(piece, year);
    return Evaluate(Pieces.back(), year);
}

double DynamicalToUniversal(double julianDayTt)
{
    return julianDayTt - DeltaTSeconds(julianDayTt) / 86400.0;
}

} // namespace astro
