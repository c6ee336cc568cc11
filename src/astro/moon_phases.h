#pragma once
// Instants of the Moon's principal phases, the lunation of a date and the Moon's age.

namespace astro {

enum class LunarPhase {
    NewMoon = 0,
    FirstQuarter = 1,
    FullMoon = 2,
    LastQuarter = 3,
};

// Lunation 0 is the new moon of 2000 January 6 (18h UT). LunationOf counts from 0h UT of that day:
// across the accepted Julian range each lunation's new moon falls 0.01 to 1.2 days after the
// start of its count, never before it.
inline constexpr double LunationCountStart = 2451549.5;
inline constexpr double MeanLunationDays = 29.530589;

// Julian day of a principal phase of the Moon (mean phase plus the periodic corrections).
//   lunation: whole number, 0 for the lunation of 2000 January 6; negative before it.
//   phase: which phase of that lunation.
//   Returns the instant as a Julian day; the published instant is dynamical time, used as UT
//   without correction. Meeus finds errors up to 17 s against the full lunar theory (1980-2020).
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
