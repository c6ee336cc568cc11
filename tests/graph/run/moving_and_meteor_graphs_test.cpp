// The "Moving" and "Meteor stream" graphs drawn offscreen at London and read from their pixels: a
// body passing near the Earth rises twice in one line, an orbit without a solution draws nothing,
// and a meteor stream's band fades with its activity and ends with its season.
#include "offscreen_graph_support.h"

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/daily_run.h"
#include "astro/earth_sun.h"
#include "astro/orbit_run_object.h"
#include "graph/bands/fade_colour.h"
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <cmath>

namespace graph {
namespace {

using namespace graph::testing;

constexpr int SkyPixel = 0;
constexpr int BandPixel = 3;

astro::OrbitalElements CometElements(const char* name, double perihelionDate, double q, double e)
{
    astro::OrbitalElements elements;
    elements.style = astro::CometStyle;
    elements.name = name;
    elements.perihelionDate = perihelionDate;
    elements.perihelionDistance = q;
    elements.eccentricity = e;
    elements.inclination = 10;
    return elements;
}

// A body on a straight line past the Earth, 300 000 km away at 2025-01-01 12h UT, moving 0.005 AU a
// day along the equator.
class FlybyObject final : public astro::RunObject {
public:
    std::optional<astro::ObjectColumns> ColumnsAt(double julianDay, const astro::SunPositionResult& sun) override
    {
        const double t = julianDay - astro::DateToJulian({2025, 1, 1});
        const double x = -0.002, y = -0.0025 + 0.005 * t, z = 0;
        astro::ObjectColumns columns;
        columns.hasEarthVector = true;
        columns.x = -sun.x + x;
        columns.y = -sun.y + y;
        columns.z = -sun.z + z;
        columns.earthDistance = std::sqrt(x * x + y * y + z * z);
        columns.sunDistance = 1;
        columns.rightAscension = astro::NormRadians(std::atan2(y, x));
        columns.declination = 0;
        return columns;
    }
};

// Seen from London on 2025 January 1 the flyby rises about 2:20, sets 11:26 and rises again 20:31
// (UT, the zone's time). In the dark (sunset 16:02, sunrise 8:06) it is up from 2:20 to dawn and
// from 20:31 on: two pieces on the one day line, which no single rising and setting can give.
TEST(MovingGraph, ObjectNearTheEarthRisesTwiceOnOneLine)
{
    data::Preferences preferences = ObjectColours("Moving");
    preferences.DAYMODE = data::FlagOn;
    preferences.FRAMETYPE = QStringLiteral("Full");
    ui::MessageRecorder messages;
    OffscreenGraph graph(preferences, FrameSize, FixedMetrics);
    graph.SetSite(London);
    graph.State().Moving = CometElements("Flyby", astro::DateToJulian({2025, 1, 1}), 1, 0.5);
    ASSERT_TRUE(graph.Request(RequestFrom(2024, 12, 25)));
    ASSERT_TRUE(graph.State().EphemerisCurrent);
    FlybyObject flyby;
    graph.State().Run = astro::DailyRun(graph.State().GraphStart, graph.State().GraphFinish, flyby);
    graph.Repaint();

    const int line = 7; // 2025 January 1
    const QColor object = Colour(preferences.OBJECTCOLOUR);
    const struct {
        double hours;
        bool up;
    } samples[] = {{1.5, false}, {3.5, true}, {7.5, true}, {17, false}, {19.5, false}, {21.5, true}, {23.5, true}};
    for (const auto& s : samples)
        EXPECT_EQ(Name(PixelAt(graph, line, s.hours, BandPixel)) == Name(object), s.up) << "at " << s.hours << " h";
    EXPECT_EQ(Name(PixelAt(graph, line, 12, SkyPixel)), Name(Colour(preferences.DAYCOLOUR)))
        << "the sky band is drawn once, under both pieces";
}

// A hyperbolic comet 200 days from perihelion has no solution: the orbit's message, then the
// graph's, and nothing is drawn.
TEST(MovingGraph, OrbitWithoutSolutionShowsBothMessagesAndDrawsNothing)
{
    const data::Preferences preferences = ObjectColours("Moving");
    ui::MessageRecorder messages;
    OffscreenGraph graph(preferences, FrameSize, FixedMetrics);
    graph.SetSite(London);
    graph.State().Moving = CometElements("Hyperbolic", astro::DateToJulian({2025, 1, 1}) - 200, 1, 1.5);
    graph.Request(RequestFrom(2025, 1, 1));
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text.toStdString(), astro::ConvergenceFailureMessage);
    EXPECT_EQ(messages.Messages()[1].text, QStringLiteral(" Convergence failure  - nothing to draw "));
    EXPECT_FALSE(graph.State().EphemerisCurrent);
}

TEST(MovingGraph, NoElementsChosenIsReported)
{
    const data::Preferences preferences = ObjectColours("Moving");
    ui::MessageRecorder messages;
    OffscreenGraph graph(preferences, FrameSize, FixedMetrics);
    graph.SetSite(London);
    EXPECT_FALSE(graph.Request(RequestFrom(2025, 1, 1)));
    EXPECT_EQ(messages.LastText(), QStringLiteral("Moving object not found"));
}

// A stream whose radiant never sets at London, with its maximum at the solar longitude of midnight
// of 2025 August 12/13, active 10 days either side and falling tenfold in 10 degrees.
astro::MeteorStream CircumpolarStream()
{
    astro::MeteorStream stream;
    stream.name = "Test stream";
    stream.solarLongitude =
        static_cast<float>(astro::SunPosition(astro::DateToJulian({2025, 8, 13})).longitude * astro::RadToDeg);
    stream.radiantRa = 3;
    stream.radiantDec = 60;
    stream.zhr = 100;
    stream.daysBefore = 10;
    stream.daysAfter = 10;
    stream.mainSlope = 0.1f;
    return stream;
}

TEST(MeteorStreamGraph, BandFadesWithTheActivityAndEndsWithTheSeason)
{
    const astro::MeteorStream stream = CircumpolarStream();
    data::Preferences preferences = ObjectColours("Meteor stream");
    preferences.CurrentMeteor = QString::fromStdString(stream.name);
    ui::MessageRecorder messages;
    OffscreenGraph graph(preferences, FrameSize, FixedMetrics);
    graph.SetSite(London);
    graph.State().Meteor = stream;
    ASSERT_TRUE(graph.Request(RequestFrom(2025, 7, 20, 45)));
    ASSERT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    ASSERT_GE(graph.State().Geometry.VisibleDays, 40);

    const int peakLine = 23; // the night of August 12 to 13
    const QColor object = Colour(preferences.OBJECTCOLOUR);
    EXPECT_EQ(Name(PixelAt(graph, peakLine, 0, BandPixel)), Name(object)) << "full activity at the maximum";

    // Three nights later the stream is tested at the start of dusk, nearest the maximum.
    const double duskStart = astro::DateToJulian({2025, 8, 16}) - 2.2 / 24;
    const double degrees = std::fabs(astro::SunPosition(duskStart).longitude * astro::RadToDeg - stream.solarLongitude);
    const QColor expected = Colour(FadeColour(preferences.OBJECTCOLOUR, std::pow(10, -0.1 * degrees), preferences.DUSKCOLOUR));
    const QColor faded = PixelAt(graph, peakLine + 3, 0, BandPixel);
    EXPECT_NEAR(faded.red(), expected.red(), 3);
    EXPECT_NEAR(faded.green(), expected.green(), 3);
    EXPECT_NEAR(faded.blue(), expected.blue(), 3);

    const struct {
        const char* what;
        int line;
    } quiet[] = {{"15 days before: no radiant", peakLine - 15},
                 {"12 days after: a radiant, but no activity", peakLine + 12},
                 {"15 days after: no radiant", peakLine + 15}};
    for (const auto& q : quiet)
        EXPECT_EQ(Name(PixelAt(graph, q.line, 0, BandPixel)), Name(PixelAt(graph, q.line, 0, SkyPixel))) << q.what;
}

} // namespace
} // namespace graph
