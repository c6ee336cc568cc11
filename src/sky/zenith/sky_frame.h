#pragma once
// The moment's frame of the sky: local sidereal time, latitude and obliquity, and the turn of
// equatorial, ecliptic and galactic directions into azimuth and altitude.
#include "astro/precession_rotation.h"

namespace sky {

struct SkyMoment;

struct SkyFrame {
    double julianDay = 2451545;
    double localSidereal = 0; // radians
    double latitude = 1e-6;   // radians
    double sinLatitude = 1e-6; // of the latitude, kept for the many points of the grids
    double cosLatitude = 1;
    // Ecliptic (mean obliquity of date) and galactic unit vectors to the horizon frame of
    // astro::HorizonRotation, one rotation each for the many points of their grids.
    astro::Rotation eclipticToHorizon;
    astro::Rotation galacticToHorizon;
};

struct HorizontalPlace {
    double azimuthDeg;  // from north through east, may lie outside 0..360
    double altitudeDeg; // true altitude
};

SkyFrame SkyFrameOf(const SkyMoment& moment);

// Right ascension and declination of date (radians) to azimuth and altitude.
HorizontalPlace HorizontalOf(const SkyFrame& frame, double rightAscension, double declination);

// Ecliptic longitude and latitude of date (radians) to azimuth and altitude.
HorizontalPlace HorizontalOfEcliptic(const SkyFrame& frame, double longitude, double latitude);

// Galactic longitude and latitude (radians) to azimuth and altitude.
HorizontalPlace HorizontalOfGalactic(const SkyFrame& frame, double longitude, double latitude);

} // namespace sky
