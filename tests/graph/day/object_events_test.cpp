// The object's events of a day line: the passes drawn for an object near the Earth, and the solar
// longitude at which a meteor stream's activity is tested.
#include "graph/day/meteor_line_activity.h"
#include "graph/day/object_events.h"

#include "astro/angles.h"
#include "astro/constants.h"

#include <gtest/gtest.h>

#include <memory>

namespace graph {
namespace {

constexpr DayLineSpan NightLine{-12, 12};
// The value ObjectPasses leaves in rise and set for a close object that is never up.
constexpr float Never = static_cast<float>(astro::NeverUp);

// Builds events for an object near the Earth: the crossings go into a shared CloseApproach
// attached to the events, and their rise, transit and set also fill the plain object fields.
DayLineEvents CloseEvents(astro::CloseCrossings rising)
{
    auto close = std::make_shared<CloseApproach>();
    close->rising = rising;
    DayLineEvents events;
    events.ObjectRise = rising.rise;
    events.ObjectTransit = rising.transit;
    events.ObjectSet = rising.set;
    events.close = std::move(close);
    return events;
}

// Events without a CloseApproach come back as a single pass holding their own rise and set.
TEST(ObjectPasses, OnePassUnlessNearTheEarth)
{
    DayLineEvents events;
    events.ObjectRise = -3;
    events.ObjectTransit = 2;
    events.ObjectSet = 7;
    const std::vector<DayLineEvents> passes = ObjectPasses(NightLine, events);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].ObjectRise, -3);
    EXPECT_EQ(passes[0].ObjectSet, 7);
}

TEST(ObjectPasses, OnePassPerUpPieceWithTheSecondTransitFromTheSecondOn)
{
    // Up at the line's start: sets at -10, rises at -4, sets at 2, rises at 8.
    const astro::CloseCrossings rising{-4, -10, -11, 8, 2, -1};
    const std::vector<DayLineEvents> passes = ObjectPasses(NightLine, CloseEvents(rising));
    ASSERT_EQ(passes.size(), 3u);
    // The first piece keeps the first transit -11. The pieces from -4 on take the second transit
    // -1, and the last one, rising at 8, runs to the line's end 12.
    const struct {
        float rise, set, transit;
    } expected[] = {{-12, -10, -11}, {-4, 2, -1}, {8, 12, -1}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(passes[k].ObjectRise, expected[k].rise) << "pass " << k + 1;
        EXPECT_EQ(passes[k].ObjectSet, expected[k].set) << "pass " << k + 1;
        EXPECT_EQ(passes[k].ObjectTransit, expected[k].transit) << "pass " << k + 1;
    }
}

TEST(ObjectPasses, CloseObjectNeverUpStillGetsItsLine)
{
    // Value-initialised crossings give no up piece, yet one pass is still returned.
    const std::vector<DayLineEvents> passes = ObjectPasses(NightLine, CloseEvents({}));
    ASSERT_EQ(passes.size(), 1u) << "the sky band and the Sun's ticks are drawn by the first pass";
    EXPECT_EQ(passes[0].ObjectRise, Never);
    EXPECT_EQ(passes[0].ObjectSet, Never);
}

TEST(IsCloseApproach, OnlyMovingObjectsWithinTheLimitOnOneOfTheThreeDays)
{
    astro::DayWindow window{};
    for (auto& day : window)
        day.objectEarthDistance = 0.5;
    EXPECT_FALSE(IsCloseApproach(GraphType::Moving, window));
    // Setting only the third day's distance is enough. The limit 0.02 itself does not count as
    // close, and a Planet graph is not taken as close even with this window.
    window[2].objectEarthDistance = 0.019;
    EXPECT_TRUE(IsCloseApproach(GraphType::Moving, window));
    EXPECT_FALSE(IsCloseApproach(GraphType::Planet, window));
    window[2].objectEarthDistance = 0.02;
    EXPECT_FALSE(IsCloseApproach(GraphType::Moving, window)) << "the limit itself is not nearer";
}

// Three days around a Sun longitude of 140 degrees, moving one degree a day; zone 0.
astro::DayWindow MeteorWindow(double middleDeg = 140)
{
    // Day i gets the Sun longitude middleDeg + i - 1, converted to radians and normalised, and a
    // radiant at 1, 1 so that every day counts as having one.
    astro::DayWindow window{};
    for (int i = 0; i < 3; ++i) {
        window[static_cast<std::size_t>(i)].sunLongitude = astro::NormRadians((middleDeg + i - 1) * astro::DegToRad);
        window[static_cast<std::size_t>(i)].objectRa = 1;
        window[static_cast<std::size_t>(i)].objectDec = 1;
    }
    return window;
}

