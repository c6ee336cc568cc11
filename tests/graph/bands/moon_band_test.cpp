// The Moon's band read from the pixels of night lines at London (-10 to 10 hours around midnight,
// landscape). Line 1 is the second night of the request: the first lies along the picture's edge,
// where the hour ticks go. Published phases: new Moon 2024-01-11 11:57 UT, full Moon 2024-01-25 17:54 UT.
#include "offscreen_graph_support.h"

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/sidereal_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace graph {
namespace {

using namespace graph::testing;
using ColourKey = std::int32_t data::Preferences::*;

TEST(MoonBand, UpAllTheFullMoonNightAndAbsentAtNewMoon)
{
    const struct {
        const char* what;
        const char* type;
        int day;          // of January 2024: line 1 is the night after it
        double hours;
        bool moonShown;   // DisplayMoon, the "M&oon" button for "All Planets"
        bool byDay;       // MOONBYDAY
        ColourKey expected;
    } cases[] = {
        {"Moon graph, full Moon at midnight", "Moon", 25, 0, true, false, &data::Preferences::MOONCOLOUR},
        {"Moon graph, full Moon before dawn", "Moon", 25, 5, true, false, &data::Preferences::MOONCOLOUR},
        {"Moon graph, new Moon at midnight", "Moon", 11, 0, true, false, &data::Preferences::NIGHTCOLOUR},
        {"All Planets, full Moon at midnight", "All Planets", 25, 0, true, false, &data::Preferences::MOONCOLOUR},
        {"All Planets, new Moon at midnight", "All Planets", 11, 0, true, false, &data::Preferences::NIGHTCOLOUR},
        {"All Planets with the Moon switched off", "All Planets", 25, 0, false, false, &data::Preferences::NIGHTCOLOUR},
        // Two days after full the Moon sets after 9 in the morning, in daylight.
        {"waning Moon in the morning daylight, by night only", "Moon", 27, 8.5, true, false, &data::Preferences::DAYCOLOUR},
        {"waning Moon in the morning daylight, by day too", "Moon", 27, 8.5, true, true, &data::Preferences::MOONCOLOUR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Preferences preferences = PreferencesFor(c.type);
        preferences.DisplayMoon = data::FlagOf(c.moonShown);
        preferences.MOONBYDAY = data::FlagOf(c.byDay);
        const auto graph = DrawOffscreen(preferences, London, RequestFrom(2024, 1, c.day - 1));
        ASSERT_TRUE(graph->State().Geometry.Drawable());
        EXPECT_EQ(Name(PixelAt(*graph, 1, c.hours)), Name(Colour(preferences.*c.expected)));
    }
}

// The band leaves the line's first row (the gap between lines) and covers the rest of it.
TEST(MoonBand, CoversTheLineFromItsSecondRow)
{
    data::Preferences preferences = PreferencesFor("Moon");
    preferences.SHOWGAPS = data::FlagOn;
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2024, 1, 24));
    const int linePixels = graph->State().Geometry.LinePixels;
    EXPECT_EQ(Name(PixelAt(*graph, 1, 0, 0)), Name(Colour(preferences.BACKCOLOUR)));
    for (int across = 1; across < linePixels; ++across)
        EXPECT_EQ(Name(PixelAt(*graph, 1, 0, across)), Name(Colour(preferences.MOONCOLOUR))) << "row " << across;
}

// SHOWMOONTRANSIT: a white tick across the band near midnight of a full-Moon night.
TEST(MoonBand, TransitTickFollowsTheSetting)
{
    for (const bool shown : {true, false}) {
        data::Preferences preferences = PreferencesFor("Moon");
        preferences.SHOWMOONTRANSIT = data::FlagOf(shown);
        const auto graph = DrawOffscreen(preferences, London, RequestFrom(2024, 1, 24));
        const GraphGeometry& g = graph->State().Geometry;
        int whitePixels = 0;
        for (double hours = -3; hours <= 3; hours += 1.0 / g.HourPixels)
            whitePixels += PixelAt(*graph, 1, hours) == QColor(Qt::white) ? 1 : 0;
        if (shown)
            EXPECT_EQ(whitePixels, 2) << "a tick two pens wide";
        else
            EXPECT_EQ(whitePixels, 0);
    }
}

// The Moon's altitude seen from London, from the geocentric position interpolated linearly between
// the run's days and the site's offset from the Earth's centre taken in the horizon's frame.
double TopocentricMoonAltitude(const GraphState& state, double julianDay)
{
    const std::vector<astro::DailyEphemeris>& table = state.Run.table;
    const auto k = static_cast<std::size_t>(std::floor(julianDay - table[0].julianDay));
    const astro::DailyEphemeris& a = table[k];
    const astro::DailyEphemeris& b = table[k + 1];
    const double f = julianDay - a.julianDay;
    const double ra = a.moonRa + f * std::remainder(b.moonRa - a.moonRa, 2 * std::numbers::pi);
    const double dec = a.moonDec + f * (b.moonDec - a.moonDec);
    const double distance = a.moonDistance + f * (b.moonDistance - a.moonDistance);
    const double siderealTime = astro::SiderealTimeAtZeroHours(a.julianDay) + 2 * std::numbers::pi * 1.00273790935 * f;
    const double h = astro::AltitudeOf(siderealTime - London.westLongitude * astro::DegToRad - ra, dec,
                                       London.latitude * astro::DegToRad);
    return std::atan2(distance * std::sin(h) - 6378.14, distance * std::cos(h));
}

// On the "Moon" graph with the mask shown, the band below the haze level (30 degrees, drawn across
// the band's width) takes the haze colour; above it the Moon's. The Moon reaches the level as seen
// from the site, some minutes after its centre would from the Earth's.
TEST(MoonBand, MaskLevelsWhereTheMoonStandsBelowThem)
{
    data::Preferences preferences = PreferencesFor("Moon");
    preferences.CurrentHaze = 30;
    ui::MessageRecorder messages;
    OffscreenGraph graph(preferences, QSize(800, 1400), FixedMetrics);
    graph.SetSite(London);
    graph.State().MaskShown = true;
    ASSERT_TRUE(graph.Request(RequestFrom(2024, 1, 24)));
    const GraphGeometry& g = graph.State().Geometry;
    const std::string haze = Name(Colour(preferences.OBJECTHAZECOLOUR));
    const std::string moon = Name(Colour(preferences.MOONCOLOUR));
    // Line 3: on this tall picture the hour ticks along the edge reach over the first two lines.
    const int line = 3;
    EXPECT_EQ(Name(PixelAt(graph, line, 0.5)), moon) << "near the meridian after midnight, above 30 degrees";

    double reached = 0; // hours: the Moon's first pixel above the level in the evening
    for (double hours = -7; hours < 0 && reached == 0; hours += 1.0 / g.HourPixels)
        if (Name(PixelAt(graph, line, hours)) == moon && Name(PixelAt(graph, line, hours - 1.0 / g.HourPixels)) == haze)
            reached = hours;
    ASSERT_NE(reached, 0) << "no rise through the level in the evening";

    const double midnight = g.SectionStart + line; // London's midnight in UT
    double expected = -7;
    while (TopocentricMoonAltitude(graph.State(), midnight + expected / 24) < 30 * astro::DegToRad)
        expected += 1.0 / 3600;
    EXPECT_NEAR(reached, expected, 1.5 / g.HourPixels) << "hours; one pixel is " << 60.0 / g.HourPixels << " minutes";
}

} // namespace
} // namespace graph
