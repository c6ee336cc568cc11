/*
 * Finds a body's place at a clicked moment from three daily records. Right ascension and
 * declination are interpolated to the time of day, turned into altitude and azimuth through
 * Greenwich sidereal time and the site, and taken again TrendStep later for the trend. The place
 * is then precessed to J2000.0 and the magnitude is found from its law. ObjectAtMoment serves
 * planets and moving objects, with ClosePosition in place of interpolation for near bodies.
 * MoonAtMoment adds parallax, the bright limb and the phase against a Sun already placed.
 * FixedAtMoment uses one catalogue place. All of them take the record's day, the time of day and
 * the sidereal time from MomentFrame.
 */
#include "sky/moment/object_at_moment.h"

#include "astro/angles.h"
#include "astro/close_approach.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/interpolation.h"
#include "astro/moon_position.h"
#include "astro/planet_magnitude.h"
#include "astro/sidereal_time.h"
#include "astro/small_body_magnitude.h"

#include <cmath>

namespace sky {

namespace {

using astro::RadToDeg;

int Sign(double value)
{
    // Gives -1, 0 or 1, so two equal altitudes give a trend of 0.
    return (value > 0) - (value < 0);
}

double ApparentDegrees(double trueAltitude)
{
    return (trueAltitude + astro::Refraction(static_cast<float>(trueAltitude))) * RadToDeg;
}

double AzimuthDegrees(double hourAngle, double declination, double latitude)
{
    return astro::NormDegrees(astro::AzimuthOf(hourAngle, declination, latitude) * RadToDeg);
}

bool DistancesUsable(const MomentDistances& d)
{
    // NaN, infinite and non-positive distances are turned away before any magnitude law takes
    // their logarithms.
    return std::isfinite(d.sunDistance) && std::isfinite(d.earthDistance) && d.sunDistance > 0 && d.earthDistance > 0;
}

double MagnitudeOf(const MagnitudeLaw& law, const MomentDistances& d, const BodyTrack& track, double moment)
{
    using Kind = MagnitudeLaw::Kind;
    // A fixed magnitude is returned even when the distances are unusable, since it needs none.
    if (law.kind == Kind::Fixed)
        return law.magnitude;
    if (law.kind == Kind::None || !DistancesUsable(d))
        return NoMomentValue;
    std::optional<double> magnitude;
    switch (law.kind) {
    case Kind::Planet:
        // The planet law gets the middle record's place (index 1), not the interpolated one.
        magnitude = astro::PlanetMagnitude(law.planet, d.sunDistance, d.earthDistance, d.earthSunDistance,
                                           track.rightAscension[1], track.declination[1], moment);
        break;
    case Kind::MinorPlanet:
        magnitude = astro::MinorPlanetMagnitude(
            law.absoluteMagnitude, law.slopeOrConstant, d.sunDistance, d.earthDistance,
            astro::PhaseAngleDegrees(d.sunDistance, d.earthDistance, d.earthSunDistance));
        break;
    case Kind::Comet:
        magnitude = astro::CometMagnitude(law.absoluteMagnitude, law.slopeOrConstant, d.sunDistance, d.earthDistance);
        break;
    default:
        break;
    }
    // A law that gives no value or a non-finite one yields NoMomentValue.
    return magnitude && std::isfinite(*magnitude) ? *magnitude : NoMomentValue;
}

struct Equatorial {
    double rightAscension = 0;
    double declination = 0;
};

Equatorial Interpolated(const BodyTrack& track, double t)
{
    const auto& a = track.rightAscension;
    const auto& d = track.declination;
    // Right ascension goes through the angle form of the three-point interpolation and declination
    // through the plain one. `t` is the fraction of a day from the middle record.
    return {astro::Interpolate3Angle(a[0], a[1], a[2], t), astro::Interpolate3(d[0], d[1], d[2], t)};
}

void PrecessToJ2000(BodyAtMoment& body, double fromJulianDay, double rightAscension, double declination)
{
    const astro::EquatorialPosition place = astro::Precess(fromJulianDay, astro::J2000, rightAscension, declination);
    body.rightAscension = place.rightAscension;
    body.declination = place.declination;
}

} // namespace

double MomentFrame::GreenwichSiderealTime(double days) const
{
    // The sidereal time at 0h of the record advances by SiderealRate per day. It is not reduced to
    // one turn, because the callers use it only inside sines, cosines and differences.
    return astro::SiderealTimeAtZeroHours(recordJulianDay) + astro::SiderealRate * days;
}

double RoundToTenth(double degrees)
{
    // For example, 12.34 gives floor(123.9) / 10 = 12.3, and -0.05 gives floor(0) / 10 = 0.
    return std::floor(10 * degrees + 0.5) / 10;
}

BodyAtMoment ObjectAtMoment(const MomentFrame& frame, const BodyTrack& track, MomentDistances distances,
                            const MagnitudeLaw& law, const astro::DayWindow* closeWindow)
{
    const double t = frame.timeOfDay;
    const double later = t + TrendStep;
    const double latitude = frame.site.latitude;
    BodyAtMoment body;
    Equatorial now;
    // ClosePosition is asked for both instants. Delta comes from the later call, and the altitude
    // is the topocentric one with no refraction added.
    if (closeWindow) {
        astro::EventContext context;
        context.site = frame.site;
        context.daySiderealTime = frame.GreenwichSiderealTime(0);
        const astro::ClosePositionResult first = astro::ClosePosition(*closeWindow, context, t);
        const astro::ClosePositionResult second = astro::ClosePosition(*closeWindow, context, later);
        distances.earthDistance = second.distanceAu;
        body.trend = Sign(second.altitude - first.altitude);
        body.altitude = first.altitude * RadToDeg;
        body.azimuth = astro::NormDegrees(first.azimuth * RadToDeg);
        now = {first.rightAscension, first.declination};
    } else {
        now = Interpolated(track, t);
        const Equatorial next = Interpolated(track, later);
        // The longitude is west positive, so it is subtracted from Greenwich sidereal time to give
        // the local sidereal time before the right ascension is taken off.
        const double hourAngle = frame.GreenwichSiderealTime(t) - frame.site.longitude - now.rightAscension;
        const double nextHourAngle = frame.GreenwichSiderealTime(later) - frame.site.longitude - next.rightAscension;
        const double altitude = astro::AltitudeOf(hourAngle, now.declination, latitude);
        // The trend compares true altitudes, before refraction.
        body.trend = Sign(astro::AltitudeOf(nextHourAngle, next.declination, latitude) - altitude);
        body.altitude = ApparentDegrees(altitude);
        body.azimuth = AzimuthDegrees(hourAngle, now.declination, latitude);
    }
    // The track holds each day's equinox, so the place is precessed from the moment itself.
    PrecessToJ2000(body, frame.Moment(), now.rightAscension, now.declination);
    body.magnitude = MagnitudeOf(law, distances, track, frame.Moment());
    return body;
}

namespace {

struct TopocentricMoon {
    double rightAscension = 0;
    double declination = 0;
    double hourAngle = 0; // of the topocentric place
};

// The parallax shift of Meeus ch. 40, with the geocentric latitude taken as the site's.
TopocentricMoon Topocentric(Equatorial moon, double hourAngle, double latitude, double sinParallax)
{
    // The denominator is shared by the shift in right ascension and by the topocentric
    // declination.
    const double denominator = std::cos(moon.declination) - std::cos(latitude) * sinParallax * std::cos(hourAngle);
    const double shift = astro::NormSignedRadians(
        astro::AngleOfVector(-std::cos(latitude) * sinParallax * std::sin(hourAngle), denominator));
    const double declination = astro::NormSignedRadians(astro::AngleOfVector(
        (std::sin(moon.declination) - std::sin(latitude) * sinParallax) * std::cos(shift), denominator));
    // The hour angle falls by the same shift that the right ascension gains.
    return {moon.rightAscension + shift, declination, hourAngle - shift};
}

} // namespace

MoonAtMomentResult MoonAtMoment(const MomentFrame& frame, const BodyTrack& track, double distanceKm,
                                const BodyAtMoment& sun)
{
    const double t = frame.timeOfDay;
    const double latitude = frame.site.latitude;
    // A record without a distance would divide by zero; the parallax is then taken as none.
    const double sinParallax =
        distanceKm > astro::EarthEquatorialRadiusKm ? astro::EarthEquatorialRadiusKm / distanceKm : 0.0;
    // This is the local sidereal time. Each call below subtracts its own right ascension, and the
    // later one adds the sidereal advance over TrendStep.
    const double hourAngle = frame.GreenwichSiderealTime(t) - frame.site.longitude;

    const Equatorial geocentric = Interpolated(track, t);
    const Equatorial geocentricLater = Interpolated(track, t + TrendStep);
    const TopocentricMoon now =
        Topocentric(geocentric, hourAngle - geocentric.rightAscension, latitude, sinParallax);
    const TopocentricMoon later = Topocentric(
        geocentricLater, hourAngle + astro::SiderealRate * TrendStep - geocentricLater.rightAscension, latitude,
        sinParallax);

    MoonAtMomentResult moon;
    const double altitude = astro::AltitudeOf(now.hourAngle, now.declination, latitude);
    moon.place.trend = Sign(astro::AltitudeOf(later.hourAngle, later.declination, latitude) - altitude);
    moon.place.altitude = ApparentDegrees(altitude);
    moon.place.azimuth = AzimuthDegrees(now.hourAngle, now.declination, latitude);
    PrecessToJ2000(moon.place, frame.Moment(), now.rightAscension, now.declination);

    const double sunDec = sun.declination;
    const double moonDec = moon.place.declination;
    // Both places are J2000.0, because the Sun is passed in already precessed and the Moon was
    // precessed just above.
    const double raDifference = sun.rightAscension - moon.place.rightAscension;
    // The position angle of the bright limb, measured from the north of the Moon's disc toward the
    // Sun.
    const double limb = astro::AngleOfVector(
        std::cos(sunDec) * std::sin(raDifference),
        std::sin(sunDec) * std::cos(moonDec) - std::cos(sunDec) * std::sin(moonDec) * std::cos(raDifference));
    // The parallactic angle uses the topocentric hour angle. Subtracting it refers the limb to the
    // site's vertical instead of to north.
    const double parallactic = astro::AngleOfVector(
        std::sin(now.hourAngle), std::tan(latitude) * std::cos(moonDec) - std::sin(moonDec) * std::cos(now.hourAngle));
    moon.brightLimb = limb - parallactic;
    // This is (1 - cos elongation) / 2 with the cosine taken from the two places: the same place
    // gives 0, and opposite places give 1.
    moon.illuminated =
        0.5 * (1 - (std::sin(sunDec) * std::sin(moonDec) + std::cos(sunDec) * std::cos(moonDec) * std::cos(raDifference)));
    return moon;
}

BodyAtMoment FixedAtMoment(const MomentFrame& frame, double rightAscension, double declination, double rangeMiddle,
                           double magnitude)
{
    const double latitude = frame.site.latitude;
    // A fixed place has nothing to interpolate. Only the hour angle moves, so the later altitude
    // just adds SiderealRate x TrendStep to it.
    const double hourAngle = frame.GreenwichSiderealTime(frame.timeOfDay) - frame.site.longitude - rightAscension;
    const double altitude = astro::AltitudeOf(hourAngle, declination, latitude);
    const double later = astro::AltitudeOf(hourAngle + astro::SiderealRate * TrendStep, declination, latitude);
    BodyAtMoment body;
    // The rounding to 0.1 degree comes after refraction is added.
    body.altitude = RoundToTenth(ApparentDegrees(altitude));
    body.azimuth = RoundToTenth(AzimuthDegrees(hourAngle, declination, latitude));
    body.trend = Sign(later - altitude);
    // The catalogue place is precessed from the range's middle, its own equinox, and not from the
    // moment.
    PrecessToJ2000(body, rangeMiddle, rightAscension, declination);
    body.magnitude = magnitude;
    return body;
}

} // namespace sky
