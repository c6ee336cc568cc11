/*
 * Builds the sky's frame for one moment and turns equatorial, ecliptic and galactic coordinates
 * into azimuth and altitude in degrees. SkyFrameOf works out local sidereal time and the
 * latitude's sine and cosine once. It then joins the horizon rotation onto the ecliptic and
 * galactic rotations, so each grid point needs only one rotation. The converters read nothing but
 * the frame.
 */
#include "sky/zenith/sky_frame.h"

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/horizon_rotation.h"
#include "sky/data/sky_stages.h"
#include "sky/moment/sky_moment.h"

#include <cmath>

namespace sky {

SkyFrame SkyFrameOf(const SkyMoment& moment)
{
    SkyFrame frame;
    frame.julianDay = moment.moment;
    // As the sky tables turn the stars, so that the grids stand where the stars do.
    frame.localSidereal = LocalSiderealTime(moment.moment, moment.westLongitude);
    frame.latitude = moment.latitude;
    frame.sinLatitude = std::sin(moment.latitude);
    frame.cosLatitude = std::cos(moment.latitude);
    const astro::Rotation toHorizon =
        astro::HorizonRotation(frame.localSidereal, frame.sinLatitude, frame.cosLatitude);
    // Uses the mean obliquity of the moment, then joins the result with toHorizon into one
    // rotation that carries an ecliptic unit vector straight to the horizon frame.
    frame.eclipticToHorizon = astro::Then(EclipticToDateRotation(astro::MeanObliquity(moment.moment), 0.0), toHorizon);
    frame.galacticToHorizon = astro::Then(GalacticToDateRotation(moment.moment), toHorizon);
    return frame;
}

namespace {

HorizontalPlace InDegrees(const astro::HorizontalPosition& h)
{
    return {h.azimuth * astro::RadToDeg, h.altitude * astro::RadToDeg};
}

HorizontalPlace Turned(const astro::Rotation& toHorizon, double longitude, double latitude)
{
    const astro::Vector3 v = astro::Rotate(toHorizon, astro::UnitVectorOf({longitude, latitude}));
    return InDegrees(astro::HorizontalPositionOfVector(v));
}

} // namespace

HorizontalPlace HorizontalOf(const SkyFrame& frame, double rightAscension, double declination)
{
    // The hour angle is sidereal time minus right ascension. Because it is not wrapped, the
    // azimuth may come back outside 0..360.
    return InDegrees(astro::HorizontalPositionOf(frame.localSidereal - rightAscension, declination, frame.sinLatitude,
                                                 frame.cosLatitude));
}

HorizontalPlace HorizontalOfEcliptic(const SkyFrame& frame, double longitude, double latitude)
{
    return Turned(frame.eclipticToHorizon, longitude, latitude);
}

HorizontalPlace HorizontalOfGalactic(const SkyFrame& frame, double longitude, double latitude)
{
    return Turned(frame.galacticToHorizon, longitude, latitude);
}

} // namespace sky
