/*
 * Spherical astronomy on angles in radians: obliquity polynomials, ecliptic to equatorial
 * conversion, precession of a position, altitude and azimuth from an hour angle, great-circle
 * separation and refraction. AzimuthOf and the two horizontal-position functions all hand their
 * components to AzimuthOfComponents, so they share its range (-Pi/2, 3 Pi/2] and its value 0 at
 * the zenith. None of the functions keeps state.
 */
#include "astro/coordinates.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/vector3.h"

namespace astro {

namespace {

constexpr double JulianCentury = 36525.0;
// 648000 arcseconds make Pi radians.
constexpr double ArcsecondToRad = Pi / 648000.0;

// Refraction applied at and just below the true horizon: 34 arc minutes.
constexpr double HorizonRefraction = 0.009891;

// Azimuth from its westward component, the denominator of its tangent and its northward component.
double AzimuthOfComponents(double westward, double denominator, double northward)
{
    // On the meridian's edge the tangent is infinite: a positive westward part gives west (3
    // Pi/2), a negative one east (Pi/2).
    if (denominator == 0.0) {
        if (westward > 0.0) {
            return 1.5 * Pi;
        }
        return westward < 0.0 ? 0.5 * Pi : 0.0; // 0 at the zenith, where no direction exists
    }
    // The arctangent gives the azimuth up to a half turn; the northward component picks the half.
    const double azimuth = std::atan(westward / denominator);
    // The arctangent lies in (-Pi/2, Pi/2); adding Pi covers (Pi/2, 3 Pi/2). For example, -Pi/4
    // with a negative northward part becomes 3 Pi/4.
    return northward < 0.0 ? azimuth + Pi : azimuth;
}

} // namespace

double MeanObliquity(double julianDay)
{
    // t counts Julian centuries from J2000.0. At t = 1 the polynomial gives 23.42629164 degrees.
    const double t = (julianDay - J2000) / JulianCentury;
    return (23.4392913 - 0.013 * t - 0.000000164 * t * t + 0.000000504 * t * t * t) * DegToRad;
}

double RangeObliquity(double julianDay)
{
    const double t = (julianDay - J2000) / JulianCentury;
    // Only the linear term is kept; at t = 1 this gives 23.4263 degrees.
    return (23.4393 - 0.013 * t) * DegToRad;
}

EquatorialPosition EclipticToEquatorial(double obliquity, double longitude, double latitude)
{
    // The right ascension comes from the quadrant-aware AngleOfVector, and the declination from
    // its sine.
    const double rightAscension = AngleOfVector(
        std::sin(longitude) * std::cos(obliquity) - std::tan(latitude) * std::sin(obliquity),
        std::cos(longitude));
    const double declination = ArcSin(std::sin(latitude) * std::cos(obliquity) +
                                      std::cos(latitude) * std::sin(obliquity) * std::sin(longitude));
    return {rightAscension, declination};
}

EquatorialPosition Precess(double julianDayFrom, double julianDayTo, double rightAscension,
                           double declination)
{
    // bigT places the starting epoch relative to J2000.0, and t is the interval to the target
    // epoch; both are in Julian centuries.
    const double bigT = (julianDayFrom - J2000) / JulianCentury;
    const double t = (julianDayTo - julianDayFrom) / JulianCentury;
    const double rate = 2306.2181 + 1.39656 * bigT - 0.000139 * bigT * bigT;
    const double zeta =
        (rate * t + (0.30188 - 0.000344 * bigT) * t * t + 0.017998 * t * t * t) * ArcsecondToRad;
    const double z =
        (rate * t + (1.09468 + 0.000066 * bigT) * t * t + 0.018203 * t * t * t) * ArcsecondToRad;
    const double theta = ((2004.3109 - 0.8533 * bigT - 0.000217 * bigT * bigT) * t -
                          (0.42665 + 0.000217 * bigT) * t * t - 0.041833 * t * t * t) *
                         ArcsecondToRad;

    // a, b and c are the components of the direction after rotating by zeta and theta; z is then
    // added to the right ascension.
    const double a = std::cos(declination) * std::sin(rightAscension + zeta);
    const double b = std::cos(theta) * std::cos(declination) * std::cos(rightAscension + zeta) -
                     std::sin(theta) * std::sin(declination);
    const double c = std::sin(theta) * std::cos(declination) * std::cos(rightAscension + zeta) +
                     std::cos(theta) * std::sin(declination);
    // Adding z can carry the angle past 2 Pi or below 0, which NormRadians wraps back.
    return {NormRadians(AngleOfVector(a, b) + z), ArcSin(c)};
}

double AltitudeOf(double hourAngle, double declination, double latitude)
{
    return ArcSin(std::sin(latitude) * std::sin(declination) +
                  std::cos(latitude) * std::cos(declination) * std::cos(hourAngle));
}

double AzimuthOf(double hourAngle, double declination, double latitude)
{
    // The westward component is sin(hourAngle), so hour angles between 0 and Pi give azimuths on
    // the west side.
    return AzimuthOfComponents(std::sin(hourAngle),
                               std::cos(hourAngle) * std::sin(latitude) - std::tan(declination) * std::cos(latitude),
                               std::sin(declination) * std::cos(latitude) -
                                   std::cos(declination) * std::sin(latitude) * std::cos(hourAngle));
}

HorizontalPosition HorizontalPositionOf(double hourAngle, double declination, double sinLatitude,
                                        double cosLatitude)
{
    const double sinHour = std::sin(hourAngle);
    const double cosHour = std::cos(hourAngle);
    const double sinDec = std::sin(declination);
    const double cosDec = std::cos(declination);
    // The components are those of AzimuthOf each times cos(declination), with z the sine of the
    // altitude.
    return HorizontalPositionOfVector({cosHour * sinLatitude * cosDec - sinDec * cosLatitude, sinHour * cosDec,
                                       sinLatitude * sinDec + cosLatitude * cosDec * cosHour});
}

HorizontalPosition HorizontalPositionOfVector(const Vector3& horizon)
{
    // The azimuth's components as AzimuthOf takes them, times cos(declination) (never negative),
    // which leaves their ratio and signs as they were.
    return {ArcSin(horizon.z), AzimuthOfComponents(horizon.y, horizon.x, -horizon.x)};
}

double AngularSeparation(double ra1, double dec1, double ra2, double dec2)
{
    const double halfDec = std::sin((dec1 - dec2) / 2.0);
    const double halfRa = std::sin((ra1 - ra2) / 2.0);
    // Haversine form: it stays accurate for small separations. Equal declinations of 0 with right
    // ascensions Pi apart give 1, and so Pi.
    const double haversine = halfDec * halfDec + std::cos(dec1) * std::cos(dec2) * halfRa * halfRa;
    return 2.0 * ArcSin(std::sqrt(haversine));
}

float Refraction(float trueAltitude)
{
    const double altitude = trueAltitude;
    // At or below -0.009891 nothing is added; between that level and 0, the fixed 34 arc minutes
    // lift true altitudes in (-0.009891, 0] to (0, 0.009891].
    if (altitude <= -HorizonRefraction) {
        return 0.0F;
    }
    if (altitude <= 0.0) {
        return static_cast<float>(HorizonRefraction);
    }
    // Saemundsson: R = 1.02 / tan(h + 10.3 / (h + 5.11)) arc minutes, h and the tangent in degrees.
    const double degrees = altitude * RadToDeg;
    // Worked case: 0.01 radians is 0.573 degrees. The tangent's argument is 2.385 degrees, which
    // gives about 24.5 arc minutes, or 0.00712 radians.
    const double arcMinutes = 1.02 / std::tan((degrees + 10.3 / (degrees + 5.11)) * DegToRad);
    return static_cast<float>(arcMinutes / 60.0 * DegToRad);
}

} // namespace astro
