#include "astro/kepler.h"

#include <cmath>

#include "astro/constants.h"

namespace astro {

namespace {

constexpr int BinarySearchSteps = 53;

double SignOf(double x) { return (x > 0) - (x < 0); }

} // namespace

double MeanAnomalyAt(double julianDay, double perihelionTime, double period)
{
    return TwoPi * (julianDay - perihelionTime) / period;
}

double SolveKepler(double meanAnomaly, double eccentricity)
{
    // Reduce into [0, 2 Pi), then fold the second half onto the first: the search works on [0, Pi].
    double m = std::fmod(meanAnomaly, TwoPi);
    if (m < 0)
        m += TwoPi;
    const bool secondHalf = m > Pi;
    if (secondHalf)
        m = TwoPi - m;

    double e = Pi / 2;
    double step = Pi / 4;
    for (int i = 0; i < BinarySearchSteps; ++i) {
        e += step * SignOf(m - (e - eccentricity * std::sin(e)));
        step /= 2;
    }
    return secondHalf ? -e : e;
}

} // namespace astro
