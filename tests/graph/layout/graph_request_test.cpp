// "&Draw Graph": the checks of the request and their messages, through the intercepted message box.
#include "offscreen_graph_support.h"

#include "data/sites_file.h"
#include "graph/run/draw_graph.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

using namespace graph::testing;

// Each test starts from a Sun graph with the fixed frame and metrics at London. The test's own
// temporary folder serves as program folder, so site lookups find only what a test writes there.
class GraphRequestTest : public ::testing::Test {
protected:
    GraphRequestTest() : graph(PreferencesFor("Sun"), FrameSize, FixedMetrics)
    {
        graph.SetSite(London);
    }

    // The request's messages, or none.
    std::vector<QString> Request(const GraphRequest& request)
    {
        // The recorder is created before the request so that every message box the request raises
        // is captured. `accepted` keeps the request's result for the test to check.
        ui::MessageRecorder recorder;
        accepted = graph.Request(request);
        std::vector<QString> texts;
        for (const ui::RecordedMessage& message : recorder.Messages())
            texts.push_back(message.text);
        return texts;
    }

    GraphRequest Dates(const QString& start, const QString& finish) const
    {
        // RequestFrom supplies Julian entry style; its January 2025 dates are replaced by the
        // given texts.
        GraphRequest request = RequestFrom(2025, 1, 1);
        request.startText = start;
        request.finishText = finish;
        request.programFolder = folder.path();
        return request;
    }

    testsupport::TempFolder folder;
    OffscreenGraph graph;
    bool accepted = false;
};

using Messages = std::vector<QString>;

TEST_F(GraphRequestTest, RefusedDatesShowTheirMessageAndKeepTheGraph)
{
    // A first valid request sets the dates that every refused case below must leave unchanged; the
    // entry 2460000 is stored as 2460000.5.
    ASSERT_EQ(Request(Dates("2460000", "2460100")), Messages{});
    ASSERT_TRUE(graph.State().EphemerisCurrent);

    const struct {
        const char* what;
        const char* start;
        const char* finish;
        const char* message;
    } cases[] = {
        {"start not a number", "next week", "2460100", " Start date  must be numeric"},
        {"start out of range", "1000", "2460100", " Start date  outside date range"},
        {"finish not a number", "2460000", "", " Finish date  must be numeric"},
        {"finish equal to start", "2460000", "2460000", "Finish Date must be later than start date"},
        {"finish before start", "2460000", "2459990", "Finish Date must be later than start date"},
        {"5001 lines", "2460000", "2465001",
         "Timetable will be more than 5000 lines\n           Please enter new dates "},
    };
    for (const auto& c : cases) {
        // Each refused request raises exactly one message and keeps the earlier dates and the
        // current ephemeris.
        EXPECT_EQ(Request(Dates(c.start, c.finish)), Messages{c.message}) << c.what;
        EXPECT_FALSE(accepted) << c.what;
        EXPECT_DOUBLE_EQ(graph.State().StartDate, 2460000.5) << c.what;
        EXPECT_DOUBLE_EQ(graph.State().FinishDate, 2460100.5) << c.what;
        EXPECT_TRUE(graph.State().EphemerisCurrent) << c.what;
    }
}

TEST_F(GraphRequestTest, CalendarDatesThatCannotBeReadAreNamed)
{
    GraphRequest request = Dates("1/2/2025", "not a date");
    request.dateRules.julianStyle = false;
    request.dateRules.order = data::DateOrder::DayMonthYear;
    // With only the finish unreadable its message shows; once the start is unreadable too, only
    // the start's message appears, so the start is checked first.
    EXPECT_EQ(Request(request), Messages{" Finish date  not a valid date"});
    request.startText = "yesterday";
    EXPECT_EQ(Request(request), Messages{" Start date  not a valid date"});
}

TEST_F(GraphRequestTest, FiveThousandLinesAreAccepted)
{
    // A 5000-day span counts both ends and gives 5001 lines, which is still accepted.
    EXPECT_EQ(Request(Dates("2460000", "2465000")), Messages{});
    EXPECT_TRUE(accepted);
    EXPECT_EQ(graph.State().Geometry.DayCount, 5001);
}

