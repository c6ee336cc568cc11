#include "sky/zenith/sky_frame.h"

#include "astro/constants.h"
#include "astro/coordinates.h"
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
    frame.obliquity = astro::MeanObliquity(moment.moment);
    frame.galacticToDate = GalacticToDateRotation(moment.moment);
    return frame;
}

HorizontalPlace HorizontalOf(const SkyFrame& frame, double rightAscension, double declination)
{
    const astro::HorizontalPosition h = astro::HorizontalPositionOf(frame.localSidereal - rightAscension, declination,
                                                                    frame.sinLatitude, frame.cosLatitude);
    return {h.azimuth * astro::RadToDeg, h.altitude * astro::RadToDeg};
}

HorizontalPlace HorizontalOfEcliptic(const SkyFrame& frame, double longitude, double latitude)
{
    const astro::EquatorialPosition p = astro::EclipticToEquatorial(frame.obliquity, longitude, latitude);
    return HorizontalOf(frame, p.rightAscension, p.declination);
}

HorizontalPlace HorizontalOfGalactic(const SkyFrame& frame, double longitude, double latitude)
{
    const astro::Vector3 v = astro::Rotate(frame.galacticToDate, astro::UnitVectorOf({longitude, latitude}));
    return HorizontalOf(frame, std::atan2(v.y, v.x), astro::ArcSin(v.z));
}

} // namespace sky
