#pragma once
// The two conversions of a real number to a whole number that the graph's layout rules use.
#include <algorithm>
#include <climits>
#include <cmath>

namespace graph {

// Nearest whole number, halves to the even neighbour (6.5 gives 6, 7.5 gives 8). A value beyond the
// range of int, or not a number, is clamped (NaN gives 0) so that a stray value cannot overflow.
inline int RoundInt(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::nearbyint(value), double(INT_MIN), double(INT_MAX)));
}

// Greatest whole number not above the value, clamped the same way.
inline int FloorInt(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::floor(value), double(INT_MIN), double(INT_MAX)));
}

} // namespace graph
