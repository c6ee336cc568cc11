/*
 * Tests EventSearch::FindAltitudeCrossing on empty and near-empty spans around a sunrise at 51.5 N
 * on 2000 March 20. The reference sunrise comes from a brute-force scan of the rebuilt altitude
 * curve. Each case then asks for an upward crossing and checks the answer to within 0.0001 day.
 */
#include "astro/event_search.h"

#include <vector>

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "event_test_support.h"
#include "support/expect_near.h"

namespace {

using astro::events::EventSearch;
using astro::events::MakeEventWindow;

TEST(FindAltitudeCrossing, EmptyAndTinySpansEndAndLookJustPastTheirEnd)
{
    // A span of no length (a change of class exactly on a window limit) scans only its overshoot
    // of 0.001 day, in bounded steps, instead of standing still.
    const eventtest::EventDay day =
        eventtest::SunDay(astro::DateToJulian({2000, 3, 20}), 51.5, 0);
    const EventSearch search(day.context, eventtest::SunRiseAltitude, day.positions,
                             MakeEventWindow(true, 0));
    const std::vector<eventtest::Crossing> crossings = eventtest::ScanCrossings(
        eventtest::AltitudeCurve(day), eventtest::SunRiseAltitude, 0, 1);
    // A day with a normal sunrise and sunset gives exactly two crossings, and the first one is the
    // rise.
    ASSERT_EQ(crossings.size(), 2u);
    const double sunrise = crossings[0].t;

    struct Case {
        double from, to;
        double expected;
        const char* what;
    };
    // Starting 0.0005 day before the sunrise, the 0.001-day overshoot reaches it. Starting 0.01
    // day before, it does not, and NeverUp results. A span that starts with the Sun already up
    // returns its own start.
    const std::vector<Case> cases{
        {sunrise - 0.0005, sunrise - 0.0005, sunrise, "empty span just before the sunrise"},
        {sunrise - 0.0005, sunrise - 0.0005 + 1e-12, sunrise, "span of 1e-12 day"},
        {sunrise - 0.01, sunrise - 0.01, astro::NeverUp, "empty span ten minutes before"},
        {sunrise + 0.0005, sunrise + 0.0005, sunrise + 0.0005, "empty span after it: already up"},
    };
    for (const Case& c : cases)
        testsupport::ExpectNear(search.FindAltitudeCrossing({c.from, c.to}, +1), c.expected,
                                0.0001, c.what);
}

} // namespace
