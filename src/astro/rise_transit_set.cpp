#include "astro/rise_transit_set.h"

#include <string>
#include <string_view>

#include "astro/angles.h"
#include "astro/class_change_events.h"
#include "astro/constants.h"
#include "astro/event_search.h"

namespace astro {

namespace {

using events::EventChoice;
using events::EventDays;
using events::EventKind;
using events::EventSearch;

bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> codes)
{
    for (std::string_view candidate : codes)
        if (code == candidate)
            return true;
    return false;
}

// Code "NNN": refines the approximate times of four day offsets and keeps those in the window.
EventDays RiseSetNormal(const EventSearch& search)
{
    const events::EventWindow& window = search.Window();
    const auto nearWindow = [&window](double t) {
        return window.start - 0.5 < t && t < window.end + 0.5;
    };
    EventChoice rise = EventChoice::Open(NeverUp);
    EventChoice transit = EventChoice::Open(NeverUp);
    EventChoice set = EventChoice::Open(NeverUp);

    for (int k = events::FirstDayOffset; k <= events::LastDayOffset; ++k) {
        const int day = events::DayOfOffset(k);
        const double m0 = search.ApproximateTransit(day, k);
        if (nearWindow(m0)) {
            const double t = search.RefineEvent(m0, k, EventKind::Transit);
            if (window.Contains(t))
                transit.Offer(t, window);
        }

        const double x = search.CrossingHourAngleCosine(search.Declination(day));
        if (!(-1 < x && x < 1))
            continue;
        const double halfArc = ArcCos(x) / TwoPi;

        double r = m0 - halfArc;
        if (nearWindow(r)) {
            r = search.RefineEvent(r, k, EventKind::Rise);
            if (window.Contains(r))
                rise.Offer(r, window);
        }
        // A rise that cannot exist at this offset rules out its set too.
        double s = m0 + halfArc;
        if (r > NeverUp && nearWindow(s)) {
            s = search.RefineEvent(s, k, EventKind::Set);
            if (window.Contains(s))
                set.Offer(s, window);
        }
    }
    return {rise.Value(), transit.Value(), set.Value()};
}

// Days from 0h UT to hours of zone time; markers pass unchanged.
float ToZoneHours(double t, double zoneHours)
{
    const bool isTime = -90 < t && t < 90;
    return static_cast<float>(isTime ? 24 * t + zoneHours : t);
}

} // namespace

char VisibilityClass(double declination, double latitude, double altitude)
{
    return events::VisibilityLimits(latitude, altitude).ClassOf(declination);
}

RiseTransitSetTimes RiseTransitSet(const EventContext& context, bool dayMode, double altitude,
                                   const ThreeDayPositions& positions)
{
    const events::EventWindow window = events::MakeEventWindow(dayMode, context.zoneHours);
    const EventSearch search(context, altitude, positions, window);

    // A window reaching into the day after is classified by its end rather than by the day after.
    const double lastDeclination =
        window.end > 1 ? search.DeclinationAt(window.end) : positions[2].declination;
    const std::string code{search.ClassOf(positions[0].declination),
                           search.ClassOf(positions[1].declination),
                           search.ClassOf(lastDeclination)};

    EventDays days;
    if (code == "NNN") {
        days = RiseSetNormal(search);
    } else if (code == "CCC") {
        days = {AlwaysUp, search.TransitInWindow(window.Whole()), AlwaysUp};
    } else if (IsOneOf(code, {"CCN", "CNN", "NCC", "NNC", "NAA", "NNA", "ANN", "AAN"})) {
        days = events::RiseSetOneChange(search, code);
    } else if (IsOneOf(code, {"NCN", "NAN", "CNC", "ANA", "CNA", "CCA", "CAA", "ANC", "AAC",
                              "ACC"})) {
        days = events::RiseSetTwoChanges(search, code);
    }
    // "AAA", and a jump straight between "C" and "A", have no events.

    return {ToZoneHours(days.rise, context.zoneHours), ToZoneHours(days.transit, context.zoneHours),
            ToZoneHours(days.set, context.zoneHours)};
}

} // namespace astro