astro::MeteorStream StreamPeakingAt(double degrees)
{
    astro::MeteorStream stream;
    stream.solarLongitude = static_cast<float>(degrees);
    stream.zhr = 100;
    stream.daysBefore = 5;
    stream.daysAfter = 5;
    return stream;
}

// Only the dusk times are set; the other events keep their defaults.
astro::DayEvents Dusk(float start, float end)
{
    astro::DayEvents events;
    events.duskStart = start;
    events.duskEnd = end;
    return events;
}

TEST(ActivityTestLongitude, ThePeakWhenInTheNightElseTheNearerEnd)
{
    // The night line's dusk from -3 to +3 hours: Sun longitudes 139.875 to 140.125 degrees.
    const struct {
        const char* what;
        double middleDeg;
        double peakDeg;
        astro::DayEvents events;
        double expectedDeg;
    } cases[] = {
        {"peak within the night", 140, 140.05, Dusk(-3, 3), 140.05},
        {"peak after the night: its end", 140, 141, Dusk(-3, 3), 140.125},
        {"peak before the night: its start", 140, 139, Dusk(-3, 3), 139.875},
        {"peak half a turn away: the nearer end", 140, 330, Dusk(-3, 3), 139.875},
        {"across 0 degrees", 0, 359.95, Dusk(-3, 3), 359.95},
        {"across 0 degrees, peak after", 0, 0.5, Dusk(-3, 3), 0.125},
        {"dusk all line (99): the day's longitude", 140, 141, Dusk(99, 99), 140},
        {"no dusk (-99): the day's longitude", 140, 141, Dusk(-99, -99), 140},
    };
    // Dusk from -3 to 3 hours is a quarter of a day, which at one degree a day is a quarter of a
    // degree centred on 140. A peak at 330 lies 190 degrees after 140 but only 170 before it, so
    // the nearer end is the start, 139.875.
    for (const auto& c : cases) {
        const double got =
            ActivityTestLongitude(StreamPeakingAt(c.peakDeg), MeteorWindow(c.middleDeg), c.events, 0) * astro::RadToDeg;
        // The difference is wrapped to a signed angle, so 359.95 and -0.05 compare as equal across
        // 0 degrees.
        EXPECT_NEAR(astro::NormSignedRadians((got - c.expectedDeg) * astro::DegToRad) * astro::RadToDeg, 0, 1e-4)
            << c.what << ": got " << got;
    }
}

TEST(ActivityTestLongitude, DuskTimesAreZoneTime)
{
    // At zone +12 the dusk from -3 to +3 hours lies 12 hours earlier in UT: half a degree earlier.
    const double got = ActivityTestLongitude(StreamPeakingAt(141), MeteorWindow(), Dusk(-3, 3), 12) * astro::RadToDeg;
    // Dusk's end 140.125 moves to 139.625, still short of the peak at 141, so that end becomes the
    // test longitude.
    EXPECT_NEAR(got, 140.125 - 0.5, 1e-4);
}

TEST(MeteorLineActivity, ActiveOnlyInSeasonAndWithARadiantOnAllThreeDays)
{
    const astro::DayEvents night = Dusk(-3, 3);
    const std::optional<double> atPeak = MeteorLineActivity(StreamPeakingAt(140.05), MeteorWindow(), night, 0);
    ASSERT_TRUE(atPeak);
    EXPECT_DOUBLE_EQ(*atPeak, 1);

    // A peak at 142.125 lies two degrees past the night's end at 140.125, which becomes the test
    // longitude.
    const std::optional<double> twoDaysOff = MeteorLineActivity(StreamPeakingAt(142.125), MeteorWindow(), night, 0);
    ASSERT_TRUE(twoDaysOff);
    EXPECT_NEAR(*twoDaysOff, std::pow(10, -0.19 * 2), 1e-4) << "two degrees from the maximum, the default slope";

    // The test longitude 140.125 lies 6.875 degrees short of a peak at 147.
    EXPECT_FALSE(MeteorLineActivity(StreamPeakingAt(147), MeteorWindow(), night, 0)) << "beyond the stream's limit";
    astro::DayWindow outOfSeason = MeteorWindow();
    // Only day 0 loses its radiant; the other two days keep theirs.
    outOfSeason[0].objectRa = astro::NoValue;
    EXPECT_FALSE(MeteorLineActivity(StreamPeakingAt(140.05), outOfSeason, night, 0))
        << "a radiant missing on the day before";
}

} // namespace
} // namespace graph
