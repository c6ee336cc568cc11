/*
 * Computes the topocentric place of a moving object near the Earth from three daily heliocentric
 * vectors, and samples it along a day line to find its crossings. PositionAt interpolates the
 * Earth's and the object's vectors at a time, takes their difference, and turns it to the equinox
 * of the day. It then applies the site's parallax. ClosePosition builds that precession rotation
 * on every call, while CloseAltitudes builds it once for a whole line. CloseRising reads only the
 * float samples that CloseAltitudes stored, so it must be given samples made for the same window
 * and context.
 */
#include "astro/close_approach.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/interpolation.h"
#include "astro/precession_rotation.h"
#include "astro/vector3.h"

namespace astro {

namespace {

// The Earth's equatorial radius in AU: the sine of the horizontal parallax at 1 AU.
constexpr double EarthRadiusAu = 4.265e-5;

// Each component is interpolated on its own through its three daily values with Interpolate3.
Vector3 InterpolatedVector(const Vector3 (&v)[3], double days)
{
    return {Interpolate3(v[0].x, v[1].x, v[2].x, days), Interpolate3(v[0].y, v[1].y, v[2].y, days),
            Interpolate3(v[0].z, v[1].z, v[2].z, days)};
}

// The geocentric vector at a time of the day, J2000.0.
Vector3 GeocentricVector(const DayWindow& window, double days)
{
    Vector3 earth[3];
    Vector3 object[3];
    for (int i = 0; i < 3; ++i) {
        earth[i] = {window[i].earthX, window[i].earthY, window[i].earthZ};
        object[i] = {window[i].objectX, window[i].objectY, window[i].objectZ};
    }
    // Both vectors are interpolated at the same time before they are differenced; object minus
    // Earth gives the geocentric vector.
    return InterpolatedVector(object, days) + -1.0 * InterpolatedVector(earth, days);
}

ClosePositionResult PositionAt(const DayWindow& window, const EventContext& context, const Rotation& toDate,
                               double days)
{
    const Vector3 geocentric = Rotate(toDate, GeocentricVector(window, days));
    const double distance = Length(geocentric);
    const EquatorialPosition direction = DirectionOf(geocentric);
    const double a = direction.rightAscension;
    const double d = direction.declination;
    const double f = context.site.latitude;
    // Sidereal time at 0h UT plus its advance since then, less the longitude, less the right
    // ascension. For example, days = 0.5 adds 3.150194 radians. Subtracting the longitude means it
    // counts positive westward here.
    const double hourAngle = context.daySiderealTime + SiderealRate * days - context.site.longitude - a;
    // A distance of 0 (no vectors) would give an infinite parallax; the sine is at most 1 anyway.
    const double sinParallax = distance > EarthRadiusAu ? std::sin(EarthRadiusAu / distance) : 1.0;

    // Parallax in rectangular form: shift is the change in right ascension, and the same
    // denominator serves the declination.
    const double denominator = std::cos(d) - std::cos(f) * sinParallax * std::cos(hourAngle);
    const double shift = NormSignedRadians(AngleOfVector(-std::cos(f) * sinParallax * std::sin(hourAngle), denominator));
    const double topocentricDec = NormSignedRadians(
        AngleOfVector((std::sin(d) - std::sin(f) * sinParallax) * std::cos(shift), denominator));
    // The hour angle falls by the same shift that the right ascension gains.
    const double topocentricHourAngle = hourAngle - shift;

    ClosePositionResult result;
    result.rightAscension = NormRadians(a + shift);
    result.declination = topocentricDec;
    result.altitude = AltitudeOf(topocentricHourAngle, topocentricDec, f);
    // AzimuthOf returns (-Pi/2, 3 Pi/2], so NormRadians brings it into [0, 2 Pi).
    result.azimuth = NormRadians(AzimuthOf(topocentricHourAngle, topocentricDec, f));
    result.distanceAu = distance;
    return result;
}

} // namespace

ClosePositionResult ClosePosition(const DayWindow& window, const EventContext& context, double days)
{
    // The rotation to window[1]'s equinox is rebuilt on each call; CloseAltitudes avoids this by
    // sharing one.
    return PositionAt(window, context, PrecessionRotation(J2000, window[1].julianDay), days);
}

CloseSamples CloseAltitudes(const DayWindow& window, const EventContext& context, double firstHour, double lastHour)
{
    CloseSamples samples;
    samples.zoneHours = context.zoneHours;
    samples.start = (firstHour - context.zoneHours) / 24.0;
    samples.lineEnd = (lastHour - context.zoneHours) / 24.0;
    // Worked case: firstHour 12, lastHour 36 and zone 0 give start 0.5 and lineEnd 1.5. The count
    // is 1 + 1 / 0.002 = 501, and the loop makes 502 samples; the last lies at 1.502, one step
    // past the end.
    const long count = std::lround(std::nearbyint(1 + (samples.lineEnd - samples.start) / samples.step));
    // The precession of a day is far below the sampling's precision: one rotation serves the line.
    const Rotation toDate = PrecessionRotation(J2000, window[1].julianDay);
    // The loop bound is inclusive, so the vectors hold count + 1 samples.
    for (long i = 0; i <= count; ++i) {
        const ClosePositionResult position = PositionAt(window, context, toDate, samples.start + i * samples.step);
        samples.altitudes.push_back(static_cast<float>(position.altitude));
        samples.azimuths.push_back(static_cast<float>(position.azimuth));
    }
    return samples;
}

CloseCrossings CloseRising(const CloseSamples& samples, double horizon)
{
    const auto& altitude = samples.altitudes;
    const auto& azimuth = samples.azimuths;
    CloseCrossings result;
    // Without samples every field keeps NeverUp.
    if (altitude.empty())
        return result;

    const auto hours = [&](double days) { return static_cast<float>(24.0 * days + samples.zoneHours); };
    const auto insideLine = [&](double days) { return days >= samples.start && days <= samples.lineEnd; };
    // Keeps the first two times of a kind within the line.
    const auto keep = [&](float& first, float& second, double days) {
        if (!insideLine(days))
            return;
        // NeverUp marks an empty slot, compared as a float because the fields are floats; a third
        // crossing of a kind is dropped.
        if (first == static_cast<float>(NeverUp))
            first = hours(days);
        else if (second == static_cast<float>(NeverUp))
            second = hours(days);
    };
    const auto westOfSouth = [&](std::size_t i) { return azimuth[i] > Pi; };

    // Sample 0 only sets the starting state and can never itself be a crossing; exactly on the
    // horizon counts as above.
    bool above = altitude[0] >= horizon;
    for (std::size_t i = 1; i < altitude.size(); ++i) {
        const double time = samples.start + static_cast<double>(i) * samples.step;
        // The above flag alternates, so a sample lying exactly on the horizon cannot be counted as
        // both a setting and a rising.
        if (above && altitude[i] <= horizon) {
            keep(result.set, result.set2, time);
            above = false;
        } else if (!above && altitude[i] >= horizon) {
            keep(result.rise, result.rise2, time);
            above = true;
        }
        // westOfSouth also flips where the azimuth wraps from near 2 Pi to near 0, so the northern
        // meridian passage counts too.
        if (westOfSouth(i) != westOfSouth(i - 1) && altitude[i] >= horizon)
            keep(result.transit, result.transit2, time - 0.5 * samples.step);
    }
    // Still above at the end and never set: set becomes AlwaysUp. If the object also never rose,
    // it was up all line, and rise becomes AlwaysUp too.
    if (above && result.set == static_cast<float>(NeverUp)) {
        result.set = static_cast<float>(AlwaysUp);
        if (result.rise == static_cast<float>(NeverUp))
            result.rise = static_cast<float>(AlwaysUp);
    }
    return result;
}

} // namespace astro
