// The marks around the day lines: weekday marks at the lines' ends and discs on the days of new and
// full Moon, read from the pixels of graphs at London (landscape, lines of 6 pixels).
// 2024-01-01 was a Monday. Published phases (UT): new Moon 2024-01-11 11:57, full Moon 01-25 17:54,
// new Moon 02-09 22:59, full Moon 02-24 12:30.
#include "offscreen_graph_support.h"

#include "graph/layout/graph_geometry.h"
#include "graph/overlays/phase_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace graph {
namespace {

using namespace graph::testing;

// The picture's pixel `dayPixel` along the day axis and `timePixel` along the time axis.
QColor PixelAtOffsets(OffscreenGraph& graph, int dayPixel, int timePixel)
{
    const GraphGeometry& g = graph.State().Geometry;
    const QPoint point = g.Landscape ? QPoint(dayPixel, g.PictureHeight - 1 - timePixel) : QPoint(timePixel, dayPixel);
    return QColor(graph.GraphImage().pixel(point));
}

data::WeekFlags Days(const char* flags) // "YNNNNNN", Monday first
{
    data::WeekFlags days{};
    for (int i = 0; i < 7; ++i)
        days[static_cast<std::size_t>(i)] = data::FlagOf(flags[i] == 'Y');
    return days;
}

// A Friday-evening mark and a Saturday-morning mark: on a night line from Friday to Saturday both
// fall on the same line, on day lines on Friday's and Saturday's.
TEST(WeekendMarks, EveningAndMorningMarksOnTheirDays)
{
    const struct {
        bool dayMode;
        bool skyColours;
        std::vector<int> firstEnd; // lines with a mark at the first hour (January 2024, from line 0)
        std::vector<int> lastEnd;
    } cases[] = {
        {false, true, {4, 11}, {4, 11}},  // night of Friday the 5th to Saturday the 6th: line 4
        {true, true, {5, 12}, {4, 11}},   // Friday the 5th: line 4; Saturday: line 5
        {false, false, {4, 11}, {4, 11}}, // light grey without sky colours
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dayMode ? "day" : "night") + " lines" + (c.skyColours ? "" : ", no sky colours"));
        data::Preferences preferences = PreferencesFor("Moon");
        preferences.DAYMODE = data::FlagOf(c.dayMode);
        preferences.USESKYCOLOUR = data::FlagOf(c.skyColours);
        preferences.SHOWWEEKEND = data::FlagOn;
        preferences.MARKDAYEVEN = Days("NNNNYNN");
        preferences.MARKDAYMORN = Days("NNNNNYN");
        const auto graph = DrawOffscreen(preferences, London, RequestFrom(2024, 1, 1));
        const GraphGeometry& g = graph->State().Geometry;
        const QColor mark = c.skyColours ? Colour(preferences.WEEKENDCOLOUR) : QColor(0xC0, 0xC0, 0xC0);
        const int lineEnd = TimePixel(g.Line(), g.LastHour, g.HourPixels);
        for (int line = 0; line < 14; ++line) {
            // One pixel in from the ends and from the line's edge, clear of the ticks along the edges.
            const int row = line * g.LinePixels + 1;
            const bool first = std::count(c.firstEnd.begin(), c.firstEnd.end(), line) > 0;
            const bool last = std::count(c.lastEnd.begin(), c.lastEnd.end(), line) > 0;
            EXPECT_EQ(PixelAtOffsets(*graph, row, 1) == mark, first) << "line " << line << ", first hour";
            EXPECT_EQ(PixelAtOffsets(*graph, row, lineEnd - 1) == mark, last) << "line " << line << ", last hour";
            EXPECT_NE(PixelAtOffsets(*graph, row, lineEnd / 2), mark) << "line " << line << ", its middle";
        }
    }
}

struct Phase {
    int year, month, day, hour, minute;
    bool full;
};

double JulianOf(const Phase& p)
{
    return astro::DateToJulian({p.year, p.month, p.day}) + (p.hour + p.minute / 60.0) / 24;
}

// The rows along the day axis where the disc's fill shows, at one place along the time axis.
std::optional<std::pair<int, int>> FillRows(OffscreenGraph& graph, int timePixel, int nearRow, const QColor& fill)
{
    const GraphGeometry& g = graph.State().Geometry;
    const int rowCount = g.Landscape ? g.PictureWidth : g.PictureHeight;
    std::optional<std::pair<int, int>> rows;
    for (int row = std::max(0, nearRow - 8); row <= std::min(nearRow + 8, rowCount - 1); ++row) {
        if (PixelAtOffsets(graph, row, timePixel) != fill)
            continue;
        rows = rows ? std::pair(rows->first, row) : std::pair(row, row);
    }
    return rows;
}

