// The axis text around the graph: axis names letter by letter, day labels on the lines of the day
// grid, and the text TimetableText writes on picFrame, read back where the geometry puts it. The
// geometry is that of a London graph of January 2025 (line 0 is the line of 2025-01-01 0h UT).
#include "graph/layout/frame_canvas.h"
#include "graph/rounding.h"
#include "graph/text/axis_names.h"
#include "graph/text/day_labels.h"
#include "graph/text/grid_placement.h"
#include "graph/text/hour_labels.h"
#include "graph/text/timetable_text.h"
#include "ui/image_surface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace graph {
namespace {

constexpr double January1 = 2460676.5;

GraphGeometry Geometry(bool landscape)
{
    GraphGeometry g;
    g.Landscape = landscape;
    g.FirstHour = -10;
    g.LastHour = 10;
    g.LinePixels = 6;
    g.HourPixels = landscape ? 20 : 30;
    g.DayGridSpacing = 10;
    g.VisibleDays = 60;
    g.FirstDay = January1 - 0.5;
    g.SectionStart = January1;
    g.SectionEnd = January1 + g.VisibleDays;
    const int timePixels = g.HourPixels * 20 + 1;
    const int dayPixels = g.VisibleDays * g.LinePixels + 1;
    g.PictureWidth = landscape ? dayPixels : timePixels;
    g.PictureHeight = landscape ? timePixels : dayPixels;
    // The picture 120 pixels in from picFrame's left edge and 100 down from its top.
    g.Text.FrameLeftPixel = -120;
    g.Text.FrameTopPixel = landscape ? g.PictureHeight - 1 + 100 : -100;
    return g;
}

// picFrame with the graph's coordinates, and a canvas on it.
struct Frame {
    explicit Frame(bool landscape) : geometry(Geometry(landscape)), surface(QSize(900, 700))
    {
        SetFrameScale(surface, geometry);
    }
    FrameCanvas Canvas() { return FrameCanvas(surface, geometry, 1); }

