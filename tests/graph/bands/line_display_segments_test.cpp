/*
 * Checks how a day line is split into bar segments. MoonLevelFor picks the full and moonlit
 * thicknesses from the line's pixels and the Moon's elongation. NightSegments lays the night at
 * the moonlit level and adds full-level segments where the Moon is down. TimetableSegments adds
 * twilight and haze segments according to the line style. Night builds the shared events with dusk
 * one hour either side of the night, and PrintTo lets gtest show a failing DaySegment.
 */
#include "graph/bands/line_display_segments.h"

#include "astro/constants.h"
#include "graph/layout/graph_setup.h"

#include <gtest/gtest.h>

#include <ostream>

namespace graph {

void PrintTo(const DaySegment& s, std::ostream* out)
{
    *out << "[" << s.start << ", " << s.end << "] level " << s.level << (s.twilight ? " twilight" : "")
         << (s.haze ? " haze" : "");
}

namespace {

constexpr DayLineSpan NightLine{-12, 12};
constexpr double Pi = astro::Pi;

TEST(MoonLevel, ThicknessByLineSizeAndElongation)
{
    const struct {
        int linePixels;
        double elongation;
        NightThickness expected;
    } cases[] = {
        {1, Pi, {1, 0}},     // one-pixel lines: moonlit stretches are not drawn
        {2, Pi, {2, 1}},
        {6, Pi, {5, 1}},     // full Moon: thinnest
        {6, 0, {5, 4}},      // new Moon: 1 + 5 = 6, lowered to p - 2
        {6, Pi / 2, {5, 3}}, // quarter: 1 + Int(2.5)
        {10, 0.1, {9, 8}},
    };
    for (const auto& c : cases) {
        const NightThickness got = MoonLevelFor(c.linePixels, c.elongation);
        EXPECT_EQ(got.full, c.expected.full) << c.linePixels << " pixels, elongation " << c.elongation;
        EXPECT_EQ(got.moon, c.expected.moon) << c.linePixels << " pixels, elongation " << c.elongation;
    }
}

astro::DayEvents Night(float start, float end, float moonRise, float moonSet, double elongation = Pi)
{
    astro::DayEvents e;
    e.nightStart = start;
    e.nightEnd = end;
    e.moonRise = moonRise;
    e.moonSet = moonSet;
    e.elongation = elongation;
    e.duskStart = start - 1;
    e.duskEnd = end + 1;
    return e;
}

// Object rise and set both at 99 leave the segments over the whole night, as the cases without
// their own RiseSetTimes show.
constexpr RiseSetTimes TheNight{99, 99};

TEST(NightSegments, FullThicknessWhereTheMoonIsDown)
{
    const struct {
        const char* what;
        astro::DayEvents events;
        RiseSetTimes object;
        DaySegments expected;
    } cases[] = {
        {"Moon never up", Night(-6, 6, -99, -99), TheNight, {{-6, 6, 5}}},
        {"Moon up all night", Night(-6, 6, 99, 99), TheNight, {{-6, 6, 1}}},
        {"Moon sets at midnight", Night(-6, 6, -10, 0), TheNight, {{-6, 6, 1}, {0, 6, 5}}},
        {"Moon rises at 2", Night(-6, 6, 2, 11), TheNight, {{-6, 6, 1}, {-6, 2, 5}}},
        {"Moon up only in daylight", Night(-6, 6, 7, 11), TheNight, {{-6, 6, 1}, {-6, 6, 5}}},
        {"object up from -2 to 3, Moon sets at 0", Night(-6, 6, -10, 0), RiseSetTimes{-2, 3},
         {{-2, 3, 1}, {0, 3, 5}}},
        {"no night", Night(-99, -99, -99, -99), TheNight, {}},
    };
    for (const auto& c : cases) {
        DaySegments segments;
        // A line of 6 pixels at the default elongation Pi gives MoonLevelFor(6, Pi) = {5, 1}, the
        // levels 5 and 1 in the expected segments.
        NightSegments(segments, NightLine, c.events, c.object, 6);
        EXPECT_EQ(segments, c.expected) << c.what;
    }
}

DayLineStyle LineDisplay(bool duskShown, bool maskShown)
{
    DayLineStyle style;
    style.duskShown = duskShown;
    style.maskShown = maskShown;
    return style;
}

TEST(TimetableSegments, DuskSegmentsOnlyWhereThereIsDusk)
{
    DayLineEvents events;
    events.sunMoon = Night(-99, -99, -99, -99);

    // Night(-99, ...) would put dusk at -100 to -98, so both ends are set to -99 here to leave
    // neither night nor dusk.
    events.sunMoon.duskStart = events.sunMoon.duskEnd = -99;
    EXPECT_TRUE(TimetableSegments(NightLine, events, true, LineDisplay(true, false)).empty())
        << "neither night nor dusk: nothing, not a twilight bar along the whole line";

    events.sunMoon.duskStart = -2;
    events.sunMoon.duskEnd = 2;
    EXPECT_EQ(TimetableSegments(NightLine, events, true, LineDisplay(true, false)),
              (DaySegments{{-2, 2, 1, true, false}}));

    events.sunMoon = Night(-4, 4, -99, -99);
    // Night -4 to 4 puts dusk at -5 to 5, so the twilight segments fill the hour on each side at
    // level 1 with the twilight flag set.
    EXPECT_EQ(TimetableSegments(NightLine, events, true, LineDisplay(true, false)),
              (DaySegments{{-4, 4, 5}, {-5, -4, 1, true, false}, {4, 5, 1, true, false}}));
    EXPECT_EQ(TimetableSegments(NightLine, events, true, LineDisplay(false, false)), (DaySegments{{-4, 4, 5}}));
}

TEST(TimetableSegments, HazeWhereTheObjectIsUpButLow)
{
    DayLineEvents events;
    events.sunMoon = Night(-6, 6, -99, -99);
    events.ObjectRise = -3;
    events.ObjectSet = 5;
    events.hazeLevel = RiseSetTimes{-1, 3};
    // The haze segments cover the parts of the object's span, -3 to 5, that lie outside the haze
    // span, -1 to 3.
    EXPECT_EQ(TimetableSegments(NightLine, events, false, LineDisplay(false, true)),
              (DaySegments{{-3, 5, 5}, {-3, -1, 1, false, true}, {3, 5, 1, false, true}}));

    // On one-pixel lines neither twilight nor haze is drawn.
    DayLineStyle thin = LineDisplay(true, true);
    thin.linePixels = thin.dayPixelsSetting = 1;
    // Band levels are set for one pixel to match linePixels; the object's span then comes back as
    // a single level-1 segment with no twilight or haze.
    thin.bands = SetBandLevels(1, GraphType::Fixed);
    EXPECT_EQ(TimetableSegments(NightLine, events, false, thin), (DaySegments{{-3, 5, 1}}));
}

} // namespace
} // namespace graph
