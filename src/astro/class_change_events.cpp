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

// One change of class: which spans are searched, by the moment of the change.
enum class Span { None, Whole, FromChange, UntilChange };

struct SpanPair {
    Span search;  // scanned for rises and sets
    Span transit; // searched for the meridian passage
};

struct OneChangeRule {
    double preset;                  // rise and set when nothing is searched
    SpanPair before, within, after; // the change before, within or after the window
};

constexpr OneChangeRule LeavesCircumpolarZone{// "CNN", "CCN"
                                               AlwaysUp,
                                               {Span::Whole, Span::Whole},
                                               {Span::FromChange, Span::Whole},
                                               {Span::None, Span::Whole}};
constexpr OneChangeRule BeginsToRise{// "ANN", "AAN"
                                     NeverUp,
                                     {Span::Whole, Span::Whole},
                                     {Span::FromChange, Span::FromChange},
                                     {Span::None, Span::None}};
constexpr OneChangeRule StopsRising{// "NAA", "NNA"
                                    NeverUp,
                                    {Span::None, Span::None},
                                    {Span::UntilChange, Span::UntilChange},
                                    {Span::Whole, Span::Whole}};
constexpr OneChangeRule BecomesCircumpolar{// "NCC", "NNC"
                                           AlwaysUp,
                                           {Span::None, Span::Whole},
                                           {Span::UntilChange, Span::Whole},
                                           {Span::Whole, Span::Whole}};

const OneChangeRule& OneChangeRuleOf(std::string_view code)
{
    if (code.front() == Circumpolar)
        return LeavesCircumpolarZone;
    if (code.front() == NeverRises)
        return BeginsToRise;
    return code.back() == NeverRises ? StopsRising : BecomesCircumpolar;
}

std::optional<TimeSpan> SpanOf(Span span, double change, const EventWindow& w)
{
    switch (span) {
    case Span::Whole: return w.Whole();
    case Span::FromChange: return TimeSpan{change - Margin, w.end};
    case Span::UntilChange: return TimeSpan{w.start, change + Margin};
    case Span::None: break;
    }
    return std::nullopt;
}

// Two changes of class.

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
    const double p =
        rule.firstBeforeTheDay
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

    // "ACC", "AAC", "ANC": never up, then rising and setting, then circumpolar
    if (code.front() == NeverRises) {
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
    const OneChangeRule& rule = OneChangeRuleOf(code);
    const EventWindow& window = search.Window();
    const Moment moment = Locate(change, window);
    const SpanPair& spans = moment == Moment::BeforeWindow ? rule.before
                            : moment == Moment::InWindow   ? rule.within
                                                           : rule.after;
    const std::optional<TimeSpan> searched = SpanOf(spans.search, change, window);
    const std::optional<TimeSpan> transitSpan = SpanOf(spans.transit, change, window);

    EventChoice rise = EventChoice::Open(rule.preset);
    EventChoice set = EventChoice::Open(rule.preset);
    if (searched) {
        // The body's state at the start of the scan, not the code, says which marker stays.
        const double marker = search.IsUpAt(searched->from) ? AlwaysUp : NeverUp;
        rise = EventChoice::Open(marker);
        set = EventChoice::Open(marker);
        search.SearchCrossings(*searched, rise, set);
    }
    const double transit = transitSpan ? search.TransitInWindow(*transitSpan) : NeverUp;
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
