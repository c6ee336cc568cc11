#include "astro/moon_phases.h"

#include <cmath>
#include <span>

#include "astro/angles.h"

namespace astro {

namespace {

// Multiples of the arguments M (the Sun's mean anomaly), M' (the Moon's), F (the Moon's argument of
// latitude) and Omega (longitude of its ascending node) in one correction term.
struct PhaseArgumentMultiples {
    int m;
    int mPrime;
    int f;
    int omega;
};

// coefficient x E^ePower x sin (or cos) of the argument; coefficient in days.
struct PhaseCorrectionTerm {
    double coefficient;
    int ePower;
    PhaseArgumentMultiples multiples;
};

// The periodic corrections of the phases, Meeus, Astronomical Algorithms 2nd ed., chapter 49.
// Columns: coefficient (days), power of E, multiples of M, M', F, Omega.
constexpr PhaseCorrectionTerm NewMoonTerms[] = {
    {-0.40720, 0, {0, 1, 0, 0}},  {0.17241, 1, {1, 0, 0, 0}}, {0.01608, 0, {0, 2, 0, 0}},
    {0.01039, 0, {0, 0, 2, 0}},   {0.00739, 1, {-1, 1, 0, 0}}, {-0.00514, 1, {1, 1, 0, 0}},
    {0.00208, 2, {2, 0, 0, 0}},
};
constexpr PhaseCorrectionTerm FullMoonTerms[] = {
    {-0.40614, 0, {0, 1, 0, 0}},  {0.17302, 1, {1, 0, 0, 0}}, {0.01614, 0, {0, 2, 0, 0}},
    {0.01043, 0, {0, 0, 2, 0}},   {0.00734, 1, {-1, 1, 0, 0}}, {-0.00515, 1, {1, 1, 0, 0}},
    {0.00209, 2, {2, 0, 0, 0}},
};
// Terms shared by the new and the full moon.
constexpr PhaseCorrectionTerm NewAndFullMoonTerms[] = {
    {-0.00111, 0, {0, 1, -2, 0}}, {-0.00057, 0, {0, 1, 2, 0}},  {0.00056, 1, {1, 2, 0, 0}},
    {-0.00042, 0, {0, 3, 0, 0}},  {0.00042, 1, {1, 0, 2, 0}},   {0.00038, 1, {1, 0, -2, 0}},
    {-0.00024, 1, {-1, 2, 0, 0}}, {-0.00017, 0, {0, 0, 0, 1}},  {-0.00007, 0, {2, 1, 0, 0}},
    {0.00004, 0, {0, 2, -2, 0}},  {0.00004, 0, {3, 0, 0, 0}},   {0.00003, 0, {1, 1, -2, 0}},
    {0.00003, 0, {0, 2, 2, 0}},   {-0.00003, 0, {1, 1, 2, 0}},  {0.00003, 0, {-1, 1, 2, 0}},
    {-0.00002, 0, {-1, 1, -2, 0}}, {-0.00002, 0, {1, 3, 0, 0}}, {0.00002, 0, {0, 4, 0, 0}},
};
constexpr PhaseCorrectionTerm QuarterTerms[] = {
    {-0.62801, 0, {0, 1, 0, 0}},  {0.17172, 1, {1, 0, 0, 0}},   {-0.01183, 1, {1, 1, 0, 0}},
    {0.00862, 0, {0, 2, 0, 0}},   {0.00804, 0, {0, 0, 2, 0}},   {0.00454, 1, {-1, 1, 0, 0}},
    {0.00204, 2, {2, 0, 0, 0}},   {-0.00180, 0, {0, 1, -2, 0}}, {-0.00070, 0, {0, 1, 2, 0}},
    {-0.00040, 0, {0, 3, 0, 0}},  {-0.00034, 1, {-1, 2, 0, 0}}, {0.00032, 1, {1, 0, 2, 0}},
    {0.00032, 1, {1, 0, -2, 0}},  {-0.00028, 2, {2, 1, 0, 0}},  {0.00027, 1, {1, 2, 0, 0}},
    {-0.00017, 0, {0, 0, 0, 1}},  {-0.00005, 0, {-1, 1, -2, 0}}, {0.00004, 0, {0, 2, 2, 0}},
    {-0.00004, 0, {1, 1, 2, 0}},  {0.00004, 0, {-2, 1, 0, 0}},  {0.00003, 0, {1, 1, -2, 0}},
    {0.00003, 0, {3, 0, 0, 0}},   {0.00002, 0, {0, 2, -2, 0}},  {0.00002, 0, {-1, 1, 2, 0}},
    {-0.00002, 0, {1, 3, 0, 0}},
};
// W, a sum of cosines: added at the first quarter, subtracted at the last.
constexpr PhaseCorrectionTerm QuarterWTerms[] = {
    {0.00306, 0, {0, 0, 0, 0}},  {-0.00038, 1, {1, 0, 0, 0}}, {0.00026, 0, {0, 1, 0, 0}},
    {-0.00002, 0, {-1, 1, 0, 0}}, {0.00002, 0, {1, 1, 0, 0}}, {0.00002, 0, {0, 0, 2, 0}},
};

// coefficient (days) x sin(base + perLunation k' + perT2 T^2), angles in degrees.
struct PlanetaryTerm {
    double coefficient;
    double base;
    double perLunation;
    double perT2;
};

// The additional corrections of all phases, A1 .. A14 (Meeus, chapter 49).
constexpr PlanetaryTerm PlanetaryTerms[] = {
    {0.000325, 299.77, 0.107408, -0.009173}, {0.000165, 251.88, 0.016321, 0.0},
    {0.000164, 251.83, 26.651886, 0.0},      {0.000126, 349.42, 36.412478, 0.0},
    {0.000110, 84.66, 18.206239, 0.0},       {0.000062, 141.74, 53.303771, 0.0},
    {0.000060, 207.14, 2.453732, 0.0},       {0.000056, 154.84, 7.306860, 0.0},
    {0.000047, 34.52, 27.261239, 0.0},       {0.000042, 207.19, 0.121824, 0.0},
    {0.000040, 291.34, 1.844379, 0.0},       {0.000037, 161.72, 24.198154, 0.0},
    {0.000035, 239.56, 25.513099, 0.0},      {0.000023, 331.55, 3.592518, 0.0},
};

constexpr double LunationsPerCentury = 1236.85;

// The arguments of one phase instant, radians, and E.
struct PhaseArguments {
    double sunAnomaly;         // M
    double moonAnomaly;        // M'
    double latitudeArgument;   // F
    double node;               // Omega
    double eccentricityFactor; // E
};

double ArgumentOf(const PhaseArgumentMultiples& multiples, const PhaseArguments& a)
{
    return multiples.m * a.sunAnomaly + multiples.mPrime * a.moonAnomaly +
           multiples.f * a.latitudeArgument + multiples.omega * a.node;
}

double EccentricityFactor(int power, const PhaseArguments& a)
{
    return std::pow(a.eccentricityFactor, power);
}

double SumOfSines(std::span<const PhaseCorrectionTerm> terms, const PhaseArguments& a)
{
    double sum = 0.0;
    for (const PhaseCorrectionTerm& term : terms) {
        sum += term.coefficient * EccentricityFactor(term.ePower, a) *
               std::sin(ArgumentOf(term.multiples, a));
    }
    return sum;
}

double SumOfCosines(std::span<const PhaseCorrectionTerm> terms, const PhaseArguments& a)
{
    double sum = 0.0;
    for (const PhaseCorrectionTerm& term : terms) {
        sum += term.coefficient * EccentricityFactor(term.ePower, a) *
               std::cos(ArgumentOf(term.multiples, a));
    }
    return sum;
}

double PeriodicCorrection(LunarPhase phase, const PhaseArguments& a)
{
    switch (phase) {
    case LunarPhase::NewMoon:
        return SumOfSines(NewMoonTerms, a) + SumOfSines(NewAndFullMoonTerms, a);
    case LunarPhase::FullMoon:
        return SumOfSines(FullMoonTerms, a) + SumOfSines(NewAndFullMoonTerms, a);
    case LunarPhase::FirstQuarter:
        return SumOfSines(QuarterTerms, a) + SumOfCosines(QuarterWTerms, a);
    case LunarPhase::LastQuarter:
        return SumOfSines(QuarterTerms, a) - SumOfCosines(QuarterWTerms, a);
    }
    return 0.0;
}

double PlanetaryCorrection(double kPrime, double t)
{
    double sum = 0.0;
    for (const PlanetaryTerm& term : PlanetaryTerms) {
        sum += term.coefficient *
               std::sin(DegreesToReducedRadians(term.base + term.perLunation * kPrime + term.perT2 * t * t));
    }
    return sum;
}

} // namespace

double PhaseJulian(int lunation, LunarPhase phase)
{
    const double kPrime = lunation + static_cast<int>(phase) / 4.0;
    const double t = kPrime / LunationsPerCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;

    const double meanPhase = 2451550.09765 + 29.530588853 * kPrime + 0.0001337 * t2 -
                             0.00000015 * t3 + 0.00000000074 * t4;
    const PhaseArguments a{
        DegreesToReducedRadians(2.5534 + 29.10535669 * kPrime - 0.0000218 * t2 - 0.00000011 * t3),
        DegreesToReducedRadians(201.5643 + 385.81693528 * kPrime + 0.0107438 * t2 + 0.00001239 * t3 -
                       0.000000058 * t4),
        DegreesToReducedRadians(160.7108 + 390.67050274 * kPrime - 0.0016341 * t2 - 0.00000227 * t3 +
                       0.000000011 * t4),
        DegreesToReducedRadians(124.7746 - 1.5637558 * kPrime + 0.0020691 * t2 + 0.00000215 * t3),
        1.0 - 0.002516 * t - 0.0000074 * t2,
    };
    return meanPhase + PeriodicCorrection(phase, a) + PlanetaryCorrection(kPrime, t);
}

int LunationOf(double julianDay)
{
    return static_cast<int>(std::floor((julianDay - LunationCountStart) / MeanLunationDays));
}

double MoonAge(double julianDay, double dayOffset)
{
    const double ut = julianDay - dayOffset;
    const int lunation = LunationOf(ut);
    // The new moon of the counted lunation may fall a little after the instant: then the age runs
    // from the one before.
    for (int candidate = lunation + 1; candidate > lunation - 1; --candidate) {
        const double newMoon = PhaseJulian(candidate, LunarPhase::NewMoon);
        if (ut >= newMoon) {
            return ut - newMoon;
        }
    }
    return ut - PhaseJulian(lunation - 1, LunarPhase::NewMoon);
}

} // namespace astro