    GraphGeometry geometry;
    ui::ImageSurface surface;
};

// The letters written, in order, left of (or above) and right of (or below) the graph.
struct AxisLetters {
    QString local;
    QString universal;
};

AxisLetters LettersOf(const FrameCanvas& canvas, const std::vector<PlacedText>& texts)
{
    AxisLetters letters;
    for (const PlacedText& t : texts) {
        const bool localSide = canvas.Landscape() ? t.x < canvas.Left() : t.y < canvas.Top();
        (localSide ? letters.local : letters.universal) += t.text;
    }
    return letters;
}

TEST(AxisNames, NamesByOrientationLengthAndSummerTime)
{
    struct Case {
        const char* what;
        bool landscape;
        int hourPixels;
        bool summer;
        const char* local;
        const char* universal;
    };
    const Case cases[] = {
        {"portrait, room for the whole name", false, 30, false, "LOCALTIME", "UNIVERSALTIME"},
        {"portrait in summer time", false, 30, true, "SUMMERTIME", "UNIVERSALTIME"},
        {"landscape: eleven letters to the axis", true, 20, false, "LOCALTIME", "UNIVERTIME"},
        {"landscape in summer time", true, 20, true, "SUMMERTIME", "UNIVERTIME"},
        {"landscape too short for eleven letters", true, 6, false, "LOCAL", "UNIVER"},
    };
    for (const Case& c : cases) {
        Frame frame(c.landscape);
        frame.geometry.HourPixels = c.hourPixels;
        const FrameCanvas canvas = frame.Canvas();
        const AxisLetters letters = LettersOf(canvas, AxisNameTexts(canvas, c.summer));
        EXPECT_EQ(letters.local, c.local) << c.what;
        EXPECT_EQ(letters.universal, c.universal) << c.what;
    }
}

TEST(AxisNames, LettersRunEvenlyDownTheLeftMarginCentredOnTheAxis)
{
    Frame frame(true);
    const FrameCanvas canvas = frame.Canvas();
    const std::vector<PlacedText> all = AxisNameTexts(canvas, false);
    std::vector<PlacedText> local;
    std::copy_if(all.begin(), all.end(), std::back_inserter(local), [&](const PlacedText& t) { return t.x < 0; });
    ASSERT_EQ(local.size(), 9u); // LOCAL TIME
    auto centreX = [&](const PlacedText& t) { return t.x + canvas.TextWidth(t.text) / 2; };
    auto centreY = [&](const PlacedText& t) { return canvas.Below(t.y, canvas.CharHeight() / 2); };
    const double spacing = canvas.TimeExtent() / 11;
    for (const PlacedText& letter : local)
        EXPECT_NEAR(centreX(letter), -3.5 * canvas.CharWidth(), 1e-9) << letter.text.toStdString();
    for (std::size_t k = 1; k < 5; ++k) // LOCAL: one spacing apart, downwards (y grows upwards)
        EXPECT_NEAR(centreY(local[k - 1]) - centreY(local[k]), spacing, 1e-9);
    EXPECT_NEAR(centreY(local[4]) - centreY(local[5]), 2 * spacing, 1e-9) << "a blank between the words";
    // Ten places from L to E, centred on the middle of the time axis.
    EXPECT_NEAR((centreY(local.front()) + centreY(local.back())) / 2, canvas.TimeExtent() / 2, 1e-9);
}

TEST(DayLabels, DatesAndDayNumbersStandOnTheLinesOfTheDayGrid)
{
    const GraphSite london{QStringLiteral("London"), 51.5, 0.12, 0};
    const astro::Zone zone{0, 0};
    Frame frame(false);
    const FrameCanvas canvas = frame.Canvas();
    const std::vector<PlacedText> texts = DayLabelTexts(canvas, london, zone, false, false);

    // Date labels stand left of the graph, one per labelled line, at the line's row less a third of a
    // character height; day numbers right of it at the same heights.
    std::vector<int> labelledLines;
    for (const PlacedText& t : texts) {
        if (t.x >= canvas.Left() || t.text.size() != 6)
            continue;
        const double row = canvas.Below(t.y, canvas.CharHeight() / 3);
        const int line = RoundInt(row / frame.geometry.LinePixels);
        EXPECT_NEAR(row, line * frame.geometry.LinePixels, 1e-9) << t.text.toStdString();
        labelledLines.push_back(line);
    }
    ASSERT_EQ(labelledLines.size(), 6u);
    for (const int line : labelledLines)
        EXPECT_EQ(RoundInt(GridJulian(January1 + line, false, zone.zoneHours)) % 10, 0) << "line " << line;
    for (std::size_t k = 1; k < labelledLines.size(); ++k)
        EXPECT_EQ(labelledLines[k] - labelledLines[k - 1], 10);

    // The first is the night of 3 to 4 January 2025: named by its evening, numbered by its morning's
    // Julian day number.
    EXPECT_EQ(labelledLines.front(), 3);
    const auto has = [&](const char* text) {
        return std::any_of(texts.begin(), texts.end(), [&](const PlacedText& t) { return t.text == text; });
    };
    EXPECT_TRUE(has("Jan 03"));
    EXPECT_TRUE(has("2460679"));
    EXPECT_TRUE(has("Feb 22")) << "the last labelled line, 3 + 50, the night of 22 to 23 February";
    EXPECT_TRUE(has("2024")) << "the year of the first line, the night of 31 December";
    EXPECT_TRUE(has("2025")) << "the year of the last line";
}

TEST(DayLabels, DateOfALineByModeAndZone)
{
    struct Case {
        const char* what;
        DayLineSpan line;
        GraphSite site;
        astro::Zone zone;
        const char* date;
        long dayNumber;
    };
    const GraphSite london{QStringLiteral("London"), 51.5, 0.12, 0};
    const GraphSite delhi{QStringLiteral("Delhi"), 28.6, -77.2, 5.5};
    const GraphSite tonga{QStringLiteral("Tonga"), -21.1, 175.2, 13};
    const Case cases[] = {
        {"night line: the evening's date, the day of its noon", {-12, 12}, london, {0, 0}, "Dec 31", 2460677},
        {"day line: its own date", {0, 24}, london, {0, 0}, "Jan 01", 2460677},
        {"day line half a zone east", {0, 24}, delhi, {5.5, 0}, "Jan 01", 2460677},
        {"day line 13 hours east: it ends before noon UT", {0, 24}, tonga, {13, 0}, "Jan 01", 2460676},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineDateText(LineCalendarDate(January1, c.line, c.site, c.zone), false), c.date) << c.what;
        EXPECT_EQ(LineDayNumber(January1, c.line, c.zone), c.dayNumber) << c.what;
    }
    EXPECT_EQ(LineDateText({2025, 8, 9}, true), "Au09");
}

