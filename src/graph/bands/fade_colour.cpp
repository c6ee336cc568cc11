#include "graph/bands/fade_colour.h"

#include "graph/rounding.h"

#include <algorithm>

namespace graph {

namespace {

// The lightening that keeps a faded band visible against its background.
constexpr int Lift = 40;
constexpr int HighestFadedBackground = 255 - Lift - 1;

int Channel(std::int32_t colour, int shift)
{
    return (colour >> shift) & 0xFF;
}

} // namespace

std::int32_t FadeColour(std::int32_t colour, double intensity, std::int32_t background)
{
    if (intensity < 0 || intensity == 1)
        return colour;
    std::int32_t faded = 0;
    for (const int shift : {0, 8, 16}) {
        const int c = Channel(colour, shift);
        const int b = Channel(background, shift);
        // An intensity above 1 would carry a channel past 255 into its neighbour.
        const int channel = b > HighestFadedBackground ? c : std::clamp(b + Lift + RoundInt(intensity * (c - b - Lift)), 0, 255);
        faded |= channel << shift;
    }
    return faded;
}

std::int32_t BandColour(std::int32_t colour, double intensity, std::int32_t background)
{
    return intensity >= 0 && intensity < 1 ? FadeColour(colour, intensity, background) : colour;
}

} // namespace graph
