// The Moon's band read from the pixels of night lines at London (-10 to 10 hours around midnight,
// landscape). Line 1 is the second night of the request: the first lies along the picture's edge,
// where the hour ticks go. Published phases: new Moon 2024-01-11 11:57 UT, full Moon 2024-01-25 17:54 UT.
#include "offscreen_graph_support.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

using namespace graph::testing;
using ColourKey = std::int32_t data::Preferences::*;

std::string Name(const QColor& colour)
{
    return colour.name().toStdString();
}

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

} // namespace
} // namespace graph