TEST(DayLabels, CrowdedLandscapeLabelsTakeTurnsOnTwoRows)
{
    const GraphSite london{QStringLiteral("London"), 51.5, 0.12, 0};
    for (const int linePixels : {6, 3}) {
        Frame frame(true);
        frame.geometry.LinePixels = linePixels;
        const FrameCanvas canvas = frame.Canvas();
        const bool crowded = canvas.TextWidth(QStringLiteral("AUG 99")) > 8 * linePixels;
        std::vector<double> dateRows;
        for (const PlacedText& t : DayLabelTexts(canvas, london, {0, 0}, false, false))
            if (t.text.startsWith(QStringLiteral("Jan")) || t.text.startsWith(QStringLiteral("Feb")))
                dateRows.push_back(t.y);
        ASSERT_GE(dateRows.size(), 3u);
        EXPECT_EQ(dateRows[0] == dateRows[1], !crowded) << linePixels << " pixels a line";
        EXPECT_EQ(dateRows[0], dateRows[2]);
    }
}

TEST(HourLabelPlaces, HalfHourZonesNeedWiderLabels)
{
    // An axis on which 20 labels of 2.2 character widths fit, but not 20 of 3.3.
    Frame frame(false);
    const double chW = frame.surface.TextWidth(QStringLiteral("X"));
    frame.geometry.HourPixels = static_cast<int>(2.75 * chW);
    const FrameCanvas canvas = frame.Canvas();
    auto labelsAbove = [&](const astro::Zone& zone) {
        const std::vector<PlacedText> texts = HourLabelTexts(canvas, zone, false);
        return std::count_if(texts.begin(), texts.end(), [&](const PlacedText& t) { return t.y < canvas.Top(); });
    };
    EXPECT_EQ(labelsAbove({1, 0}), 21) << "every hour from -10 to 10";
    EXPECT_EQ(labelsAbove({5.5, 0}), 11) << "every second hour";
}

TEST(HourLabelPlaces, NeighbouringLabelsNeverTouch)
{
    // A half-hour zone's universal labels ("18.5") on a 24-hour portrait line, at widths from cramped
    // to roomy: whatever step is chosen, a blank stays between neighbours.
    for (const int hourPixels : {20, 24, 28, 32, 40}) {
        Frame frame(false);
        frame.geometry.FirstHour = 0;
        frame.geometry.LastHour = 24;
        frame.geometry.HourPixels = hourPixels;
        const FrameCanvas canvas = frame.Canvas();
        std::vector<PlacedText> below;
        for (const PlacedText& t : HourLabelTexts(canvas, {5.5, 0}, false))
            if (t.y > canvas.Bottom())
                below.push_back(t);
        ASSERT_GE(below.size(), 2u);
        for (std::size_t k = 1; k < below.size(); ++k)
            EXPECT_GE(below[k].x - (below[k - 1].x + canvas.TextWidth(below[k - 1].text)),
                      canvas.TextWidth(QStringLiteral(" ")) - 1e-9)
                << below[k - 1].text.toStdString() << " and " << below[k].text.toStdString() << " at "
                << hourPixels << " pixels an hour";
    }
}

TEST(HourLabelPlaces, OnPaperEverythingScalesWithThePrintFactor)
{
    Frame frame(false);
    const FrameCanvas screen(frame.surface, frame.geometry, 1);
    const FrameCanvas paper(frame.surface, frame.geometry, 2);
    const std::vector<PlacedText> onScreen = HourLabelTexts(screen, {0, 0}, false);
    const std::vector<PlacedText> onPaper = HourLabelTexts(paper, {0, 0}, false);
    ASSERT_EQ(onScreen.size(), onPaper.size());
    for (std::size_t k = 0; k < onScreen.size(); ++k) {
        const double width = screen.TextWidth(onScreen[k].text);
        EXPECT_NEAR(onPaper[k].x + width / 2, 2 * (onScreen[k].x + width / 2), 1e-9) << onScreen[k].text.toStdString();
    }
    EXPECT_EQ(paper.DayExtent(), 2 * screen.DayExtent());
    EXPECT_EQ(paper.TimeOffset(3), 2 * screen.TimeOffset(3));
}

// ---- TimetableText on picFrame, read back -------------------------------------------------------

