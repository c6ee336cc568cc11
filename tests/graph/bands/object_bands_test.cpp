// The object's band in object colours, read from the pixels of night lines at London (-10 to 10 hours
// around midnight, landscape, 6 pixels a line: the band covers the line's pixels 2 to 4, the sky band
// shows at pixel 0). Lines away from the picture's edges, where the hour ticks go, are read.
#include "offscreen_graph_support.h"

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/sidereal_time.h"
#include "graph/bands/mask_levels.h"
#include "graph/bands/object_band.h"
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace graph {
namespace {

using namespace graph::testing;

constexpr int SkyPixel = 0;
constexpr int BandPixels[] = {2, 3, 4};

// The equinox of the middle of the graphs' ranges: the run leaves the position as it stands, so that
// the altitudes below need no precession.
constexpr double EquinoxOfTheGraphs = 2026.0;

struct Star {
    double raHours;
    double decDeg;
};

std::unique_ptr<OffscreenGraph> DrawFixed(const data::Preferences& preferences, Star star, GraphRequest request,
                                          const std::function<void(GraphState&)>& prepare = {})
{
    return DrawOffscreen(preferences, London, request, FrameSize, [&](GraphState& state) {
        state.Fixed = {QStringLiteral("Test star"), star.raHours * 15 * astro::DegToRad, star.decDeg * astro::DegToRad,
                       EquinoxOfTheGraphs};
        if (prepare)
            prepare(state);
    });
}

// Every time pixel of a line, as hours.
std::vector<double> LineHours(const GraphGeometry& g)
{
    std::vector<double> hours;
    for (int pixel = 0; pixel <= g.HourPixels * (g.LastHour - g.FirstHour); ++pixel)
        hours.push_back(g.FirstHour + double(pixel) / g.HourPixels);
    return hours;
}

TEST(ObjectBand, CircumpolarObjectFillsTheChosenSpans)
{
    const struct {
        const char* what;
        bool byDay, byNight;
    } cases[] = {{"by night", false, true}, {"by day", true, false}, {"by day and by night", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Preferences preferences = ObjectColours("Fixed");
        preferences.OBJECTBYDAY = data::FlagOf(c.byDay);
        preferences.OBJECTBYNIGHT = data::FlagOf(c.byNight);
        const auto graph = DrawFixed(preferences, {2.5, 89}, RequestFrom(2025, 12, 1));
        const GraphGeometry& g = graph->State().Geometry;
        const QColor day = Colour(preferences.DAYCOLOUR);
        const QColor object = Colour(preferences.OBJECTCOLOUR);
        int banded = 0;
        for (const double hours : LineHours(g)) {
            const QColor sky = PixelAt(*graph, 5, hours, SkyPixel);
            if (sky == QColor(Qt::black))
                continue; // a Sun tick across the line
            const bool sunlit = sky == day;
            const bool expected = sunlit ? c.byDay : c.byNight;
            for (const int across : BandPixels) {
                const QColor band = PixelAt(*graph, 5, hours, across);
                EXPECT_EQ(band == object, expected) << "at " << hours << " h, pixel " << across << ": " << Name(band);
                banded += band == object;
            }
        }
        EXPECT_GT(banded, 100);
        EXPECT_EQ(Name(PixelAt(*graph, 5, 0, 1)), Name(Colour(preferences.NIGHTCOLOUR)))
            << "the band leaves the sky's rows";
    }
}

TEST(ObjectBand, ObjectThatNeverRisesDrawsNoBand)
{
    data::Preferences preferences = ObjectColours("Fixed");
    preferences.OBJECTBYDAY = data::FlagOn;
    const auto graph = DrawFixed(preferences, {6, -60}, RequestFrom(2025, 12, 1));
    const QImage& image = graph->GraphImage();
    const QRgb object = Colour(preferences.OBJECTCOLOUR).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixel(x, y), object) << "at " << x << ", " << y;
}

// The object's true altitude at an hour of zone time of the night that begins on `evening`.
double AltitudeDeg(Star star, const data::Site& site, double evening, double hours)
{
    const double ut = evening + 1 + hours / 24; // zone 0 at London
    const double sidereal = astro::SiderealTimeAtZeroHours(std::floor(ut - 0.5) + 0.5) +
                            astro::SiderealRate * (ut - (std::floor(ut - 0.5) + 0.5));
    const double hourAngle = sidereal - site.westLongitude * astro::DegToRad - star.raHours * 15 * astro::DegToRad;
    return astro::AltitudeOf(hourAngle, star.decDeg * astro::DegToRad, site.latitude * astro::DegToRad) *
           astro::RadToDeg;
}

data::AltitudeMask StepsMask(bool fullWidth)
{
    data::AltitudeMask mask = data::ClearedMask(QStringLiteral("Steps"));
    const std::int16_t levels[] = {10, 20, 30};
    const std::int32_t colours[] = {0x0000C0, 0x00C000, 0xC00000};
    for (std::size_t i = 0; i < 3; ++i) {
        mask.levels[i] = levels[i];
        mask.screenColours[i] = colours[i];
        mask.printColours[i] = colours[i];
        mask.active[i] = data::LevelShown;
    }
    mask.fullWidth = fullWidth ? 1 : 0;
    return mask;
}

data::AltitudeMask HiddenFirstLevel(data::AltitudeMask mask)
{
    mask.active[0] = data::LevelHidden;
    return mask;
}

// An object culminating at 25 degrees against levels of 10, 20 and 30: below 10 in level 1's colour,
// 10 to 20 in level 2's, above 20 in level 3's; it never reaches 30, so no object colour remains.
// The haze pseudo-mask at 10 degrees: below 10 in OBJECTHAZECOLOUR, above it the object colour.
TEST(ObjectBand, MaskLevelsColourTheBandByAltitude)
{
    const Star star{6.0, -13.5}; // culminates at 25 degrees around midnight in December
    const double evening = astro::DateToJulian({2025, 12, 4});
    const auto levelOf = [](const double (&limits)[3], double altitude) {
        int level = 0;
        while (level < 3 && limits[level] >= 0 && altitude >= limits[level])
            ++level;
        return level;
    };
    data::Preferences hazePreferences = ObjectColours("Fixed");
    hazePreferences.CurrentHaze = 10;
    const struct {
        const char* what;
        data::AltitudeMask mask;
        double limits[3];                 // the levels' true altitudes
        std::vector<std::int32_t> colours; // below level 1, 2, 3, and above the last
    } cases[] = {
        {"levels 10, 20, 30", StepsMask(true), {10 - 0.09, 20 - 0.045, 30 - 0.028},
         {0x0000C0, 0x00C000, 0xC00000, hazePreferences.OBJECTCOLOUR}},
        {"level 1 hidden: below 10 the object colour, level 2 still from 10", HiddenFirstLevel(StepsMask(true)),
         {10 - 0.09, 20 - 0.045, 30 - 0.028},
         {hazePreferences.OBJECTCOLOUR, 0x00C000, 0xC00000, hazePreferences.OBJECTCOLOUR}},
        {"haze at 10 degrees", data::AltitudeMask{}, {10 - 0.09, -1, -1},
         {hazePreferences.OBJECTHAZECOLOUR, hazePreferences.OBJECTCOLOUR}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto graph = DrawFixed(hazePreferences, star, RequestFrom(2025, 12, 1), [&](GraphState& state) {
            state.Mask = c.mask;
            state.MaskShown = true;
        });
        const GraphGeometry& g = graph->State().Geometry;
        std::set<std::int32_t> seen;
        for (const double hours : LineHours(g)) {
            const double altitude = AltitudeDeg(star, London, evening, hours);
            const QColor sky = PixelAt(*graph, 3, hours, SkyPixel);
            // Half a degree is more than the object moves in a pixel of 2.5 minutes.
            bool nearBoundary = std::fabs(altitude + 0.6) < 0.5;
            for (const double limit : c.limits)
                nearBoundary = nearBoundary || std::fabs(altitude - limit) < 0.5;
            if (nearBoundary || altitude < 0 || sky == Colour(hazePreferences.DAYCOLOUR) || sky == QColor(Qt::black))
                continue;
            const std::int32_t expected = c.colours[static_cast<std::size_t>(levelOf(c.limits, altitude))];
            seen.insert(expected);
            for (const int across : BandPixels)
                EXPECT_EQ(Name(PixelAt(*graph, 3, hours, across)), Name(Colour(expected)))
                    << "at " << hours << " h, altitude " << altitude << ", pixel " << across;
        }
        EXPECT_EQ(seen.size(), c.colours.size() - (c.colours.size() == 4 ? 1 : 0))
            << "every level's colour appears (the object colour only where the object passes the last level)";
    }
}

TEST(ObjectBandRows, RowsByLinePixels)
{
    const struct {
        int linePixels;
        bool list;
        int first, last; // rows from the line's first row, in pens
    } cases[] = {{1, false, 0, 0}, {2, false, 1, 1},  {3, false, 2, 2}, {4, false, 2, 3}, {5, false, 2, 3},
                 {6, false, 2, 4}, {7, false, 2, 5},  {8, false, 3, 6}, {9, false, 3, 7}, {10, false, 3, 7},
                 {15, true, 4, 10}, {15, false, 2, 4}};
    for (const auto& c : cases)
        for (const int pen : {1, 3}) {
            const DrawPixels pixels{c.linePixels * pen, 24 * pen, pen};
            const BandRows rows = ObjectBandRows(2, pixels, c.linePixels, c.list);
            EXPECT_EQ(rows.first, 2 * pixels.day + c.first * pen) << c.linePixels << " pixels, pen " << pen;
            EXPECT_EQ(rows.last, 2 * pixels.day + c.last * pen) << c.linePixels << " pixels, pen " << pen;
        }
}

// A mask not drawn full width leaves the band's first row in the object colour.
TEST(ObjectBand, LevelsInsideTheBandUnlessFullWidth)
{
    const Star star{6.0, -13.5};
    data::Preferences preferences = ObjectColours("Fixed");
    const double evening = astro::DateToJulian({2025, 12, 4});
    const auto graph = DrawFixed(preferences, star, RequestFrom(2025, 12, 1), [](GraphState& state) {
        state.Mask = StepsMask(false);
        state.MaskShown = true;
    });
    // Find a time at which the object is at 5 degrees and rising, in the dark.
    double hours = -10;
    while (AltitudeDeg(star, London, evening, hours) < 5)
        hours += 0.05;
    EXPECT_EQ(Name(PixelAt(*graph, 3, hours, 2)), Name(Colour(preferences.OBJECTCOLOUR)));
    EXPECT_EQ(Name(PixelAt(*graph, 3, hours, 3)), Name(Colour(0x0000C0)));
    EXPECT_EQ(Name(PixelAt(*graph, 3, hours, 4)), Name(Colour(0x0000C0)));
}

// The transit tick, two pixels wide across the band; without SHOWOBJECTRISESET only the tick stays.
TEST(ObjectBand, TransitTickWithOrWithoutTheBand)
{
    const Star star{6.0, 20};
    const double evening = astro::DateToJulian({2025, 12, 4});
    // The transit: the hour angle 0, found on the same clock as AltitudeDeg.
    double transit = -2;
    while (AltitudeDeg(star, London, evening, transit + 0.001) > AltitudeDeg(star, London, evening, transit))
        transit += 0.001;
    for (const bool band : {true, false}) {
        SCOPED_TRACE(band ? "with the band" : "transit only");
        data::Preferences preferences = ObjectColours("Fixed");
        preferences.SHOWOBJECTTRANSIT = data::FlagOn;
        preferences.SHOWOBJECTRISESET = data::FlagOf(band);
        const auto graph = DrawFixed(preferences, star, RequestFrom(2025, 12, 1));
        for (const int across : BandPixels)
            EXPECT_EQ(Name(PixelAt(*graph, 3, transit, across)), Name(Colour(preferences.OBJECTTRANSITCOLOUR)));
        EXPECT_EQ(Name(PixelAt(*graph, 3, transit, 1)), Name(Colour(preferences.NIGHTCOLOUR)));
        const QColor away = PixelAt(*graph, 3, transit + 2, 3);
        EXPECT_EQ(Name(away), Name(band ? Colour(preferences.OBJECTCOLOUR) : Colour(preferences.NIGHTCOLOUR)));
    }
}

// Jupiter, at opposition on 2025 January 10, is up at midnight; at conjunction on June 24 it is not
// up at all in the dark.
TEST(ObjectBand, PlanetUpAtOppositionAndHiddenAtConjunction)
{
    data::Preferences preferences = ObjectColours("Planet");
    preferences.CurrentPlanet = QStringLiteral("Jupiter");
    const QColor object = Colour(preferences.OBJECTCOLOUR);

    const auto opposition = DrawOffscreen(preferences, London, RequestFrom(2025, 1, 5));
    EXPECT_EQ(opposition->State().WorkingObjectName, QStringLiteral("Jupiter"));
    EXPECT_EQ(Name(PixelAt(*opposition, 5, 0, 3)), Name(object));

    const auto conjunction = DrawOffscreen(preferences, London, RequestFrom(2025, 6, 20));
    for (double hours = -3; hours <= 3; hours += 0.1)
        ASSERT_NE(Name(PixelAt(*conjunction, 4, hours, 3)), Name(object)) << "at " << hours << " h";
}

// The "Sun" graph with sky colours and the haze pseudo-mask shown: the daylight below 10 degrees in
// OBJECTHAZECOLOUR, above it the day colour; no levels while no mask is chosen.
TEST(SunLevels, DaylightBelowTheLevelInItsColour)
{
    for (const bool maskChosen : {true, false}) {
        SCOPED_TRACE(maskChosen ? "Haze chosen" : "no mask chosen");
        data::Preferences preferences = PreferencesFor("Sun");
        preferences.DAYMODE = data::FlagOn;
        preferences.CurrentHaze = 10;
        preferences.CurrentMask = maskChosen ? QStringLiteral("Haze") : QString();
        ui::MessageRecorder messages;
        OffscreenGraph graph(preferences, FrameSize, FixedMetrics);
        graph.SetSite(London);
        graph.State().MaskShown = true;
        ASSERT_TRUE(graph.Request(RequestFrom(2025, 12, 1)));
        // At London in early December the Sun rises about 7:50 and reaches 10 degrees near 9:50;
        // at noon it stands 15 degrees high.
        const QColor low = PixelAt(graph, 5, 8.6, 3);
        EXPECT_EQ(Name(low), Name(maskChosen ? Colour(preferences.OBJECTHAZECOLOUR) : Colour(preferences.DAYCOLOUR)));
        EXPECT_EQ(Name(PixelAt(graph, 5, 12, 3)), Name(Colour(preferences.DAYCOLOUR)));
    }
}

} // namespace
} // namespace graph
