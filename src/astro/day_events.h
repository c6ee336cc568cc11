#pragma once
// The Sun's and the Moon's events of one day line, from three consecutive records of a run.
#include <array>
#include <string_view>

#include "astro/daily_ephemeris.h"
#include "astro/rise_transit_set.h"

namespace astro {

// Altitudes of the rising of the Sun's upper limb (-50') and of a point source (-34'), radians.
inline constexpr double SunRiseAltitude = -0.014544;
inline constexpr double StarRiseAltitude = -0.009891;

// The Sun's altitudes below which it is night and below which it is dusk, radians.
struct TwilightAltitudes {
    double night;
    double dusk;
};

// From the TWILIGHT setting: "Intermediate" -15/-9 degrees, "Nautical" -12/-6, anything else
// ("Astronomical") -18/-12. The text is trimmed first.
TwilightAltitudes SetTwilightAltitudes(std::string_view twilight);

// The day before [0], the day drawn [1] and the day after [2].
using DayWindow = std::array<DailyEphemeris, 3>;

// Event times in hours of zone time from 0h of the day, or the markers AlwaysUp / NeverUp.
// The night and dusk limits carry their markers exchanged: AlwaysUp reads "dark (or dusk) along the
// whole line", NeverUp "never dark (or dusk)".
struct DayEvents {
    float sunRise = 0, sunTransit = 0, sunSet = 0;
    float moonRise = 0, moonTransit = 0, moonSet = 0;
    float nightStart = 0, nightEnd = 0; // the Sun crossing the night altitude down, up
    float duskStart = 0, duskEnd = 0;   // the same for the dusk altitude
    double elongation = 0;              // Sun-Moon angle of the day, radians
    double moonParallax = 0;            // the Moon's horizontal parallax, radians
    // The Sun's crossings of the two limits as the event search returns them, before the
    // markers are exchanged (for export and checks).
    RiseTransitSetTimes nightCrossings{};
    RiseTransitSetTimes duskCrossings{};
};

// Which bodies' events a call finds. With one body only, the other's fields, the elongation and
// (without the Moon) the parallax stay zero, and the window need not carry the other's columns.
enum class EventBodies { SunAndMoon, Sun, Moon };

// The Sun's rising and setting, the Moon's (at its rising altitude of the day), and the night and
// dusk limits, for the day line of window[1].
//   context: the site, the zone and the sidereal time at 0h UT of window[1]'s day.
//   dayMode: day lines from midnight to midnight (true) or night lines from noon to noon.
DayEvents SunAndMoonEvents(const DayWindow& window, const EventContext& context, bool dayMode,
                           const TwilightAltitudes& twilight, EventBodies bodies = EventBodies::SunAndMoon);

// Exchanges the markers of a night or dusk limit (AlwaysUp <-> NeverUp); times pass unchanged.
float SwapLimitMarker(float time);

} // namespace astro
