#pragma once
// Obliquity, ecliptic to equatorial, precession, horizontal coordinates, separation, refraction.

namespace astro {

struct Vector3;

struct EquatorialPosition {
    double rightAscension; // radians, [0, 2 Pi)
    double declination;    // radians, [-Pi/2, Pi/2]
};

// Mean obliquity of the ecliptic of date (Meeus 22.2, truncated), radians.
double MeanObliquity(double julianDay);

// The simpler obliquity (23.4393 - 0.013 T degrees) used to orient orbits, radians.
double RangeObliquity(double julianDay);

// Equatorial coordinates from ecliptic longitude and latitude; all radians.
EquatorialPosition EclipticToEquatorial(double obliquity, double longitude, double latitude);

// Precession from the mean equinox of julianDayFrom to that of julianDayTo (IAU 1976 angles,
// Meeus 21.2-21.4). Angles in radians; the result's right ascension lies in [0, 2 Pi).
EquatorialPosition Precess(double julianDayFrom, double julianDayTo, double rightAscension,
                           double declination);

// Altitude above the true horizon, radians in [-Pi/2, Pi/2]; never NaN.
//   hourAngle, declination, latitude: radians.
double AltitudeOf(double hourAngle, double declination, double latitude);

// Azimuth from north through east, radians, NOT reduced: (-Pi/2, 3 Pi/2]. At the zenith 0.
double AzimuthOf(double hourAngle, double declination, double latitude);

// Altitude and azimuth together, as AltitudeOf and AzimuthOf give them, for the many positions of a
// table at one site: the latitude's sine and cosine are the caller's, and each other sine is taken
// once.
//   hourAngle, declination: radians; sinLatitude, cosLatitude: of the site's latitude.
struct HorizontalPosition {
    double altitude; // radians in [-Pi/2, Pi/2]
    double azimuth;  // radians from north through east, (-Pi/2, 3 Pi/2], as AzimuthOf
};
HorizontalPosition HorizontalPositionOf(double hourAngle, double declination, double sinLatitude,
                                        double cosLatitude);

// The same of a unit vector in the horizon frame (x towards the south point, y towards the west
// point, z towards the zenith; HorizonRotation turns equatorial vectors of date into it).
HorizontalPosition HorizontalPositionOfVector(const Vector3& horizon);

// Great-circle angle between two directions (haversine form), radians in [0, Pi].
double AngularSeparation(double ra1, double dec1, double ra2, double dec2);

// Refraction to add to a true altitude (radians) to obtain the apparent one (Saemundsson):
// 0 at or below -0.009891, 0.009891 between it and 0. Single precision, as stored in the tables.
float Refraction(float trueAltitude);

} // namespace astro
