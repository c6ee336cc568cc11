#pragma once
// Places of one body at a moment, interpolated from the three table records around it: the day
// before, the record of the moment and the day after. No ephemeris is computed here.
#include "astro/day_events.h"
#include "astro/planet_tables.h"
#include "astro/site.h"
#include "sky/moment/sky_moment.h"

#include <array>
#include <optional>

namespace sky {

using ThreeDays = std::array<double, 3>;

// Days after the moment at which the altitude is taken again for its trend (4.3 minutes).
inline constexpr double TrendStep = 0.003;

// Where the moment lies in the table.
struct MomentFrame {
    double recordJulianDay = 0;   // 0h UT of the middle record
    double timeOfDay = 0;         // days from recordJulianDay to the moment
    astro::SiteQuantities site;   // latitude and west longitude, radians

    double Moment() const { return recordJulianDay + timeOfDay; }
    // Greenwich sidereal time `days` after 0h UT of the record, radians, not reduced.
    double GreenwichSiderealTime(double days) const;
};

// A body's right ascension and declination (radians, equinox of each day) in the three records.
struct BodyTrack {
    ThreeDays rightAscension{};
    ThreeDays declination{};
};

// The distances of the magnitude laws at the moment, AU.
struct MomentDistances {
    double sunDistance = 0;      // r, body - Sun
    double earthDistance = 0;    // Delta, body - Earth
    double earthSunDistance = 0; // R
};

// How a body's magnitude is found.
struct MagnitudeLaw {
    enum class Kind { None, Fixed, Planet, MinorPlanet, Comet };
    Kind kind = Kind::None;
    double magnitude = NoMomentValue;            // Fixed: the catalogue's magnitude
    astro::Planet planet = astro::Planet::Mercury; // Planet (Saturn with its rings)
    double absoluteMagnitude = NoMomentValue;    // H of the minor-planet and comet styles
    double slopeOrConstant = -1;                 // G (minor planet) or K (comet)
};

// ObjectAtMoment: altitude, azimuth and trend of the body at the moment, its place precessed from
// the moment's equinox to J2000.0, and its magnitude. With closeWindow (a moving object nearer
// than 0.02 AU) the topocentric place of ClosePosition replaces the interpolation, without
// refraction, and Delta becomes its distance. A magnitude law that needs distances gives -100 when
// r or Delta is not above 0, rather than the logarithm of nothing.
BodyAtMoment ObjectAtMoment(const MomentFrame& frame, const BodyTrack& track, MomentDistances distances,
                            const MagnitudeLaw& law, const astro::DayWindow* closeWindow = nullptr);

// The Moon at the moment: topocentric place (parallax from the middle record's distance), the
// bright limb's position angle and the illuminated fraction, against the Sun's J2000.0 place.
struct MoonAtMomentResult {
    BodyAtMoment place;
    double brightLimb = 0; // radians
    double illuminated = 0; // 0 to 1
};
MoonAtMomentResult MoonAtMoment(const MomentFrame& frame, const BodyTrack& track, double distanceKm,
                                const BodyAtMoment& sun);

// FixedAtMoment: a fixed object (right ascension and declination of the range's middle, radians)
// with its altitude and azimuth rounded to 0.1 degree and its place precessed from the range's
// middle to J2000.0.
BodyAtMoment FixedAtMoment(const MomentFrame& frame, double rightAscension, double declination,
                           double rangeMiddle, double magnitude);

// Rounds degrees to 0.1 as the tables show them: Int(10 x value + 0.5) / 10.
double RoundToTenth(double degrees);

} // namespace sky
