#include "sky/zenith/sky_frame.h"

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "sky/moment/sky_moment.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

// The galactic frame of B1950.0: the node of the galactic plane at 123 degrees of galactic
// longitude, the north galactic pole at declination 27.4 and right ascension 12h 49m (12.25 +
// 180 degrees), and the epoch B1950.0.
constexpr double GalacticNodeLongitude = 2.146755;
constexpr double GalacticPoleDeclination = 0.47822;
constexpr double GalacticPoleRightAscension = 0.213803;
constexpr double B1950 = 2433282.4235;

double Normalised(double angle)
{
    angle = std::fmod(angle, astro::TwoPi);
    return angle < 0 ? angle + astro::TwoPi : angle;
}

} // namespace

SkyFrame SkyFrameOf(const SkyMoment& moment)
{
    SkyFrame frame;
    frame.julianDay = moment.moment;
    frame.localSidereal =
        moment.greenwichSiderealTime + astro::SiderealRate * moment.TimeOfDay - moment.westLongitude;
    frame.latitude = moment.latitude;
    frame.obliquity = astro::MeanObliquity(moment.moment);
    return frame;
}

HorizontalPlace HorizontalOf(const SkyFrame& frame, double rightAscension, double declination)
{
    const double hourAngle = frame.localSidereal - rightAscension;
    return {astro::AzimuthOf(hourAngle, declination, frame.latitude) * astro::RadToDeg,
            astro::AltitudeOf(hourAngle, declination, frame.latitude) * astro::RadToDeg};
}

HorizontalPlace HorizontalOfEcliptic(const SkyFrame& frame, double longitude, double latitude)
{
    const astro::EquatorialPosition p = astro::EclipticToEquatorial(frame.obliquity, longitude, latitude);
    return HorizontalOf(frame, p.rightAscension, p.declination);
}

HorizontalPlace HorizontalOfGalactic(const SkyFrame& frame, double longitude, double latitude)
{
    const double x = Normalised(longitude - GalacticNodeLongitude);
    const double sinPole = std::sin(GalacticPoleDeclination);
    const double cosPole = std::cos(GalacticPoleDeclination);
    const double ra1950 = Normalised(
        std::atan2(std::sin(x), std::cos(x) * sinPole - std::tan(latitude) * cosPole) + GalacticPoleRightAscension);
    const double dec1950 =
        std::asin(std::clamp(std::sin(latitude) * sinPole + std::cos(latitude) * cosPole * std::cos(x), -1.0, 1.0));
    const astro::EquatorialPosition p = astro::Precess(B1950, frame.julianDay, ra1950, dec1950);
    return HorizontalOf(frame, p.rightAscension, p.declination);
}

} // namespace sky
