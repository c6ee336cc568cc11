#pragma once
// Delta T: the difference between dynamical time (TT) and universal time (UT).

namespace astro {

// Delta T = TT - UT in seconds at an instant.
//   julianDay: the instant, Julian day (TT or UT alike: a minute more or less does not change the
//   result visibly); finite.
//   Returns seconds: the polynomials from -500 to 2150, their long-term parabola outside.
//   Source: F. Espenak and J. Meeus, polynomial expressions for Delta T, NASA Five Millennium
//   Canon of Solar Eclipses (2006), with the decimal year counted continuously from the instant.
double DeltaTSeconds(double julianDay);

// The universal time of an instant given in dynamical time.
//   julianDayTt: Julian day in TT. Returns the Julian day in UT (TT less Delta T).
double DynamicalToUniversal(double julianDayTt);

} // namespace astro
