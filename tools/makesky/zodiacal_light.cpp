/*
 * Builds the zodiacal light's grid and thresholds from a table of brightness over elongation and
 * ecliptic latitude. Each grid node finds its interval on both axes, interpolates the logarithms
 * of the four surrounding entries bilinearly, and exponentiates. Only one quadrant is sampled,
 * elongation 0..180 and latitude 0..90, and the thresholds rise geometrically.
 */
#include "makesky/zodiacal_light.h"

#include <array>
#include <cmath>

namespace makesky {
namespace {

constexpr std::array<double, 19> Elongations = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180};
constexpr std::array<double, 11> Latitudes = {0, 5, 10, 15, 20, 25, 30, 45, 60, 75, 90};

// Leinert et al. 1998, Table 17: rows by elongation, columns by ecliptic latitude; 0 = not given.
constexpr double Table17[19][11] = {
    {0, 0, 0, 3140, 1610, 985, 640, 275, 150, 100, 77},
    {0, 0, 0, 2940, 1540, 945, 625, 271, 150, 100, 77},
    {0, 0, 4740, 2470, 1370, 865, 590, 264, 148, 100, 77},
    {11500, 6780, 3440, 1860, 1110, 755, 525, 251, 146, 100, 77},
    {6400, 4480, 2410, 1410, 910, 635, 454, 237, 141, 99, 77},
    {3840, 2830, 1730, 1100, 749, 545, 410, 223, 136, 97, 77},
    {2480, 1870, 1220, 845, 615, 467, 365, 207, 131, 95, 77},
    {1650, 1270, 910, 680, 510, 397, 320, 193, 125, 93, 77},
    {1180, 940, 700, 530, 416, 338, 282, 179, 120, 92, 77},
    {910, 730, 555, 442, 356, 292, 250, 166, 116, 90, 77},
    {505, 442, 352, 292, 243, 209, 183, 134, 104, 86, 77},
    {338, 317, 269, 227, 196, 172, 151, 116, 93, 82, 77},
    {259, 251, 225, 193, 166, 147, 132, 104, 86, 79, 77},
    {212, 210, 197, 170, 150, 133, 119, 96, 82, 77, 77},
    {188, 186, 177, 154, 138, 125, 113, 90, 77, 74, 77},
    {179, 178, 166, 147, 134, 122, 110, 90, 77, 73, 77},
    {179, 178, 165, 148, 137, 127, 116, 96, 79, 72, 77},
    {196, 192, 179, 165, 151, 141, 131, 104, 82, 72, 77},
    {230, 212, 195, 178, 163, 148, 134, 105, 83, 72, 77},
};

double Entry(std::size_t row, std::size_t column)
{
    // Zero entries at the start of a row are replaced by the row's first given entry, so the log
    // never sees zero. In row 0, columns 0..2 take column 3's value.
    std::size_t first = 0;
    while (Table17[row][first] == 0)
        ++first;
    return std::log(Table17[row][std::max(column, first)]);
}

template <std::size_t N>
std::size_t Interval(const std::array<double, N>& axis, double value, double& fraction)
{
    std::size_t k = 0;
    // The loop stops at the last interval (k ≤ N - 2), so values beyond the axis extrapolate
    // instead of indexing past the end. For example, elongation 50 stops at k = 9 (45..60) with
    // fraction 1/3.
    while (k + 2 < N && value > axis[k + 1])
        ++k;
    fraction = (value - axis[k]) / (axis[k + 1] - axis[k]);
    return k;
}

double Brightness(double elongation, double latitude)
{
    double fe = 0;
    double fb = 0;
    const std::size_t r = Interval(Elongations, elongation, fe);
    const std::size_t c = Interval(Latitudes, latitude, fb);
    // Interpolating logs makes this a geometric blend: halfway between 100 and 400 gives 200, not
    // 250.
    const double logValue = (1 - fe) * ((1 - fb) * Entry(r, c) + fb * Entry(r, c + 1)) +
                            fe * ((1 - fb) * Entry(r + 1, c) + fb * Entry(r + 1, c + 1));
    return std::exp(logValue);
}

} // namespace

Grid ZodiacalLightGrid(double stepDegrees)
{
    Grid grid;
    // x0 and y0 stay 0, so x is elongation and y is latitude from 0. The grid does not wrap, so
    // loops close at its edges.
    grid.width = int(std::lround(180 / stepDegrees)) + 1;
    grid.height = int(std::lround(90 / stepDegrees)) + 1;
    grid.step = stepDegrees;
    for (int j = 0; j < grid.height; ++j)
        for (int i = 0; i < grid.width; ++i)
            grid.values.push_back(Brightness(i * stepDegrees, j * stepDegrees));
    return grid;
}

std::vector<double> ZodiacalLightThresholds(int levels)
{
    std::vector<double> thresholds;
    for (int k = 0; k < levels; ++k)
        thresholds.push_back(85 * std::pow(1.25, k));
    return thresholds;
}

} // namespace makesky
