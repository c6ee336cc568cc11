#include "astro/angles.h"

#include <algorithm>
#include <cmath>

#include "astro/constants.h"

namespace astro {

namespace {

// Reduces into [0, period). fmod is exact, so huge inputs keep their true remainder; adding the
// period to a tiny negative remainder can round up to the period itself, which is folded to 0.
double ReduceIntoPeriod(double value, double period)
{
    if (!std::isfinite(value)) {
        return 0.0;
    }
    double reduced = std::fmod(value, period);
    if (reduced < 0.0) {
        reduced += period;
    }
    return reduced >= period ? 0.0 : reduced;
}

} // namespace

double NormDegrees(double degrees)
{
    return ReduceIntoPeriod(degrees, 360.0);
}

double NormRadians(double radians)
{
    return ReduceIntoPeriod(radians, TwoPi);
}

double DegreesToReducedRadians(double degrees)
{
    return NormDegrees(degrees) * DegToRad;
}

double NormSignedRadians(double radians)
{
    const double reduced = NormRadians(radians);
    return reduced > Pi ? reduced - TwoPi : reduced;
}

double ArcSin(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0));
}

double ArcCos(double x)
{
    return std::acos(std::clamp(x, -1.0, 1.0));
}

double AngleOfVector(double y, double x)
{
    if (x == 0.0) {
        return y < 0.0 ? 1.5 * Pi : 0.5 * Pi;
    }
    const double angle = std::atan2(y, x);
    return angle < 0.0 ? NormRadians(angle) : angle;
}

SphericalDirection RectangularToSpherical(double x, double y, double z)
{
    if (x == 0.0 && y == 0.0) {
        return {AngleOfVector(y, x), z < 0.0 ? -0.5 * Pi : 0.5 * Pi};
    }
    return {AngleOfVector(y, x), std::atan(z / std::hypot(x, y))};
}

} // namespace astro
