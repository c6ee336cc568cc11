#include "astro/kepler.h"

#include <cmath>

#include "astro/constants.h"

namespace astro {

namespace {

constexpr int StepLimit = 100;
constexpr double Settled = 1e-15;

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

    // f(E) = E - e sin E - M rises on [0, Pi] from -M to Pi - M: Newton's steps inside the
    // bracket of the root, a halving of the bracket whenever a step would leave it.
    double low = 0, high = Pi;
    double e = m + eccentricity * std::sin(m);
    for (int i = 0; i < StepLimit; ++i) {
        const double f = e - eccentricity * std::sin(e) - m;
        if (f == 0)
            break;
        (f > 0 ? high : low) = e;
        double next = e - f / (1 - eccentricity * std::cos(e));
        if (!(next > low && next < high))
            next = (low + high) / 2;
        const bool settled = std::fabs(next - e) <= Settled;
        e = next;
        if (settled)
            break;
    }
    return secondHalf ? -e : e;
}

} // namespace astro
