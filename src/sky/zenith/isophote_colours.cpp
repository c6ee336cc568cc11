/*
 * Lightens the sky colour by one rounded amount added to every channel and clamped to 0..255; the
 * two functions differ only in how that amount grows with the level.
 */
#include "sky/zenith/isophote_colours.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

QColor Lightened(const QColor& sky, double e)
{
    const int step = int(std::nearbyint(e));
    auto channel = [step](int value) { return std::clamp(value + step, 0, 255); };
    return QColor(channel(sky.red()), channel(sky.green()), channel(sky.blue()));
}

} // namespace

QColor MilkyColour(char level, char faintest, double c, const QColor& sky)
{
    // With level 'C', faintest 'A' and c = 2: k = 3 and e = 5 + 2 + 30 = 37.
    const int k = level - faintest + 1;
    return Lightened(sky, 5 + c + 5 * k * c);
}

QColor ZodiacColour(char level, char faintest, double c, const QColor& sky)
{
    const int k = level - faintest + 1;
    return Lightened(sky, c + 1 + std::pow(std::max(k, 0), 1.2) * c);
}

} // namespace sky
