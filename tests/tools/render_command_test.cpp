// noctigram-batch render: the graph written as PNG or PDF with the settings of the program folder.
#include "batch_test_support.h"

#include "data/preferences.h"
#include "support/temp_folder.h"
#include "ui/night_vision.h"
#include "ui/windows_colour.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

using namespace batchtest;

namespace {


std::vector<std::string> RenderArgs(const testsupport::TempFolder& folder, const std::string& file,
                                    std::vector<std::string> extra = {})
{
    std::vector<std::string> args{"render", "--type", "Sun", "--from", "2025-01-01", "--to", "2025-12-31",
                                  "--out", folder.file(QString::fromStdString(file)).toStdString(), "--lat", "51.5",
                                  "--west-longitude", "0.12", "--program-folder", folder.path().toStdString()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// The default frame widens until every line of the year fits: 365 lines of 6 pixels.
TEST(BatchRender, YearOfLondonAsPng)
{
    testsupport::TempFolder folder;
    const BatchOutput result = RunBatchCommand(RenderArgs(folder, "london.png"));
    ASSERT_EQ(result.status, 0) << result.err;
    const QImage image(folder.file("london.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 365 * 6);
    EXPECT_EQ(image.height(), 800);
    EXPECT_EQ(result.out, "file,width,height\n" + folder.file("london.png").toStdString() + "," +
                              std::to_string(image.width()) + ",800\n");

    // The night colour fills the middle of the picture on a January night.
    const data::Preferences defaults;
    const QColor night = ui::ColourFromWindowsRgb(defaults.NIGHTCOLOUR);
    int nightPixels = 0;
    for (int x = 0; x < image.width(); ++x)
        nightPixels += QColor(image.pixel(x, image.height() / 2)) == night ? 1 : 0;
    EXPECT_GT(nightPixels, 100);
}

TEST(BatchRender, SettingsComeFromTheProgramFolder)
{
    testsupport::TempFolder folder;
    folder.write("NOCTIG.DAT", "\"NIGHTCOLOUR\",255\r\n\"DISPLAY\",\"Portrait\"\r\n");
    const BatchOutput result =
        RunBatchCommand(RenderArgs(folder, "red.png", {"--width", "900", "--height", "700"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const QImage image(folder.file("red.png"));
    ASSERT_EQ(image.size(), QSize(900, 700));
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        red = QColor(image.pixel(image.width() / 2, y)) == QColor(255, 0, 0);
    EXPECT_TRUE(red) << "a portrait graph has its midnight down the middle, in the night colour of NOCTIG.DAT";
}

// The grid's hour lines cross every day line, where the plain graph has only ticks at its edges.
TEST(BatchRender, GridLinesAcrossTheGraph)
{
    testsupport::TempFolder folder;
    const std::vector<std::string> size{"--width", "1000", "--height", "600"};
    std::vector<std::string> withGrid = size;
    withGrid.push_back("--grid");
    ASSERT_EQ(RunBatchCommand(RenderArgs(folder, "plain.png", size)).status, 0);
    ASSERT_EQ(RunBatchCommand(RenderArgs(folder, "grid.png", withGrid)).status, 0);
    const QImage plain(folder.file("plain.png"));
    const QImage grid(folder.file("grid.png"));
    ASSERT_EQ(plain.size(), grid.size());
    // Along the middle row the grid adds the day lines' crossings; count the columns that differ.
    int differing = 0;
    for (int x = 0; x < plain.width(); ++x)
        differing += plain.pixel(x, plain.height() / 2) != grid.pixel(x, grid.height() / 2) ? 1 : 0;
    EXPECT_GE(differing, 9) << "a day grid line every ten of the lines in view";
    EXPECT_NE(plain, grid);
}

// --night-vision writes what the windows show in night vision: every pixel the dim red of the plain
// picture's, for the graph and for the world map alike.
TEST(BatchRender, NightVisionWritesThePictureInReds)
{
    testsupport::TempFolder folder;
    const std::vector<std::string> kinds[] = {
        {"--type", "Moon"},
        {"--type", "World map", "--moment", "2025-06-21T12:00Z", "--width", "360", "--height", "180"}};
    for (const std::vector<std::string>& kind : kinds) {
        ASSERT_EQ(RunBatchCommand(RenderArgs(folder, "plain.png", kind)).status, 0);
        std::vector<std::string> night = kind;
        night.push_back("--night-vision");
        const BatchOutput result = RunBatchCommand(RenderArgs(folder, "night.png", night));
        ASSERT_EQ(result.status, 0) << result.err;
        const QImage plain = QImage(folder.file("plain.png")).convertToFormat(QImage::Format_RGB32);
        const QImage shown = QImage(folder.file("night.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), plain.size());
        EXPECT_EQ(shown, ui::NightVisionImage(plain).convertToFormat(QImage::Format_RGB32)) << kind[1];
        const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        EXPECT_EQ(middle.green() + middle.blue(), 0) << kind[1];
        EXPECT_NE(shown, plain) << kind[1];
    }
}

TEST(BatchRender, PdfPage)
{
    testsupport::TempFolder folder;
    const BatchOutput result = RunBatchCommand(RenderArgs(folder, "graph.PDF", {"--type", "Moon"}));
    ASSERT_EQ(result.status, 0) << result.err;
    QFile file(folder.file("graph.PDF"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST(BatchRender, BadArgumentsGiveOneLineAndStatusTwo)
{
    testsupport::TempFolder folder;
    const std::vector<std::vector<std::string>> extras = {
        {"--type", "Comet"},
        {"--type", "Fixed"},                                  // no --ra, --dec
        {"--type", "Fixed", "--ra", "25", "--dec", "10"},
        {"--to", "2024-12-31"},                               // finish before start
        {"--to", "2025-01-01"},                               // finish equal to start
        {"--to", "2038-12-31"},                               // more than 5000 lines
        {"--width", "10"},
        {"--from", "2025-13-01"},
    };
    for (const auto& extra : extras) {
        std::vector<std::string> args = RenderArgs(folder, "bad.png");
        // Later options replace earlier ones of the same name.
        args.insert(args.end(), extra.begin(), extra.end());
        const BatchOutput result = RunBatchCommand(args);
        EXPECT_EQ(result.status, 2) << extra.front() << " " << extra.back();
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
    const BatchOutput wrongFile = RunBatchCommand(RenderArgs(folder, "graph.jpg"));
    EXPECT_EQ(wrongFile.status, 2);
    const BatchOutput tooMany = RunBatchCommand(RenderArgs(folder, "bad.png", {"--to", "2038-12-31"}));
    EXPECT_NE(tooMany.err.find("Timetable will be more than 5000 lines Please enter new dates"), std::string::npos)
        << tooMany.err;
}

// A width too small for the year at the day width in force leaves days out: said on stderr, and
// --day-pixels makes the year fit.
TEST(BatchRender, DaysLeftOutAreReportedAndDayPixelsMakeThemFit)
{
    testsupport::TempFolder folder;
    const BatchOutput narrow = RunBatchCommand(RenderArgs(folder, "narrow.png", {"--width", "1400"}));
    ASSERT_EQ(narrow.status, 0) << narrow.err;
    EXPECT_NE(narrow.err.find("render drew "), std::string::npos) << narrow.err;
    EXPECT_NE(narrow.err.find(" of 365 days"), std::string::npos) << narrow.err;

    const BatchOutput thin = RunBatchCommand(RenderArgs(folder, "thin.png", {"--width", "1400", "--day-pixels", "2"}));
    ASSERT_EQ(thin.status, 0) << thin.err;
    EXPECT_TRUE(thin.err.empty()) << thin.err;
    EXPECT_EQ(QImage(folder.file("thin.png")).width(), 1400);

    const BatchOutput bad = RunBatchCommand(RenderArgs(folder, "bad.png", {"--day-pixels", "11"}));
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--day-pixels must be a whole number from 1 to 10"), std::string::npos) << bad.err;
}

// "All Planets" for a year at London: the planets' marks in their own colours along the year's nights.
TEST(BatchRender, AllPlanetsYear)
{
    testsupport::TempFolder folder;
    const BatchOutput result = RunBatchCommand(RenderArgs(
        folder, "planets.png", {"--type", "All Planets", "--from", "2023-01-01", "--to", "2023-12-31"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const QImage image(folder.file("planets.png"));
    ASSERT_FALSE(image.isNull());
    const data::Preferences defaults;
    for (const std::int32_t planet : {defaults.VENUSCOLOUR, defaults.JUPITERCOLOUR}) {
        const QRgb colour = ui::ColourFromWindowsRgb(planet).rgb();
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixel(x, y) == colour ? 1 : 0;
        EXPECT_GT(pixels, 3000) << "a tick and a bar on most of the year's lines, colour " << planet;
    }
}

} // namespace

namespace {

std::vector<std::string> LunarArgs(const testsupport::TempFolder& folder, const std::string& file,
                                   std::vector<std::string> extra = {})
{
    std::vector<std::string> args{"render", "--type", "Lunar Calendar", "--from", "2025-01-01", "--to",
                                  "2025-12-31", "--out", folder.file(QString::fromStdString(file)).toStdString(),
                                  "--lat", "-33.87", "--west-longitude", "-151.21", "--hours-from-ut", "10",
                                  "--program-folder", folder.path().toStdString()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(BatchRender, LunarCalendarRowsOfEachKind)
{
    testsupport::TempFolder folder;
    int weekHeight = 0;
    for (const char* rows : {"Week", "Fortnight", "Month"}) {
        const std::string file = std::string(rows) + ".png";
        const BatchOutput result = RunBatchCommand(LunarArgs(folder, file, {"--rows", rows, "--width", "1000"}));
        ASSERT_EQ(result.status, 0) << rows << ": " << result.err;
        const QImage image(folder.file(QString::fromStdString(file)));
        ASSERT_FALSE(image.isNull()) << rows;
        EXPECT_EQ(image.width(), 1000);
        if (std::string(rows) == "Week")
            weekHeight = image.height();
        else
            EXPECT_LT(image.height(), weekHeight) << rows; // fewer rows of a year, grown to fit them all
    }
    EXPECT_GT(weekHeight, 800); // 53 weeks do not fit in the default height
    EXPECT_EQ(RunBatchCommand(LunarArgs(folder, "bad.png", {"--rows", "Day"})).status, 2);
}

} // namespace
