#include "astro/class_change_events.h"

#include <optional>
#include <vector>

namespace astro::events {

namespace {

// Spans start this much before, or end this much after, a change of class so that the scan does
// not begin exactly on it.
constexpr double Margin = 0.0001;

// Where a change of class falls against the window.
enum class Moment { BeforeWindow, InWindow, AfterWindow };

Moment Locate(double t, const EventWindow& window)
{
    if (t < window.start)
        return Moment::BeforeWindow;
    return t < window.end ? Moment::InWindow : Moment::AfterWindow;
}

bool Contains(std::string_view code, char letter)
{
    return code.find(letter) != std::string_view::npos;
}

// ---- One change of class ----------------------------------------------------------------------

struct OneChangePlan {
    double preset;                    // rise and set when nothing is searched
    std::optional<TimeSpan> search;   // scanned for rises and sets
    std::optional<TimeSpan> transit;  // searched for the meridian passage
};

OneChangePlan PlanOneChange(std::string_view code, double change, const EventWindow& w)
{
    const TimeSpan whole = w.Whole();
    const TimeSpan fromChange{change - Margin, w.end};
    const TimeSpan untilChange{w.start, change + Margin};
    const Moment moment = Locate(change, w);

    if (code.front() == Circumpolar) { // "CNN", "CCN": leaves the circumpolar zone
        switch (moment) {
        case Moment::BeforeWindow: return {AlwaysUp, whole, whole};
        case Moment::InWindow: return {AlwaysUp, fromChange, whole};
        case Moment::AfterWindow: return {AlwaysUp, std::nullopt, whole};
        }
    }
    if (code.front() == NeverRises) { // "ANN", "AAN": begins to rise
        switch (moment) {
        case Moment::BeforeWindow: return {NeverUp, whole, whole};
        case Moment::InWindow: return {NeverUp, fromChange, fromChange};
        case Moment::AfterWindow: return {NeverUp, std::nullopt, std::nullopt};
        }
    }
    if (code.back() == NeverRises) { // "NAA", "NNA": stops rising
        switch (moment) {
        case Moment::BeforeWindow: return {NeverUp, std::nullopt, std::nullopt};
        case Moment::InWindow: return {NeverUp, untilChange, untilChange};
        case Moment::AfterWindow: return {NeverUp, whole, whole};
        }
    }
    // "NCC", "NNC": becomes circumpolar
    switch (moment) {
    case Moment::BeforeWindow: return {AlwaysUp, std::nullopt, whole};
    case Moment::InWindow: return {AlwaysUp, untilChange, whole};
    case Moment::AfterWindow: break;
    }
    return {AlwaysUp, whole, whole};
}

// ---- Two changes of class ---------------------------------------------------------------------

enum class Limit { Circumpolar, NeverRises };

// How the two changes (earlier p, later q) are found. The first lies between the day before and
// the day, or between the day and the search end; the second lies either between the day and the
// search end, or after the first within the same interval.
struct CrossingRule {
    std::string_view code;
    Limit first;
    bool firstBeforeTheDay;
    Limit second;
    bool secondFollowsFirst;
};

constexpr CrossingRule CrossingRules[] = {
    {"ANA", Limit::NeverRises, true, Limit::NeverRises, false},
    {"NAN", Limit::NeverRises, true, Limit::NeverRises, false},
    {"ACC", Limit::NeverRises, true, Limit::Circumpolar, true},
    {"AAC", Limit::NeverRises, false, Limit::Circumpolar, true},
    {"ANC", Limit::NeverRises, true, Limit::Circumpolar, false},
    {"CAA", Limit::Circumpolar, true, Limit::NeverRises, true},
    {"CCA", Limit::Circumpolar, false, Limit::NeverRises, true},
    {"CNA", Limit::Circumpolar, true, Limit::NeverRises, false},
};

struct Crossings {
    double p;
    double q;
};

Crossings FindCrossings(const EventSearch& search, const CrossingRule& rule)
{
    const auto limitValue = [&search](Limit limit) {
        return limit == Limit::Circumpolar ? search.CircumpolarLimit() : search.NeverRisesLimit();
    };
    const TimeSpan beforeTheDay{-1, 0};
    const TimeSpan afterTheDay{0, search.SearchEnd()};

    const double firstLimit = limitValue(rule.first);
    const double p = rule.firstBeforeTheDay
                         ? search.FindDeclinationCrossing(firstLimit, search.Declination(0), beforeTheDay)
                         : search.FindDeclinationCrossing(firstLimit, search.Declination(1), afterTheDay);
    const double secondLimit = limitValue(rule.second);
    if (!rule.secondFollowsFirst)
        return {p, search.FindDeclinationCrossing(secondLimit, search.Declination(1), afterTheDay)};
    const TimeSpan afterFirst{p, rule.firstBeforeTheDay ? beforeTheDay.to : afterTheDay.to};
    return {p, search.FindDeclinationCrossing(secondLimit, firstLimit, afterFirst)};
}

struct TwoChangePlan {
    bool riseAlwaysUp = false; // the marker holds whatever the searches find
    bool setAlwaysUp = false;
    std::vector<TimeSpan> searches;
    std::vector<TimeSpan> transits;
};

TwoChangePlan PlanTwoChanges(std::string_view code, Crossings c, const EventWindow& w)
{
    const TimeSpan whole = w.Whole();
    const Moment p = Locate(c.p, w);
    const Moment q = Locate(c.q, w);
    const bool qBeforeEnd = q != Moment::AfterWindow;
    constexpr Moment Before = Moment::BeforeWindow;
    constexpr Moment In = Moment::InWindow;

    if (code == "ANA") { // never up, up, never up
        if (p == Before && q == Before)
            return {};
        if (p == Before) {
            const TimeSpan span{w.start, qBeforeEnd ? c.q : w.end};
            return {false, false, {span}, {span}};
        }
        if (p == In) {
            const TimeSpan span{c.p - Margin, qBeforeEnd ? c.q : w.end};
            return {false, false, {span}, {span}};
        }
        return {};
    }
    if (code == "NAN") { // up, never up, up
        if (p == Before && q == Before)
            return {false, false, {whole}, {whole}};
        if (p == Before && q == In) {
            const TimeSpan span{c.q - Margin, w.end};
            return {false, false, {span}, {span}};
        }
        if (p == Before)
            return {};
        if (p == In) {
            const TimeSpan first{w.start, c.p};
            if (!qBeforeEnd)
                return {false, false, {first}, {first}};
            return {false, false, {first, {c.q - Margin, w.end}}, {first, {c.q, w.end}}};
        }
        return {false, false, {whole}, {whole}};
    }
    if (code == "NCN" || code == "CNC")
        return {true, true, {}, {whole}};

    if (code.front() == NeverRises) { // "ACC", "AAC", "ANC": never up, rising and setting, circumpolar
        if (p == Before && qBeforeEnd)
            return {true, true, {}, {whole}};
        if (p == Before)
            return {false, false, {whole}, {whole}};
        if (p == In && qBeforeEnd)
            return {false, true, {{c.p - Margin, c.q}}, {{c.p, w.end}}};
        if (p == In) {
            const TimeSpan span{c.p - Margin, w.end};
            return {false, false, {span}, {span}};
        }
        return {};
    }
    // "CNA", "CCA", "CAA": circumpolar, rising and setting, never up
    if (p == Before && q == Before)
        return {};
    if (p == Before) {
        const TimeSpan span{w.start, qBeforeEnd ? c.q : w.end};
        return {false, false, {span}, {span}};
    }
    if (p == In && qBeforeEnd)
        return {true, false, {{c.p - Margin, c.q}}, {{w.start, c.q}}};
    if (p == In)
        return {true, true, {{c.p - Margin, w.end}}, {whole}};
    return {true, true, {}, {whole}};
}

EventChoice MarkerChoice(bool alwaysUp)
{
    return alwaysUp ? EventChoice::Fixed(AlwaysUp) : EventChoice::Open(NeverUp);
}

} // namespace

EventDays RiseSetOneChange(const EventSearch& search, std::string_view code)
{
    const double limit =
        Contains(code, Circumpolar) ? search.CircumpolarLimit() : search.NeverRisesLimit();
    const double change = search.FindDeclinationCrossing(limit, search.Declination(0),
                                                         {-1, search.SearchEnd()});
    const OneChangePlan plan = PlanOneChange(code, change, search.Window());

    EventChoice rise = EventChoice::Open(plan.preset);
    EventChoice set = EventChoice::Open(plan.preset);
    if (plan.search) {
        // The body's state at the start of the scan, not the code, says which marker stays.
        const double marker = search.IsUpAt(plan.search->from) ? AlwaysUp : NeverUp;
        rise = EventChoice::Open(marker);
        set = EventChoice::Open(marker);
        search.SearchCrossings(*plan.search, rise, set);
    }
    const double transit = plan.transit ? search.TransitInWindow(*plan.transit) : NeverUp;
    return {rise.Value(), transit, set.Value()};
}

EventDays RiseSetTwoChanges(const EventSearch& search, std::string_view code)
{
    Crossings crossings{};
    for (const CrossingRule& rule : CrossingRules)
        if (rule.code == code)
            crossings = FindCrossings(search, rule);
    const TwoChangePlan plan = PlanTwoChanges(code, crossings, search.Window());

    EventChoice rise = MarkerChoice(plan.riseAlwaysUp);
    EventChoice set = MarkerChoice(plan.setAlwaysUp);
    for (const TimeSpan& span : plan.searches)
        search.SearchCrossings(span, rise, set);
    EventChoice transit = EventChoice::Open(NeverUp);
    for (const TimeSpan& span : plan.transits)
        transit.Offer(search.TransitInWindow(span), search.Window());
    return {rise.Value(), transit.Value(), set.Value()};
}

} // namespace astro::events