// The discs lie on the line of the day on which the phase falls, as far into it as the instant lies
// into that day, near both ends of the time axis.
TEST(PhaseMarks, DiscsOnThePublishedPhaseDates)
{
    const struct {
        bool dayMode;
        int startDay; // of January 2024
        std::vector<Phase> phases;
    } cases[] = {
        {true, 1, {{2024, 1, 11, 11, 57, false}, {2024, 1, 25, 17, 54, true}, {2024, 2, 9, 22, 59, false},
                   {2024, 2, 24, 12, 30, true}}},
        // Night lines run from noon to noon: the full Moon at 17:54 falls on the night after the 25th.
        {false, 20, {{2024, 1, 25, 17, 54, true}, {2024, 2, 9, 22, 59, false}}},
    };
    for (const auto& c : cases) {
        data::Preferences preferences = PreferencesFor("Moon");
        preferences.DAYMODE = data::FlagOf(c.dayMode);
        preferences.SHOWPHASES = data::FlagOn;
        const auto graph = DrawOffscreen(preferences, London, RequestFrom(2024, 1, c.startDay, 60));
        const GraphGeometry& g = graph->State().Geometry;
        // The disc centres' inset from the ends: radius 4.5, a sixth of an hour and two pens (one more
        // at the first hour).
        const double inset = 4.5 + g.HourPixels / 6.0 + 2;
        const int firstEnd = static_cast<int>(std::lround(inset + 1));
        const int lastEnd = static_cast<int>(std::lround((g.LastHour - g.FirstHour) * g.HourPixels - inset));
        const double firstLineStart = astro::DateToJulian({2024, 1, c.startDay}) + (c.dayMode ? 0 : 0.5);
        std::vector<int> discRows;
        for (const Phase& phase : c.phases) {
            SCOPED_TRACE(std::to_string(phase.month) + "-" + std::to_string(phase.day) + (c.dayMode ? " day" : " night"));
            const int centre = static_cast<int>(std::floor((JulianOf(phase) - firstLineStart) * g.LinePixels));
            discRows.push_back(centre);
            const QColor fill = phase.full ? QColor(Qt::white) : QColor(0x40, 0x40, 0x40);
            for (const int end : {firstEnd, lastEnd}) {
                const auto rows = FillRows(*graph, end, centre, fill);
                ASSERT_TRUE(rows) << "no disc at " << end;
                EXPECT_NEAR((rows->first + rows->second) / 2.0, centre, 1.0);
                EXPECT_GE(rows->second - rows->first, 5) << "a disc of radius 4.5";
            }
        }
        // A week after a phase there is none.
        for (const int row : discRows)
            for (const QColor& fill : {QColor(Qt::white), QColor(0x40, 0x40, 0x40)})
                EXPECT_FALSE(FillRows(*graph, firstEnd, row + 7 * g.LinePixels, fill));
    }
}

// The line of a phase is that of the site's date: a day line runs from local midnight, a night line
// from local noon, whatever the zone.
TEST(PhaseMarks, LinePositionOnTheSitesClock)
{
    const double first = astro::DateToJulian({2024, 1, 1}); // 0h UT of the first line's date
    const struct {
        const char* what;
        double instant; // days after `first`, UT
        bool dayMode;
        double zoneHours;
        double position; // lines after the first line's start
    } cases[] = {
        {"18h UT at Greenwich: three quarters into the day line", 10.75, true, 0, 10.75},
        {"02h UT in New York is 21h the evening before", 10 + 2.0 / 24, true, -5, 9.875},
        {"06h UT in Tokyo is 15h the same day", 10.25, true, 9, 10.625},
        {"17:54 UT at Greenwich falls on the night that begins that evening", 24 + 17.9 / 24, false, 0, 24.5 + 17.9 / 24},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PhaseLinePosition(first + c.instant, first, c.dayMode, c.zoneHours), c.position, 1e-9) << c.what;
}

TEST(PhaseMarks, NoneWithoutTheSetting)
{
    const data::Preferences preferences = PreferencesFor("Moon");
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2024, 1, 20));
    const GraphGeometry& g = graph->State().Geometry;
    const int fullMoonRow = 5 * g.LinePixels + 1; // the night of the 25th
    const double inset = 4.5 + g.HourPixels / 6.0 + 3;
    EXPECT_FALSE(FillRows(*graph, static_cast<int>(std::lround(inset)), fullMoonRow, Qt::white));
}

} // namespace
} // namespace graph