TEST_F(GraphRequestTest, SiteNotFoundBlanksTheLoadedSiteAndDrawsNothing)
{
    GraphRequest request = Dates("2460000", "2460100");
    // The padded name matches no site, the loaded site's name is blanked, and the ephemeris is no
    // longer current.
    request.siteText = "  Atlantis ";
    EXPECT_EQ(Request(request), Messages{"Site not found"});
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(graph.State().Site.SiteName.isEmpty());
    EXPECT_FALSE(graph.State().EphemerisCurrent);
}

TEST_F(GraphRequestTest, ASiteFoundInSitesFileIsLoaded)
{
    // Writes a Tromso entry to the sites file in the program folder, where the request's site
    // lookup then finds it.
    ASSERT_TRUE(data::WriteSite(folder.path(), SiteAt("Tromso", 69.65f, -18.96f, 1), 1).ok);
    GraphRequest request = Dates("2460000", "2460100");
    request.siteText = "Tromso";
    EXPECT_EQ(Request(request), Messages{});
    EXPECT_EQ(graph.State().Site.SiteName, QStringLiteral("Tromso"));
    EXPECT_FLOAT_EQ(graph.State().Site.latitudeDeg, 69.65f);

    // An empty site box keeps it.
    request.siteText.clear();
    EXPECT_EQ(Request(request), Messages{});
    EXPECT_EQ(graph.State().Site.SiteName, QStringLiteral("Tromso"));
}

TEST_F(GraphRequestTest, ShortSpansAreDrawnAsThirtyDaysWheneverTheFinishIsSet)
{
    ASSERT_EQ(Request(Dates("2460000", "2460010")), Messages{});
    GraphState& state = graph.State();
    // A 10-day request is drawn to start + 30 days. dailyCount 36 = 30 + 6, like 206 = 200 + 6
    // further down.
    EXPECT_DOUBLE_EQ(state.GraphFinish, 2460030.5);
    EXPECT_EQ(state.Run.dailyCount, 36);

    // A redraw with the layout and table current still holds the minimum.
    state.FinishDate = 2460005.5;
    // An earlier FinishDate on a redraw still draws at least 30 days, and the table stays current.
    DrawGraph(state, graph.Preferences(), graph);
    EXPECT_DOUBLE_EQ(state.GraphFinish, 2460030.5);
    EXPECT_TRUE(state.EphemerisCurrent);
}

TEST_F(GraphRequestTest, ARepeatedRequestLaysOutAgainWithoutARun)
{
    ASSERT_EQ(Request(Dates("2460000", "2460100")), Messages{});
    const astro::DailyEphemeris* table = graph.State().Run.table.data();
    const QImage drawn = graph.GraphImage().copy();
    ASSERT_EQ(Request(Dates("2460000", "2460100")), Messages{});
    // An identical request reuses the same table buffer, and the image comes out pixel for pixel
    // the same.
    EXPECT_EQ(graph.State().Run.table.data(), table);
    EXPECT_EQ(graph.GraphImage(), drawn);
}

TEST_F(GraphRequestTest, ANewFinishRecomputesTheTable)
{
    ASSERT_EQ(Request(Dates("2460000", "2460100")), Messages{});
    ASSERT_EQ(Request(Dates("2460000", "2460200")), Messages{});
    EXPECT_EQ(graph.State().Run.dailyCount, 206);
    EXPECT_EQ(graph.State().Geometry.DayCount, 201);
}

TEST(DrawGraph, NothingWhileStartingOrUnderADialog)
{
    OffscreenGraph graph(PreferencesFor("Sun"), FrameSize, FixedMetrics);
    graph.SetSite(London);
    GraphState& state = graph.State();
    state.StartDate = 2460000.5;
    state.FinishDate = 2460100.5;
    // Each flag is set for one draw and then cleared, so the next case is tested on its own;
    // neither draw may lay out or compute.
    for (bool GraphState::*flag : {&GraphState::Loading, &GraphState::DialogOpen}) {
        state.*flag = true;
        DrawGraph(state, graph.Preferences(), graph);
        state.*flag = false;
        EXPECT_FALSE(state.LayoutCurrent);
        EXPECT_FALSE(state.EphemerisCurrent);
    }
    // With both flags cleared the same state draws and its ephemeris becomes current.
    DrawGraph(state, graph.Preferences(), graph);
    EXPECT_TRUE(state.EphemerisCurrent);
}

} // namespace
} // namespace graph
