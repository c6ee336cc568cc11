// The moment's frame: the ecliptic and galactic grids turned by one rotation each must stand where
// the per-point formulas put them.
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "sky/data/sky_stages.h"
#include "sky/moment/sky_moment.h"
#include "sky/zenith/sky_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Deg = astro::DegToRad;

// Degrees apart on the sky of two horizontal places.
double Apart(const sky::HorizontalPlace& a, const sky::HorizontalPlace& b)
{
    return astro::AngularSeparation(a.azimuthDeg * Deg, a.altitudeDeg * Deg, b.azimuthDeg * Deg, b.altitudeDeg * Deg) /
           Deg;
}

TEST(SkyFrame, EclipticAndGalacticTurnsAgreeWithThePerPointFormulas)
{
    // London on a winter evening and Sydney in 2090, far from the equinoxes of the galactic frame.
    sky::SkyMoment london;
    london.moment = 2460701.375;
    london.latitude = 51.48 * Deg;
    london.westLongitude = 0.1 * Deg;
    sky::SkyMoment sydney;
    sydney.moment = 2484500.6;
    sydney.latitude = -33.87 * Deg;
    sydney.westLongitude = -151.2 * Deg;
    const double rows[][2] = {{0, 0}, {90, 23}, {183, -60}, {359.5, 5}, {45, 89.9}, {270, -89.9}};
    for (const sky::SkyMoment& moment : {london, sydney}) {
        const sky::SkyFrame frame = sky::SkyFrameOf(moment);
        for (const auto& row : rows) {
            const double longitude = row[0] * Deg;
            const double latitude = row[1] * Deg;
            const astro::EquatorialPosition ecliptic =
                astro::EclipticToEquatorial(astro::MeanObliquity(moment.moment), longitude, latitude);
            EXPECT_LT(Apart(sky::HorizontalOfEcliptic(frame, longitude, latitude),
                            sky::HorizontalOf(frame, ecliptic.rightAscension, ecliptic.declination)),
                      1e-7)
                << "ecliptic " << row[0] << " " << row[1];
            const astro::EquatorialPosition b1950 = sky::GalacticToB1950(longitude, latitude);
            const astro::EquatorialPosition galactic =
                astro::Precess(sky::B1950, moment.moment, b1950.rightAscension, b1950.declination);
            EXPECT_LT(Apart(sky::HorizontalOfGalactic(frame, longitude, latitude),
                            sky::HorizontalOf(frame, galactic.rightAscension, galactic.declination)),
                      1e-7)
                << "galactic " << row[0] << " " << row[1];
        }
    }
}

} // namespace
