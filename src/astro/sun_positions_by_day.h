#pragma once
// The Sun's positions for runs of consecutive days, without a cosine per series term per day.
#include <array>
#include <vector>

#include "astro/earth_sun.h"

namespace astro {

// SunPosition for one day after another. The arguments of the Earth's series are linear in time,
// so each term's cosine and sine are turned from one day to the next by a fixed rotation; a day
// that does not follow the last one asked is evaluated directly and starts a new sequence.
// Rounding grows by about 1e-16 of a term a day: 1e-8 arcsecond over 5000 days.
// (Defined in earth_sun.cpp, beside SunPosition, whose conversion it shares.)
class SunPositionsByDay {
public:
    SunPositionsByDay();

    // The same as SunPosition(julianDay) to rounding.
    SunPositionResult At(double julianDay);

private:
    struct TurningTerm {
        double amplitude, phase, frequency; // as the series table gives them
        double c = 1, s = 0;                // cosine and sine of the argument on the last day
        double stepC = 1, stepS = 0;        // cosine and sine of a day's change of the argument
    };
    using Powers = std::array<std::vector<TurningTerm>, 5>;

    static double Evaluate(Powers& powers, double tau, bool nextDay);

    std::array<Powers, 3> series_; // L, B, R
    double lastDay_;
};

} // namespace astro
