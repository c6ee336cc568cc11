#pragma once
// The working state of one RiseTransitSet call and the searches that share it. Internal to the
// engine. Every time here is in days from 0h UT of the day; AlwaysUp and NeverUp double as markers.

#include "astro/constants.h"
#include "astro/rise_transit_set.h"

namespace astro::events {

enum class EventKind { Rise = -1, Transit = 0, Set = +1 };

// Day offsets whose approximate times are refined, and the day (0..2) whose position each one
// starts from: offset +2 starts again from the day after.
inline constexpr int FirstDayOffset = -1;
inline constexpr int LastDayOffset = 2;
constexpr int DayOfOffset(int k) { return k + 1 < 2 ? k + 1 : 2; }

// A declination at or beyond the circumpolar limit (towards the elevated pole) never goes below the
// altitude; one at or beyond the never-rises limit (towards the other pole) never comes above it.
// Signed radians.
double CircumpolarLimit(double latitude, double altitude);
double NeverRisesLimit(double latitude, double altitude);

// VisibilityClass against one latitude and altitude, with both limits worked out once: a search
// classifies the declination at every step.
class VisibilityLimits {
public:
    VisibilityLimits(double latitude, double altitude);
    char ClassOf(double declination) const;

private:
    // Signs turned as for a northern site, where circumpolar lies above its limit and
    // never-rising below its own.
    double side_;
    double circumpolar_;
    double neverRises_;
};

// A stretch of time, days from 0h UT; `to` may lie before `from` by a hair after a search.
struct TimeSpan {
    double from;
    double to;
};

// The stretch of time whose events a call returns, days from 0h UT of the day.
struct EventWindow {
    double start;
    double end;
    double middle;

    bool Contains(double t) const { return start <= t && t <= end; }
    TimeSpan Whole() const { return {start, end}; }
};

// The window of a day line: zone midnight to midnight (day mode) or zone noon to noon (night mode).
EventWindow MakeEventWindow(bool dayMode, double zoneHours);

// One kind of event: a marker until candidates arrive, then the candidate nearest the window's
// middle (on a tie the first found stays). A held marker may be locked against candidates.
class EventChoice {
public:
    static EventChoice Open(double marker) { return EventChoice(marker, false); }
    static EventChoice Fixed(double marker) { return EventChoice(marker, true); }

    void Offer(double t, const EventWindow& window);
    double Value() const { return value_; }

private:
    EventChoice(double marker, bool locked) : value_(marker), locked_(locked) {}

    double value_;
    bool locked_;
};

// Event times of one call in days, before their conversion to hours.
struct EventDays {
    double rise = NeverUp;
    double transit = NeverUp;
    double set = NeverUp;
};

class EventSearch {
public:
    // Makes the right ascensions continuous through 0 / 2 pi before anything is interpolated.
    EventSearch(const EventContext& context, double altitude, const ThreeDayPositions& positions,
                const EventWindow& window);

    const EventWindow& Window() const { return window_; }
    double Declination(int day) const { return positions_[day].declination; }

    // Class of a declination against this call's latitude and altitude.
    char ClassOf(double declination) const { return limits_.ClassOf(declination); }
    double CircumpolarLimit() const { return events::CircumpolarLimit(site_.latitude, altitude_); }
    double NeverRisesLimit() const { return events::NeverRisesLimit(site_.latitude, altitude_); }

    // Where the searches of a change of class stop: a little past a window that ends after the
    // day, else the end of the day.
    double SearchEnd() const;

    double DeclinationAt(double t) const;
    double AltitudeAt(double t) const;
    bool IsUpAt(double t) const { return AltitudeAt(t) >= altitude_; }

    // Cosine of the hour angle at which a body of this declination stands at the event altitude;
    // outside (-1, 1) when it does not cross it.
    double CrossingHourAngleCosine(double declination) const;

    // First estimate of the meridian passage from the position of `day` (0..2), `k` days on.
    double ApproximateTransit(int day, int k) const;

    // Improves an approximate event time m of day offset k; AlwaysUp or NeverUp where the body
    // has no such event at its interpolated position.
    double RefineEvent(double m, int k, EventKind kind) const;

    // The meridian passage within `span` nearest the window's middle, or NeverUp.
    double TransitInWindow(const TimeSpan& span) const;

    // The first moment after span.from at which the altitude lies above (direction +1) or below
    // (-1) the event altitude, to 0.0001 day; the scan runs up to 0.001 day past span.to.
    // NeverUp when there is none.
    double FindAltitudeCrossing(const TimeSpan& span, int direction) const;

    // When the declination reaches `limit` within `span`, by halving to 0.0001 day; `reference`
    // is a declination on the side of the limit that holds at span.from. Ends near span.to when
    // the limit is not reached.
    double FindDeclinationCrossing(double limit, double reference, const TimeSpan& span) const;

    // Scans `span` for alternating crossings (at most four pairs), starting with a set when the
    // body is up at its start, and offers those inside the window.
    void SearchCrossings(const TimeSpan& span, EventChoice& rise, EventChoice& set) const;

private:
    double RightAscensionAt(double t) const;
    double HourAngleAt(double t, double rightAscension) const;
    double AltitudeOf(double declination, double cosDeclination, double hourAngle) const;
    // Newton's step towards the altitude crossing from a position on the track.
    double CrossingCorrection(double declination, double hourAngle) const;

    SiteQuantities site_;
    double sinLatitude_, cosLatitude_; // of site_.latitude, asked for at every step of a search
    double siderealTime_;
    double altitude_;
    double sinAltitude_;
    VisibilityLimits limits_;
    ThreeDayPositions positions_;
    EventWindow window_;
};

} // namespace astro::events
