#include "astro/event_search.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/interpolation.h"

namespace astro::events {

namespace {

// The first estimate comes from the transit formula; Newton's steps on the interpolated track then
// follow until the step is below a second. A grazing track can need many steps.
constexpr int RefinementRounds = 30;
constexpr double ConvergedCorrection = 1e-5;

// Crossings are scanned in fiftieths of a span, up to this far past its end, and halved down to
// this precision (days): under half a second, so a scanned event lies on the track.
constexpr int ScanSteps = 50;
constexpr double ScanOvershoot = 0.001;
constexpr double SearchPrecision = 0.000005;

// A very short or empty span would otherwise scan its overshoot in vanishing steps.
constexpr double MinimumScanStep = 0.00001;

int SignOf(double x) { return (x > 0) - (x < 0); }

// Moves right ascensions by 2 pi so that neighbouring days differ by less than pi/2.
ThreeDayPositions WithContinuousRightAscensions(ThreeDayPositions p)
{
    double& ra0 = p[0].rightAscension;
    double& ra1 = p[1].rightAscension;
    double& ra2 = p[2].rightAscension;
    if (std::fabs(ra1 - ra0) > Pi / 2) {
        if (std::fabs(ra2 - ra1) < Pi / 2)
            ra0 += SignOf(ra1 - ra0) * TwoPi;
        else
            ra1 -= SignOf(ra1 - ra0) * TwoPi;
    } else if (std::fabs(ra2 - ra1) > Pi / 2) {
        ra2 -= SignOf(ra2 - ra1) * TwoPi;
    }
    return p;
}

} // namespace

EventWindow MakeEventWindow(bool dayMode, double zoneHours)
{
    const double start = dayMode ? -zoneHours / 24 : (-zoneHours - 12) / 24;
    const double end = dayMode ? (24 - zoneHours) / 24 : (12 - zoneHours) / 24;
    return {start, end, (start + end) / 2};
}

void EventChoice::Offer(double t, const EventWindow& window)
{
    if (!locked_ && std::fabs(t - window.middle) < std::fabs(value_ - window.middle))
        value_ = t;
}

EventSearch::EventSearch(const EventContext& context, double altitude,
                         const ThreeDayPositions& positions, const EventWindow& window)
    : site_(context.site),
      sinLatitude_(std::sin(context.site.latitude)),
      cosLatitude_(std::cos(context.site.latitude)),
      siderealTime_(context.daySiderealTime),
      altitude_(altitude),
      sinAltitude_(std::sin(altitude)),
      limits_(context.site.latitude, altitude),
      positions_(WithContinuousRightAscensions(positions)),
      window_(window)
{
}

double CircumpolarLimit(double latitude, double altitude)
{
    const double s = latitude < 0 ? -1.0 : 1.0;
    return s * (Pi / 2 - (std::fabs(latitude) - altitude));
}

double NeverRisesLimit(double latitude, double altitude)
{
    const double s = latitude < 0 ? -1.0 : 1.0;
    return -s * (Pi / 2 - (std::fabs(latitude) + altitude));
}

VisibilityLimits::VisibilityLimits(double latitude, double altitude)
    : side_(latitude < 0 ? -1.0 : 1.0),
      circumpolar_(side_ * events::CircumpolarLimit(latitude, altitude)),
      neverRises_(side_ * events::NeverRisesLimit(latitude, altitude))
{
}

char VisibilityLimits::ClassOf(double declination) const
{
    if (side_ * declination >= circumpolar_)
        return Circumpolar;
    if (side_ * declination <= neverRises_)
        return NeverRises;
    return RisesAndSets;
}

double EventSearch::SearchEnd() const
{
    return window_.end > 0.9 ? window_.end + 0.1 : 1.0;
}

double EventSearch::RightAscensionAt(double t) const
{
    return Interpolate3Angle(positions_[0].rightAscension, positions_[1].rightAscension,
                             positions_[2].rightAscension, t);
}

double EventSearch::DeclinationAt(double t) const
{
    return Interpolate3(positions_[0].declination, positions_[1].declination,
                        positions_[2].declination, t);
}

double EventSearch::HourAngleAt(double t, double rightAscension) const
{
    return siderealTime_ + SiderealRate * t - site_.longitude - rightAscension;
}

double EventSearch::AltitudeAt(double t) const
{
    const double declination = DeclinationAt(t);
    return AltitudeOf(declination, std::cos(declination), HourAngleAt(t, RightAscensionAt(t)));
}

double EventSearch::AltitudeOf(double declination, double cosDeclination, double hourAngle) const
{
    return ArcSin(sinLatitude_ * std::sin(declination) + cosLatitude_ * cosDeclination * std::cos(hourAngle));
}

double EventSearch::CrossingHourAngleCosine(double declination) const
{
    return (sinAltitude_ - sinLatitude_ * std::sin(declination)) / (cosLatitude_ * std::cos(declination));
}

double EventSearch::ApproximateTransit(int day, int k) const
{
    return (positions_[day].rightAscension + site_.longitude - siderealTime_) / TwoPi + k;
}

double EventSearch::RefineEvent(double m, int k, EventKind kind) const
{
    // The classic estimate: the transit nearest day offset k, moved by the crossing's hour angle,
    // both taken from the position at m.
    const double declination0 = DeclinationAt(m);
    const char visibility0 = ClassOf(declination0);
    if (visibility0 == NeverRises)
        return NeverUp;
    if (visibility0 == Circumpolar && kind != EventKind::Transit)
        return AlwaysUp;
    m = (RightAscensionAt(m) + site_.longitude - siderealTime_) / TwoPi + k;
    if (kind != EventKind::Transit) {
        const double x = CrossingHourAngleCosine(declination0);
        if (x <= -1 || x >= 1)
            return NeverUp;
        m += static_cast<int>(kind) * ArcCos(x) / TwoPi;
    }

    // Newton's method on the track itself: position, hour angle and altitude all at the current
    // estimate, so that the result is the crossing of the interpolated track.
    for (int round = 0; round < RefinementRounds; ++round) {
        const double rightAscension = RightAscensionAt(m);
        const double declination = DeclinationAt(m);
        const char visibility = ClassOf(declination);
        if (visibility == NeverRises)
            return NeverUp;
        if (visibility == Circumpolar && kind != EventKind::Transit)
            return AlwaysUp;
        const double hourAngle = HourAngleAt(m, rightAscension);
        const double correction = kind == EventKind::Transit ? -NormSignedRadians(hourAngle) / SiderealRate
                                                             : CrossingCorrection(declination, hourAngle);
        // A flat track (the body grazing the altitude) gives no usable step: keep the estimate.
        if (!std::isfinite(correction) || std::fabs(correction) > 0.5)
            return m;
        m += correction;
        if (std::fabs(correction) < ConvergedCorrection)
            return m;
    }
    return m;
}

double EventSearch::CrossingCorrection(double declination, double hourAngle) const
{
    // dh/dt = -cos(dec) cos(lat) sin(H) / cos(h) x dH/dt.
    const double cosDeclination = std::cos(declination);
    const double altitude = AltitudeOf(declination, cosDeclination, hourAngle);
    return (altitude - altitude_) * std::cos(altitude) /
           (SiderealRate * cosDeclination * cosLatitude_ * std::sin(hourAngle));
}

double EventSearch::TransitInWindow(const TimeSpan& span) const
{
    EventChoice transit = EventChoice::Open(NeverUp);
    for (int k = FirstDayOffset; k <= LastDayOffset; ++k) {
        const double m0 = ApproximateTransit(DayOfOffset(k), k);
        if (!(span.from - 0.1 < m0 && m0 < span.to + 0.1))
            continue;
        const double t = RefineEvent(m0, k, EventKind::Transit);
        if (span.from <= t && t <= span.to)
            transit.Offer(t, window_);
    }
    return transit.Value();
}

double EventSearch::FindAltitudeCrossing(const TimeSpan& span, int direction) const
{
    const auto side = [this](double t) { return SignOf(AltitudeAt(t) - altitude_); };
    const double length = span.to - span.from;
    double step = length / ScanSteps;
    if (std::fabs(step) < MinimumScanStep)
        step = std::copysign(MinimumScanStep, length);
    const double reach = std::fabs(length) + ScanOvershoot;

    for (int i = 1; std::fabs(i * step) < reach; ++i) {
        const double t = span.from + i * step;
        if (side(t) != direction)
            continue;
        // Halve [before, after]: `before` is not yet on the wanted side, `after` is.
        double before = t - step;
        double after = t;
        while (std::fabs(after - before) / 2 > SearchPrecision) {
            const double middle = (before + after) / 2;
            if (side(middle) == -direction)
                before = middle;
            else
                after = middle;
        }
        return (before + after) / 2;
    }
    return NeverUp;
}

double EventSearch::FindDeclinationCrossing(double limit, double reference,
                                            const TimeSpan& span) const
{
    const int startSide = SignOf(reference - limit);
    double from = span.from;
    double to = span.to;
    while (std::fabs(to - from) / 2 > SearchPrecision) {
        const double middle = (from + to) / 2;
        if (SignOf(DeclinationAt(middle) - limit) == startSide)
            from = middle;
        else
            to = middle;
    }
    return (from + to) / 2;
}

void EventSearch::SearchCrossings(const TimeSpan& span, EventChoice& rise, EventChoice& set) const
{
    constexpr int MaximumPairs = 4;
    int direction = IsUpAt(span.from) ? -1 : +1;
    double t = span.from;
    for (int crossing = 0; crossing < 2 * MaximumPairs; ++crossing) {
        t = FindAltitudeCrossing({t, span.to}, direction);
        if (t == NeverUp)
            return;
        if (window_.Contains(t))
            (direction > 0 ? rise : set).Offer(t, window_);
        direction = -direction;
    }
}

} // namespace astro::events
