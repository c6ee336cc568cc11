/*
 * Tests the daily Sun and Moon events by building a three-record window from a daily run and
 * passing it, with a filled site context, to SunAndMoonEvents. EventsOf fixes the setup order: run
 * the table for the day, take records 1 to 3 as the day before, the day and the day after, then
 * set site, zone and sidereal time before searching. The tests cover the choice of twilight
 * altitudes by name, the markers for days that are never dark or never lit, plausible elongation
 * and parallax, and whether runs limited to one body give exactly the events of the full run.
 */
#include "astro/day_events.h"

#include <string>

#include "astro/constants.h"
#include "astro/daily_run.h"
#include "astro/sidereal_time.h"
#include "astro/standard_time.h"
#include <gtest/gtest.h>

using namespace astro;

namespace {

DayEvents EventsOf(double julianDay, double latitude, double westLongitude, double hours, bool dayMode,
                   const char* twilight = "Astronomical")
{
    NoRunObject none;
    const DailyRunResult run = DailyRun(julianDay, julianDay + 1, none);
    // The middle record is the day itself, as in the 400-day loop, where full[1].julianDay gives
    // the sidereal time.
    const DayWindow window{run.table[1], run.table[2], run.table[3]};
    EventContext context;
    context.site = MakeSiteQuantities(latitude, westLongitude, hours);
    context.zoneHours = StandardTimeZone(westLongitude, hours).zoneHours;
    context.daySiderealTime = SiderealTimeAtZeroHours(julianDay);
    // Without an explicit name the twilight defaults to "Astronomical".
    return SunAndMoonEvents(window, context, dayMode, SetTwilightAltitudes(twilight));
}

} // namespace

TEST(TwilightAltitudes, ByName)
{
    EXPECT_EQ(SetTwilightAltitudes("Intermediate").night, -0.2618);
    // Surrounding spaces are ignored, and a name that matches nothing still gets altitudes.
    EXPECT_EQ(SetTwilightAltitudes("  Nautical  ").dusk, -0.10472);
    EXPECT_EQ(SetTwilightAltitudes("Astronomical").night, -0.314159);
    EXPECT_EQ(SetTwilightAltitudes("anything").dusk, -0.20944);
}

TEST(DayEvents, NightLimitsCarryExchangedMarkers)
{
    // London at midsummer: never astronomically dark, so the night limits read "never dark".
    const DayEvents june = EventsOf(2460847.5, 51.5, 0.1, 0, false);
    // The markers are exchanged. The Sun never goes below the night altitude, so its crossing of
    // it reads AlwaysUp, while the night limits read NeverUp.
    EXPECT_EQ(june.nightCrossings.rise, static_cast<float>(AlwaysUp));
    EXPECT_EQ(june.nightStart, static_cast<float>(NeverUp));
    EXPECT_EQ(june.nightEnd, static_cast<float>(NeverUp));
    // In night mode the window runs from the previous zone noon, so a negative duskStart falls
    // before zone midnight.
    EXPECT_GT(june.duskStart, -12.0f); // nautical darkness still comes, around midnight
    EXPECT_LT(june.duskStart, 0.0f);

    // 70 N at midwinter in day mode: the Sun never rises, and it is dark for hours but not all day.
    const DayEvents december = EventsOf(2461030.5, 70, -20, 1, true);
    EXPECT_EQ(december.sunRise, static_cast<float>(NeverUp));
    EXPECT_EQ(december.sunSet, static_cast<float>(NeverUp));
    // In day mode the window is zone midnight to midnight, so the night ends in the morning hours.
    EXPECT_GT(december.nightEnd, 0.0f);
    EXPECT_LT(december.nightEnd, 12.0f);
}

TEST(DayEvents, ElongationAndParallaxOfTheDay)
{
    const DayEvents events = EventsOf(2460676.5, 51.5, 0.1, 0, true);
    EXPECT_GT(events.elongation, 0.0);
    EXPECT_LT(events.elongation, Pi);
    // The Moon's parallax lies between 53.9' and 61.5'.
    EXPECT_GT(events.moonParallax, 53.9 / 60 * DegToRad);
    EXPECT_LT(events.moonParallax, 61.5 / 60 * DegToRad);
}

TEST(DayEvents, OneBodyAloneGivesTheSameEventsAsBoth)
{
    // The Sun's events from a run without the Moon, and the Moon's from one without the Sun,
    // against the full run and search: 400 days at 65 N, through white nights and days of a
    // circumpolar Moon.
    NoRunObject none;
    const double from = 2460676.5;
    const DailyRunResult both = DailyRun(from, from + 399, none);
    // The empty braces keep the default of the argument before the body switches.
    const DailyRunResult sunOnly = DailyRun(from, from + 399, none, {}, {.moon = false});
    const DailyRunResult moonOnly = DailyRun(from, from + 399, none, {}, {.sun = false});
    EventContext context;
    context.site = MakeSiteQuantities(65, -25, 2);
    context.zoneHours = StandardTimeZone(-25, 2).zoneHours;
    const TwilightAltitudes twilight = SetTwilightAltitudes("Nautical");
    // The loop covers 400 days starting at the margin, so both i - 1 and i + 1 stay inside the run
    // of from to from + 399.
    for (std::size_t i = RunMarginBefore; i < RunMarginBefore + 400; ++i) {
        const DayWindow full{both.table[i - 1], both.table[i], both.table[i + 1]};
        const DayWindow withoutMoon{sunOnly.table[i - 1], sunOnly.table[i], sunOnly.table[i + 1]};
        const DayWindow withoutSun{moonOnly.table[i - 1], moonOnly.table[i], moonOnly.table[i + 1]};
        // The sidereal time must follow each day; the site and zone stay the same throughout.
        context.daySiderealTime = SiderealTimeAtZeroHours(full[1].julianDay);
        for (const bool dayMode : {false, true}) {
            const DayEvents all = SunAndMoonEvents(full, context, dayMode, twilight);
            const DayEvents sun = SunAndMoonEvents(withoutMoon, context, dayMode, twilight, EventBodies::Sun);
            const DayEvents moon = SunAndMoonEvents(withoutSun, context, dayMode, twilight, EventBodies::Moon);
            const std::string where = "record " + std::to_string(i) + (dayMode ? " day mode" : "");
            // These comparisons are exact, so restricting the bodies must not change a single bit
            // of any time.
            EXPECT_EQ(sun.sunRise, all.sunRise) << where;
            EXPECT_EQ(sun.sunTransit, all.sunTransit) << where;
            EXPECT_EQ(sun.sunSet, all.sunSet) << where;
            EXPECT_EQ(sun.nightStart, all.nightStart) << where;
            EXPECT_EQ(sun.nightEnd, all.nightEnd) << where;
            EXPECT_EQ(sun.duskStart, all.duskStart) << where;
            EXPECT_EQ(sun.duskEnd, all.duskEnd) << where;
            EXPECT_EQ(moon.moonRise, all.moonRise) << where;
            EXPECT_EQ(moon.moonTransit, all.moonTransit) << where;
            EXPECT_EQ(moon.moonSet, all.moonSet) << where;
            EXPECT_EQ(moon.moonParallax, all.moonParallax) << where;
        }
    }
    // A body that is skipped leaves its coordinates at zero, while the body that is computed
    // matches the full run.
    EXPECT_EQ(sunOnly.table[10].moonRa, 0.0);
    EXPECT_EQ(sunOnly.table[10].sunRa, both.table[10].sunRa);
    EXPECT_EQ(moonOnly.table[10].sunRa, 0.0);
    EXPECT_EQ(moonOnly.table[10].moonRa, both.table[10].moonRa);
}
