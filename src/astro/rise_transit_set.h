#pragma once
// Rising, transit and setting of a body, and the Sun's twilight limits, from three daily positions.

#include <array>

#include "astro/coordinates.h"
#include "astro/site.h"

namespace astro {

// What an event search reads besides the body: the site, the zone of the returned times and the
// sidereal time of the day.
struct EventContext {
    SiteQuantities site;        // latitude (never exactly 0) and longitude (west positive), radians
    double zoneHours = 0;       // event times come out in this zone, hours east of Greenwich
    double daySiderealTime = 0; // Greenwich sidereal time at 0h UT of the day, radians
};

// Right ascension and declination at 0h UT of the day before [0], the day [1] and the day
// after [2].
using ThreeDayPositions = std::array<EquatorialPosition, 3>;

// Hours of zone time counted from 0h of the day (negative or above 24 for events outside the civil
// day), or the markers AlwaysUp (no rise or no set: the body stays above the altitude) and NeverUp
// (no such event, or the body stays below). A transit is never AlwaysUp.
struct RiseTransitSetTimes {
    float rise;
    float transit;
    float set;
};

// Visibility classes of a declination against an altitude.
inline constexpr char RisesAndSets = 'N';
inline constexpr char Circumpolar = 'C';
inline constexpr char NeverRises = 'A';

// Whether a body of fixed declination rises and sets, never goes below or never comes above an
// altitude.
//   declination, latitude, altitude: radians; latitude never exactly 0.
//   Returns Circumpolar when the declination is at or beyond pi/2 - (|latitude| - altitude) towards
//   the elevated pole, else NeverRises when it is at or beyond pi/2 - (|latitude| + altitude)
//   towards the other pole, else RisesAndSets. A body culminating below the altitude on the
//   pole's side of the zenith counts as RisesAndSets.
char VisibilityClass(double declination, double latitude, double altitude);

// Rise, transit and set of a body against an altitude within the day's event window.
//   dayMode: true for the window from zone midnight to midnight of the day, false for the window
//            from zone noon of the day before to noon of the day.
//   altitude: radians (-0.014544 for the Sun's rising, -0.009891 for stars, a twilight altitude).
//   positions: the body at 0h UT of three consecutive days; right ascensions may pass through
//              0 / 2 pi.
//   Classifies the three days (VisibilityClass), refines approximate times by interpolation for a
//   body that rises and sets on all three (Meeus, Astronomical Algorithms, ch. 15) and scans the
//   interpolated altitude for a change of class. Only events inside the window are returned.
RiseTransitSetTimes RiseTransitSet(const EventContext& context, bool dayMode, double altitude,
                                   const ThreeDayPositions& positions);

} // namespace astro
