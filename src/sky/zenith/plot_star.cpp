/*
 * Gives the faintest magnitude the sky's brightness allows and draws a star as up to thirteen
 * pixels: the centre, then the four neighbours when m < 3.5, the diagonals when m < 0, and the
 * points two pixels out when m < -3.5. Each ring's value is 255 - (m + k) * step, floored at 0,
 * with a larger k for each outer ring. The value is then boosted and split into channels by the
 * tint of the star's spectral class.
 */
#include "sky/zenith/plot_star.h"

#include "ui/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace sky {

namespace {

struct Tint {
    char spectralClass;
    double boost, red, green, blue;
};

// Boost 1 and equal channels; the class code 0 never matches a letter in the table.
constexpr Tint White{0, 1, 1, 1, 1};
constexpr std::array<Tint, 7> Tints{{
    {'A', 1.02, 0.95, 1, 0.99},
    {'B', 1.03, 0.91, 1, 1},
    {'G', 1.03, 1, 1, 0.91},
    {'K', 1.1, 1, 0.8, 0.9},
    {'M', 1.2, 1, 0.7, 0.7},
    {'O', 1.1, 0.8, 0.9, 1},
    {'S', 1.26, 1, 0.6, 0.6},
}};

struct LimitRow {
    double sunAtOrBelow;
    double magnitude;
};

// The thresholds ascend and the first one the Sun is at or below wins: at -12.5 degrees the limit
// is 4.7, and at -20 it is 7.
constexpr std::array<LimitRow, 23> LimitRows{{
    {-18, 7},    {-17, 6},    {-16, 5.8},  {-15, 5.5},  {-14, 5.3},  {-13, 5.0},  {-12, 4.7},  {-11, 4.4},
    {-10, 4.0},  {-9, 3.5},   {-8, 3.0},   {-7, 2.0},   {-6, 1.0},   {-5, 0.5},   {-4, 0},     {-3, -0.3},
    {-2, -0.5},  {-1, -0.7},  {0, -1.0},   {3, -1.5},   {8, -2.0},   {20, -2.5},  {50, -3.0},
}};
constexpr double BrightSkyLimit = -3.5;

// A linear search by character code; any code not in the table draws white.
const Tint& TintOf(std::int16_t spectralClass)
{
    for (const Tint& tint : Tints)
        if (tint.spectralClass == spectralClass)
            return tint;
    return White;
}

QColor RingColour(double m, double k, double step, const Tint& tint)
{
    // With m = 2, k = 0.5 and step 20, 255 - 50 = 205; the K tint boosts this to 225.5, rounded to
    // 226, and its green is 0.8 * 226, rounded to 181. The boosted value is capped at 255 and the
    // factors are at most 1, so each channel stays within 0..255.
    double v = std::max(std::nearbyint(255 - (m + k) * step), 0.0);
    v = std::min(std::nearbyint(v * tint.boost), 255.0);
    return QColor(int(std::nearbyint(v * tint.red)), int(std::nearbyint(v * tint.green)),
                  int(std::nearbyint(v * tint.blue)));
}

// The first threshold the magnitude is below gives the ring's k; `otherwise` when none.
double RingK(double m, std::initializer_list<std::pair<double, double>> rows, double otherwise)
{
    // The rows ascend, so the first threshold above m decides: with m = 0.5 the rule of 1 gives k
    // = 2.5.
    for (const auto& [below, k] : rows)
        if (m < below)
            return k;
    return otherwise;
}

} // namespace

double LimitingMagnitude(double sunAltitudeDeg)
{
    for (const LimitRow& row : LimitRows)
        if (sunAltitudeDeg <= row.sunAtOrBelow)
            return row.magnitude;
    return BrightSkyLimit;
}

void PlotStar(ui::Surface& surface, double x, double y, double m, double step, std::int16_t spectralClass, double dx,
              double dy)
{
    const Tint& tint = TintOf(spectralClass);
    // The centre uses k = 0.5 and so is always the brightest pixel.
    surface.SetPixel(x, y, RingColour(m, 0.5, step, tint));
    if (m < 3.5) {
        // The neighbour ring's k runs from 1.5 for m < -1 to 4 for m from 3 to below 3.5.
        const QColor c = RingColour(m, RingK(m, {{-1, 1.5}, {0, 2}, {1, 2.5}, {2, 3}, {3, 3.5}}, 4), step, tint);
        surface.SetPixel(x - dx, y, c);
        surface.SetPixel(x + dx, y, c);
        surface.SetPixel(x, y - dy, c);
        surface.SetPixel(x, y + dy, c);
    }
    if (m < 0) {
        // The diagonal ring's k runs from 5 for m < -4 to 7 for m from -1 to below 0.
        const QColor c = RingColour(m, RingK(m, {{-4, 5}, {-3, 5.5}, {-2, 6}, {-1, 6.5}}, 7), step, tint);
        surface.SetPixel(x - dx, y - dy, c);
        surface.SetPixel(x + dx, y - dy, c);
        surface.SetPixel(x - dx, y + dy, c);
        surface.SetPixel(x + dx, y + dy, c);
    }
    if (m < -3.5) {
        // The outer ring's k runs from 7 for m < -7 to 9 for m from -4 to below -3.5.
        const QColor c = RingColour(m, RingK(m, {{-7, 7}, {-6, 7.5}, {-5, 8}, {-4, 8.5}}, 9), step, tint);
        surface.SetPixel(x - 2 * dx, y, c);
        surface.SetPixel(x + 2 * dx, y, c);
        surface.SetPixel(x, y - 2 * dy, c);
        surface.SetPixel(x, y + 2 * dy, c);
    }
}

} // namespace sky
