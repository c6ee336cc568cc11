#include "astro/non_elliptic.h"

#include <algorithm>
#include <cmath>

#include "astro/kepler.h"

namespace astro {

namespace {

constexpr double Tolerance = 1e-12;
constexpr int NewtonStepLimit = 100; // from s = W/3, enough for W up to about 1e26
constexpr int RoundLimit = 50;
constexpr int TermLimit = 50;
constexpr double LargestTerm = 10000;

// 3 k / sqrt(2): Barker's W per day for q = 1 AU.
constexpr double BarkerFactor = 0.03649116245;

bool Converged(double previous, double next)
{
    return std::fabs(next - previous) <= Tolerance * std::max(1.0, std::fabs(next));
}

// The root s of s^3 / 3 + s = target by Newton's method from `start`; none when the steps do not
// settle within the limit.
std::optional<double> SolveCubic(double target, double start)
{
    double s = start;
    for (int step = 0; step < NewtonStepLimit; ++step) {
        const double next = (2 * s * s * s / 3 + target) / (s * s + 1);
        if (Converged(s, next))
            return next;
        s = next;
    }
    return std::nullopt;
}

std::optional<OrbitAnomaly> SolveParabolic(double t, double q)
{
    const double w = BarkerFactor * t / (q * std::sqrt(q));
    const std::optional<double> s = SolveCubic(w / 3, w / 3);
    if (!s)
        return std::nullopt;
    return OrbitAnomaly{2 * std::atan(*s), q * (1 + *s * *s)};
}

// The sum q3 of one round of the series for s; none when it does not converge.
std::optional<double> SeriesSum(double s, double meanMotionTerm, double gamma)
{
    const double y = s * s;
    double g1 = -y * s;
    double sum = meanMotionTerm + 2 * gamma * s * y / 3;
    for (int z = 2;; ++z) {
        g1 = -g1 * gamma * y;
        const double term = ((z - (z + 1) * gamma) / (2 * z + 1)) * g1;
        sum += term;
        if (z > TermLimit || std::fabs(term) > LargestTerm || !std::isfinite(term))
            return std::nullopt;
        if (std::fabs(term) <= Tolerance)
            return sum;
    }
}

std::optional<OrbitAnomaly> SolveNearParabolic(double t, double q, double e)
{
    if (t == 0)
        return OrbitAnomaly{0, q};
    const double meanMotionTerm = GaussianConstant * std::sqrt((1 + e) / q) / (2 * q) * t;
    const double gamma = (1 - e) / (1 + e);
    // Start from the parabola's solution of s^3/3 + s = Q (Meeus 35).
    const double beta = std::atan(2 / (3 * std::fabs(meanMotionTerm)));
    double s = 2 / std::tan(2 * std::atan(std::cbrt(std::tan(beta / 2))));
    if (t < 0)
        s = -s;
    for (int round = 0; round < RoundLimit; ++round) {
        const std::optional<double> sum = SeriesSum(s, meanMotionTerm, gamma);
        if (!sum)
            return std::nullopt;
        const std::optional<double> improved = SolveCubic(*sum, s);
        if (!improved)
            return std::nullopt;
        const bool settled = Converged(s, *improved);
        s = *improved;
        if (settled) {
            const double v = 2 * std::atan(s);
            return OrbitAnomaly{v, q * (1 + e) / (1 + e * std::cos(v))};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<OrbitAnomaly> SolveNonElliptic(double daysFromPerihelion, double perihelionDistance,
                                             double eccentricity)
{
    if (!std::isfinite(daysFromPerihelion) || !std::isfinite(perihelionDistance) || !std::isfinite(eccentricity) ||
        perihelionDistance <= 0 || eccentricity < 1)
        return std::nullopt;
    if (eccentricity == 1)
        return SolveParabolic(daysFromPerihelion, perihelionDistance);
    return SolveNearParabolic(daysFromPerihelion, perihelionDistance, eccentricity);
}

} // namespace astro
