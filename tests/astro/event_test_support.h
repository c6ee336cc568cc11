#pragma once
// Helpers of the rise, transit and set tests: three-day inputs for the Sun, the altitude curve the
// engine interpolates (rebuilt here from the primitives alone), and checks of returned events.

#include <string>
#include <vector>

#include "astro/rise_transit_set.h"

namespace eventtest {

constexpr double Minute = 1.0 / 1440.0; // days
constexpr double SunRiseAltitude = -0.014544;
constexpr double StarRiseAltitude = -0.009891;

// The zone of a site's event times: whole hours from the longitude (west positive, degrees).
double ZoneOfLongitude(double westLongitudeDeg);

struct EventDay {
    astro::EventContext context;
    astro::ThreeDayPositions positions;
};

// The Sun at 0h UT of the day before, of the day (julianDay, a whole number plus 0.5) and of the
// day after, at a site whose zone follows its longitude.
EventDay SunDay(double julianDay, double latitudeDeg, double westLongitudeDeg);

// The event window in hours of zone time, as the engine defines it.
struct HourWindow {
    double start;
    double end;
};
HourWindow WindowHours(bool dayMode);

bool IsMarker(float hours);

// h(t) and H(t) between the three daily positions, t in days from 0h UT of the day.
class AltitudeCurve {
public:
    explicit AltitudeCurve(const EventDay& day);
    double HourAngle(double t) const;
    double Altitude(double t) const;
    double Days(float zoneHours) const; // an event time back to days from 0h UT

private:
    EventDay day_;
};

// A crossing found by brute force: t in days, direction +1 upwards, -1 downwards.
struct Crossing {
    double t;
    int direction;
};

// Every crossing of `altitude` in [from, to], scanned in steps of two minutes and halved to a
// second.
std::vector<Crossing> ScanCrossings(const AltitudeCurve& curve, double altitude, double from,
                                    double to);

// Checks that `hours` is a crossing of `altitude` in `direction` (+1 rise, -1 set): the curve lies
// on the far side of it `slack` days before and on the near side `slack` days after.
void ExpectCrossing(const AltitudeCurve& curve, float hours, double altitude, int direction,
                    const std::string& what, double slack = 1.5 * Minute);

// Checks that `hours` is a meridian passage: the hour angle is 0 to within `slackRadians`.
void ExpectTransit(const AltitudeCurve& curve, float hours, const std::string& what,
                   double slackRadians = 0.006);

// Checks that every time of `times` lies in the window or is a legal marker, and that each
// returned time is a true event of the curve.
void ExpectSoundEvents(const EventDay& day, bool dayMode, double altitude,
                       const astro::RiseTransitSetTimes& times, const std::string& what);

} // namespace eventtest
