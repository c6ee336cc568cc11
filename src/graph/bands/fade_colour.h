#pragma once
// Colours of a band faded towards the sky behind them, for a meteor stream's activity.
#include <cstdint>

namespace graph {

// FadeColour: the colour (Windows RGB) at `intensity` between the background lightened by 40 and
// the colour itself, channel by channel: background + 40 + round(intensity x (colour - background -
// 40)), kept within 0 to 255. A channel whose background exceeds 214 keeps the colour's value, as
// the lightened background would pass white. A negative intensity, or exactly 1, returns the colour
// unchanged.
std::int32_t FadeColour(std::int32_t colour, double intensity, std::int32_t background);

// The colour of a band or level at an intensity (an activity): faded when 0 <= intensity < 1, else
// the colour as it is.
std::int32_t BandColour(std::int32_t colour, double intensity, std::int32_t background);

} // namespace graph
