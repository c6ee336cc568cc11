/*
 * Meeus's three-point formula for tabulated values, and an angle version that unwinds a crossing
 * of 0 / 2 Pi before calling it.
 */
#include "astro/interpolation.h"

#include <cmath>

#include "astro/constants.h"

namespace astro {

double Interpolate3(double y1, double y2, double y3, double n)
{
    const double a = y2 - y1;
    const double b = y3 - y2;
    const double c = b - a;
    return y2 + n / 2.0 * (a + b + n * c);
}

double Interpolate3Angle(double a1, double a2, double a3, double n)
{
    constexpr double Jump = Pi / 2.0;
    const bool firstStepJumps = std::fabs(a2 - a1) > Jump;
    const bool secondStepJumps = std::fabs(a3 - a2) > Jump;
    if (firstStepJumps && secondStepJumps) {
        // Both steps jump only when the middle value sits alone across the wrap: for 6.2, 0.05,
        // 6.25 the middle becomes 6.33.
        a2 += a1 < a2 ? -TwoPi : TwoPi;
    } else if (firstStepJumps) {
        a1 += a2 < a3 ? -TwoPi : TwoPi;
    } else if (secondStepJumps) {
        a3 += a2 > a1 ? TwoPi : -TwoPi;
    }
    return Interpolate3(a1, a2, a3, n);
}

} // namespace astro