bool InkIn(const QImage& image, const QRect& box)
{
    for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), image.height() - 1); ++y)
        for (int x = std::max(box.left(), 0); x <= std::min(box.right(), image.width() - 1); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

struct TextFrame {
    explicit TextFrame(bool landscape)
    {
        state.Type = GraphType::Sun;
        state.Site = {QStringLiteral("London"), 51.5, 0.12, 0};
        state.Geometry = Geometry(landscape);
        preferences.DAYMODE = data::FlagOff;
    }
    PaintContext Paint() { return {state, preferences, {graph, frame, status, legend}}; }

    GraphState state;
    data::Preferences preferences;
    ui::ImageSurface graph{QSize(1, 1)};
    ui::ImageSurface frame{QSize(900, 700)};
    ui::ImageSurface status{QSize(1, 1)};
    ui::ImageSurface legend{QSize(1, 1)};
};

// picFrame's pixels of a label: the picture's offset in the frame plus the label's place by the
// graph's coordinates, in portrait where y grows downwards.
QRect PortraitBox(const GraphGeometry& g, double x, double y, double width, double height)
{
    return QRect(QPoint(int(x - g.Text.FrameLeftPixel), int(y - g.Text.FrameTopPixel)), QSize(int(width), int(height)));
}

TEST(TimetableText, HourLabelsAboveTheirHoursAndDatesBesideTheirLines)
{
    TextFrame t(false);
    TimetableText(t.Paint());
    const QImage& image = t.frame.Image();
    const GraphGeometry& g = t.state.Geometry;
    const double chW = t.frame.TextWidth(QStringLiteral("X"));
    const double chH = t.frame.TextHeight();

    // Labels every hour fit 600 pixels here (20 x 2.2 characters); above the graph, 1.1 character
    // heights up, centred on their hour. Between two hours there is no ink.
    const double midnight = 10 * g.HourPixels;
    EXPECT_TRUE(InkIn(image, PortraitBox(g, midnight - chW, -1.1 * chH, 2 * chW, chH))) << "the local 0";
    EXPECT_FALSE(InkIn(image, PortraitBox(g, midnight + g.HourPixels / 2 - 2, -1.1 * chH, 4, chH)));
    EXPECT_TRUE(InkIn(image, PortraitBox(g, midnight - chW, g.PictureHeight, 2 * chW, chH))) << "the universal 0";

    // A date at line 3 (a grid line) in the left margin, none at line 8.
    auto dateBox = [&](int line) { return PortraitBox(g, -6.5 * chW, line * 6 - chH / 3, 6 * chW, chH * 0.6); };
    EXPECT_TRUE(InkIn(image, dateBox(3)));
    EXPECT_FALSE(InkIn(image, dateBox(8)));
}

TEST(TimetableText, SummerTimeNamesTheLocalAxisAndShiftsItsLabels)
{
    TextFrame winter(false);
    TextFrame summer(false);
    summer.preferences.USESUMMERTIME = data::FlagOn;
    TimetableText(winter.Paint());
    TimetableText(summer.Paint());
    const GraphGeometry& g = winter.state.Geometry;
    const double chH = winter.frame.TextHeight();
    auto rowOf = [&](const TextFrame& t, double top) {
        return t.frame.Image().copy(QRect(0, int(top - g.Text.FrameTopPixel), t.frame.PixelWidth(), int(chH)));
    };
    EXPECT_NE(rowOf(winter, -1.1 * chH), rowOf(summer, -1.1 * chH)) << "local labels differ";
    EXPECT_EQ(rowOf(winter, g.PictureHeight + 0.1 * chH), rowOf(summer, g.PictureHeight + 0.1 * chH))
        << "universal labels do not";
}

TEST(TimetableText, RepaintingTheFrameGivesTheSamePicture)
{
    TextFrame t(true);
    TimetableText(t.Paint());
    const QImage first = t.frame.Image().copy();
    TimetableText(t.Paint());
    EXPECT_EQ(t.frame.Image(), first);
}

TEST(TimetableText, NothingForTypesThatWriteTheirOwnText)
{
    for (const GraphType type : {GraphType::LunarCalendar, GraphType::WorldMap}) {
        TextFrame t(false);
        t.state.Type = type;
        const QImage before = t.frame.Image();
        TimetableText(t.Paint());
        EXPECT_EQ(t.frame.Image(), before) << GraphTypeName(type).toStdString();
    }
}

} // namespace
} // namespace graph
