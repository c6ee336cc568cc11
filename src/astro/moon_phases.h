#pragma once
// Instants of the Moon's principal phases, the lunation of a date and the Moon's age.

namespace astro {

enum class LunarPhase {
    NewMoon = 0,
    FirstQuarter = 1,
    FullMoon = 2,
    LastQuarter = 3,
};

// Lunation 0 is the new moon of 2000 January 6. LunationOf counts from this instant, some hours
// before it, so that a lunation's new moon never falls before the start of its count.
inline constexpr double LunationCountStart = 2451549.5;
inline constexpr double MeanLunationDays = 29.530589;

// Julian day of a principal phase of the Moon (mean phase plus the periodic corrections).
//   lunation: whole number, 0 for the lunation of 2000 January 6; negative before it.
//   phase: which phase of that lunation.
//   Returns the instant as a Julian day; the published instant is dynamical time, used as UT
//   without correction. Error below about 20 seconds within a few centuries of 2000.
//   Source: Meeus, Astronomical Algorithms 2nd ed., chapter 49.
double PhaseJulian(int lunation, LunarPhase phase);

// The lunation counted for a date: floor((julianDay - LunationCountStart) / MeanLunationDays).
//   julianDay: finite, in practice 2200000 to 2700000.
int LunationOf(double julianDay);

// The Moon's age: days since the new moon at or before the instant.
//   julianDay: the caller's local day value; dayOffset: days to subtract to obtain UT (the site's
//   hours from UT, plus one with summer time, over 24). Returns days in [0, about 29.9).
double MoonAge(double julianDay, double dayOffset);

} // namespace astro
