/*
 * Rebuilds the Sun's altitude curve independently of the event engine and checks the engine's
 * results against it. SunDay gives positions at 0h UT of three consecutive days and a site with a
 * whole-hour zone. AltitudeCurve interpolates between those positions to get the hour angle and
 * altitude at t days from 0h UT. ScanCrossings finds crossings by brute force. The Expect
 * functions convert zone-hour results back to days and test them on the curve.
 */
#include "event_test_support.h"

#include <cmath>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/earth_sun.h"
#include "astro/interpolation.h"
#include "astro/sidereal_time.h"
#include "astro/site.h"

namespace eventtest {

double ZoneOfLongitude(double westLongitudeDeg)
{
    // For example, a west longitude of -25 gives floor(-1.667 + 0.5) = -2, so the zone is +2. A
    // west longitude of 0.1 gives floor(0.507) = 0.
    return -std::floor(westLongitudeDeg / 15 + 0.5);
}

EventDay SunDay(double julianDay, double latitudeDeg, double westLongitudeDeg)
{
    EventDay day;
    const double zoneHours = ZoneOfLongitude(westLongitudeDeg);
    day.context = {astro::MakeSiteQuantities(latitudeDeg, westLongitudeDeg, zoneHours), zoneHours,
                   astro::SiderealTimeAtZeroHours(julianDay)};
    for (int i = 0; i < 3; ++i) {
        // The offsets -1, 0 and +1 fill the slots for the day before, the day and the day after.
        const astro::SunPositionResult sun = astro::SunPosition(julianDay + i - 1);
        day.positions[i] = {sun.rightAscension, sun.declination};
    }
    return day;
}

HourWindow WindowHours(bool dayMode)
{
    // Zone midnight to midnight, or zone noon of the day before to noon of the day.
    return dayMode ? HourWindow{0, 24} : HourWindow{-12, 12};
}

bool IsMarker(float hours)
{
    // The comparison is in float because event times are held as float.
    return hours == static_cast<float>(astro::AlwaysUp) ||
           hours == static_cast<float>(astro::NeverUp);
}

AltitudeCurve::AltitudeCurve(const EventDay& day) : day_(day) {}

double AltitudeCurve::HourAngle(double t) const
{
    const astro::ThreeDayPositions& p = day_.positions;
    const double rightAscension = astro::Interpolate3Angle(p[0].rightAscension, p[1].rightAscension,
                                                           p[2].rightAscension, t);
    // Sidereal time grows from its 0h value at SiderealRate per day of t. Subtracting the site
    // longitude and the interpolated right ascension gives the hour angle.
    return day_.context.daySiderealTime + astro::SiderealRate * t - day_.context.site.longitude
           - rightAscension;
}

double AltitudeCurve::Altitude(double t) const
{
    const astro::ThreeDayPositions& p = day_.positions;
    const double declination =
        astro::Interpolate3(p[0].declination, p[1].declination, p[2].declination, t);
    return astro::AltitudeOf(HourAngle(t), declination, day_.context.site.latitude);
}

double AltitudeCurve::Days(float zoneHours) const
{
    // For example, a zone of 2 and an event at 6.0 h gives (6 - 2) / 24 = 0.1667 day after 0h UT.
    return (zoneHours - day_.context.zoneHours) / 24;
}

std::vector<Crossing> ScanCrossings(const AltitudeCurve& curve, double altitude, double from,
                                    double to)
{
    const auto above = [&](double t) { return curve.Altitude(t) >= altitude; };
    std::vector<Crossing> crossings;
    // There are at most two minutes per step. A whole day gives 720 steps, and an empty span gives
    // none and so no crossings.
    const int steps = static_cast<int>(std::ceil((to - from) / (2 * Minute)));
    bool wasAbove = above(from);
    for (int i = 1; i <= steps; ++i) {
        // Both ends come from the index rather than a running sum, so the last step ends at `to`.
        double before = from + (i - 1) * (to - from) / steps;
        double after = from + i * (to - from) / steps;
        const bool isAbove = above(after);
        if (isAbove == wasAbove)
            continue;
        wasAbove = isAbove;
        // The bisection keeps `after` on the new side and `before` on the old one until they are
        // less than a second apart.
        while (after - before > 1.0 / 86400) {
            const double middle = (before + after) / 2;
            (above(middle) == isAbove ? after : before) = middle;
        }
        crossings.push_back({(before + after) / 2, isAbove ? +1 : -1});
    }
    return crossings;
}

void ExpectCrossing(const AltitudeCurve& curve, float hours, double altitude, int direction,
                    const std::string& what, double slack)
{
    const double t = curve.Days(hours);
    const double before = curve.Altitude(t - slack) - altitude;
    const double after = curve.Altitude(t + slack) - altitude;
    // Multiplying by the direction lets one test serve both cases. A rise needs the curve below
    // before and above after, and a set needs the reverse.
    EXPECT_TRUE(direction * before < 0 && direction * after > 0)
        << what << " at " << hours << " h is no " << (direction > 0 ? "rising" : "setting")
        << ": altitude " << before * astro::RadToDeg << " deg before and "
        << after * astro::RadToDeg << " deg after, relative to the event altitude";
}

void ExpectTransit(const AltitudeCurve& curve, float hours, const std::string& what,
                   double slackRadians)
{
    // The signed range counts an hour angle just under 2 pi as close to zero.
    const double hourAngle = astro::NormSignedRadians(curve.HourAngle(curve.Days(hours)));
    EXPECT_LE(std::fabs(hourAngle), slackRadians)
        << what << ": transit at " << hours << " h has hour angle " << hourAngle << " rad";
}

void ExpectSoundEvents(const EventDay& day, bool dayMode, double altitude,
                       const astro::RiseTransitSetTimes& times, const std::string& what)
{
    // Spans that begin at a change of class may start 0.0001 day before the window.
    constexpr double WindowSlackHours = 0.003;
    const HourWindow window = WindowHours(dayMode);
    const auto inWindow = [&](float hours) {
        // The slack of 0.003 h covers the 0.0001-day early start of a span, which is 0.0024 h.
        return window.start - WindowSlackHours <= hours && hours <= window.end + WindowSlackHours;
    };
    const AltitudeCurve curve(day);

    EXPECT_TRUE(IsMarker(times.rise) || inWindow(times.rise)) << what << ": rise " << times.rise;
    EXPECT_TRUE(IsMarker(times.set) || inWindow(times.set)) << what << ": set " << times.set;
    // The transit may only carry NeverUp, while rise and set may carry either marker.
    EXPECT_TRUE(times.transit == static_cast<float>(astro::NeverUp) || inWindow(times.transit))
        << what << ": transit " << times.transit;

    // Only real times are checked on the curve; markers have no crossing to test.
    if (!IsMarker(times.rise))
        ExpectCrossing(curve, times.rise, altitude, +1, what + ", rise");
    if (!IsMarker(times.set))
        ExpectCrossing(curve, times.set, altitude, -1, what + ", set");
    if (!IsMarker(times.transit))
        ExpectTransit(curve, times.transit, what);
}

} // namespace eventtest
