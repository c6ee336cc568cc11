// The "All Planets" graph at London: Venus setting late in the April evenings of 2023 and Jupiter
// rising in the September nights, both well after the end of twilight, whose ticks would cover their
// marks. The marks are read from the pixels where a check of its own puts the risings and settings.
// Night lines from -10 to 10 hours unless said; the other planets and the Moon are switched off so that
// no mark covers another.
#include "offscreen_graph_support.h"

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/day_events.h"
#include "astro/sidereal_time.h"
#include "graph/overlays/planet_display.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace graph {
namespace {

using namespace graph::testing;
using astro::Planet;

constexpr double TwoPi = 2 * std::numbers::pi;

data::Preferences OnlyPlanet(Planet planet, const char* display, bool symbols, bool dayMode = false)
{
    data::Preferences preferences = PreferencesFor("All Planets");
    preferences.DISPLAY = QString::fromLatin1(display);
    preferences.DAYMODE = data::FlagOf(dayMode);
    preferences.USESCREENSYMBOL = data::FlagOf(symbols);
    preferences.DisplayMoon = data::FlagOff;
    std::int16_t* switches[] = {&preferences.DisplayMercury, &preferences.DisplayVenus, &preferences.DisplayMars,
                                &preferences.DisplayJupiter, &preferences.DisplaySaturn, &preferences.DisplayUranus,
                                &preferences.DisplayNeptune};
    for (std::int16_t* shown : switches)
        *shown = data::FlagOff;
    *switches[static_cast<int>(planet)] = data::FlagOn;
    return preferences;
}

// The planet's risings or settings on a day line (hours from the midnight of the line's record, which
// starts a day line and centres a night line), found by stepping minute by minute through positions
// interpolated linearly between the table's days: a check that shares nothing with the three-point
// event search but the table.
std::vector<double> CrossingsOnLine(const GraphState& state, int line, Planet planet, bool risings)
{
    const astro::AllPlanetsRunResult& run = state.Planets;
    const double midnight = state.Geometry.SectionStart + line; // 0h UT, London's midnight
    const double latitude = London.latitude * astro::DegToRad;
    const double west = London.westLongitude * astro::DegToRad;
    const int p = static_cast<int>(planet);
    std::vector<double> crossings;
    bool wasUp = false;
    const int firstMinute = static_cast<int>(state.Geometry.FirstHour * 60);
    const int lastMinute = static_cast<int>(state.Geometry.LastHour * 60);
    for (int minute = firstMinute; minute <= lastMinute; ++minute) {
        const double t = midnight + minute / 1440.0;
        const auto k = static_cast<std::size_t>(std::floor(t - run.table[0].julianDay));
        const astro::PlanetEphemeris& a = run.table[k];
        const astro::PlanetEphemeris& b = run.table[k + 1];
        const double f = t - a.julianDay;
        const double raStep = std::remainder(b.planets[p].rightAscension - a.planets[p].rightAscension, TwoPi);
        const double ra = a.planets[p].rightAscension + f * raStep;
        const double dec = a.planets[p].declination + f * (b.planets[p].declination - a.planets[p].declination);
        const double siderealTime = astro::SiderealTimeAtZeroHours(a.julianDay) + TwoPi * 1.00273790935 * f;
        const bool up = astro::AltitudeOf(siderealTime - west - ra, dec, latitude) >= astro::StarRiseAltitude;
        if (minute > firstMinute && wasUp != up && up == risings)
            crossings.push_back(minute / 60.0);
        wasUp = up;
    }
    return crossings;
}

// With ticks, a tick across the line at the event and a bar along its centre for K hours after a
// rising or before a setting; with symbols, the symbol in place of the tick.
TEST(AllPlanetsGraph, MarksWhereVenusSetsAndJupiterRises)
{
    const struct {
        Planet planet;
        bool rising;
        int year, month, day;
        const char* display;
        bool symbols;
        double symbolSpan; // K: hours of the bar
        bool dayMode = false;
    } cases[] = {
        {Planet::Venus, false, 2023, 4, 5, "Landscape", false, 0.6},
        {Planet::Venus, false, 2023, 4, 5, "Portrait", false, 0.4},
        {Planet::Venus, false, 2023, 4, 5, "Landscape", true, 0.4},
        {Planet::Jupiter, true, 2023, 9, 10, "Landscape", false, 0.6},
        {Planet::Jupiter, true, 2023, 9, 10, "Portrait", true, 0.25},
        {Planet::Jupiter, true, 2023, 9, 10, "Landscape", false, 0.6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(astro::PlanetName(c.planet)) + ", " + c.display + (c.symbols ? ", symbols" : ", ticks") +
                     (c.dayMode ? ", day lines" : ""));
        const data::Preferences preferences = OnlyPlanet(c.planet, c.display, c.symbols, c.dayMode);
        const auto graph = DrawOffscreen(preferences, London, RequestFrom(c.year, c.month, c.day));
        const GraphGeometry& g = graph->State().Geometry;
        ASSERT_TRUE(g.Drawable());
        const std::string colour = PlanetDisplayOf(c.planet, preferences, false).colour.name().toStdString();
        auto colourAt = [&](int line, double hours, int across) {
            return PixelAt(*graph, line, hours, across).name().toStdString();
        };
        const int centre = g.LinePixels / 2;
        const double k = c.symbolSpan;
        const double barSide = c.rising ? 1 : -1; // the bar follows a rising and leads to a setting
        for (const int line : {1, 10, 20}) {
            SCOPED_TRACE("line " + std::to_string(line));
            const std::vector<double> events = CrossingsOnLine(graph->State(), line, c.planet, c.rising);
            ASSERT_EQ(events.size(), 1u);
            const double t = events[0];
            EXPECT_EQ(colourAt(line, t + barSide * k / 2, centre), colour) << "the bar";
            EXPECT_NE(colourAt(line, t - barSide * k / 2, centre), colour) << "nothing on the other side";
            EXPECT_NE(colourAt(line, t + barSide * k * 0.75, 1), colour) << "the bar keeps to the line's centre";
            if (!c.symbols)
                EXPECT_EQ(colourAt(line, t, 1), colour) << "the tick spans the line";
        }
    }
}

// The planet buttons switch a planet's marks off and on without a new run.
TEST(AllPlanetsGraph, PlanetButtonsHideAndShowTheMarks)
{
    data::Preferences preferences = OnlyPlanet(Planet::Venus, "Landscape", false);
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2023, 4, 5));
    const QRgb venus = PlanetDisplayOf(Planet::Venus, preferences, false).colour.rgb();
    auto venusPixels = [&] {
        const QImage& image = graph->GraphImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == venus ? 1 : 0;
        return count;
    };
    EXPECT_GT(venusPixels(), 30 * 10) << "a bar and a tick on every line";

    graph->Preferences().DisplayVenus = data::FlagOff;
    graph->Pictures().graph.Cls();
    graph->Repaint();
    EXPECT_EQ(venusPixels(), 0);
}

} // namespace
} // namespace graph
