// The returned rise and set are the crossings of the interpolated track itself, to a second or two,
// also for the fast Moon and at high latitude where a coarse refinement drifts by many minutes.
#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/moon_position.h"
#include "astro/sidereal_time.h"
#include "event_test_support.h"
#include <gtest/gtest.h>

using namespace astro;
using namespace eventtest;

namespace {

EventDay MoonDay(double julianDay, double latitudeDeg, double westLongitudeDeg)
{
    EventDay day;
    day.context.site = MakeSiteQuantities(latitudeDeg, westLongitudeDeg, 0);
    day.context.zoneHours = ZoneOfLongitude(westLongitudeDeg);
    day.context.daySiderealTime = SiderealTimeAtZeroHours(julianDay);
    for (int i = 0; i < 3; ++i) {
        const MoonPositionResult moon = MoonPosition(julianDay - 1 + i);
        day.positions[i] = {moon.rightAscension, moon.declination};
    }
    return day;
}

} // namespace

TEST(RiseTransitSetRefinement, MoonEventsLieOnTheTrackToASecond)
{
    const double altitude = 0.002; // about the Moon's rising altitude
    int checked = 0;
    for (double latitude : {0.0, 51.5, -35.0, 65.0, 70.0})
        for (double day = 2460676.5; day < 2460676.5 + 60; day += 1) {
            const EventDay moonDay = MoonDay(day, latitude, -10.0);
            const AltitudeCurve curve(moonDay);
            const RiseTransitSetTimes times = RiseTransitSet(moonDay.context, true, altitude, moonDay.positions);
            for (float event : {times.rise, times.set}) {
                if (IsMarker(event))
                    continue;
                const double t = curve.Days(event);
                // The altitude changes by at most 15 arcseconds per second of time: two seconds'
                // worth bounds the miss, with the float rounding of the returned hours (0.2 s).
                const double slope = (curve.Altitude(t + 1.0 / 86400) - curve.Altitude(t - 1.0 / 86400)) / 2;
                EXPECT_LT(std::fabs(curve.Altitude(t) - altitude), 2 * std::fabs(slope) + 1e-7)
                    << "latitude " << latitude << ", day " << day << ", event " << event << " h";
                ++checked;
            }
        }
    EXPECT_GT(checked, 400);
}

TEST(RiseTransitSetRefinement, TransitIsOnTheMeridian)
{
    for (double day = 2460676.5; day < 2460676.5 + 30; day += 1) {
        const EventDay moonDay = MoonDay(day, 51.5, 0.0);
        const AltitudeCurve curve(moonDay);
        const RiseTransitSetTimes times = RiseTransitSet(moonDay.context, true, 0.002, moonDay.positions);
        if (IsMarker(times.transit))
            continue;
        // One second of time is 7.3e-5 rad of hour angle.
        EXPECT_LT(std::fabs(NormSignedRadians(curve.HourAngle(curve.Days(times.transit)))), 2 * 7.3e-5) << day;
    }
}
