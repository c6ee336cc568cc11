// The darkness graph printed to a PDF file through the print command, read back as text and as a
// page image at the places the page window predicts.
#include "offscreen_graph_support.h"

#include "calendar/list/list_test_support.h"

#include "graph/print/print_timetable.h"
#include "graph/text/noctigram_caption.h"
#include "support/pdf_pages.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"
#include "ui/printer.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace graph {
namespace {

using namespace graph::testing;

// The PDF is read back at 150 of these 600 dots per inch, so PagePixel scales printer pixels by
// 0.25.
constexpr int PageDotsPerInch = 600; // MakePdfPrinter's
constexpr int ImageDotsPerInch = 150;
// A Windows RGB value keeps red in the low byte, which is why 0x800000 is blue.
constexpr std::int32_t PrintNight = 0x800000; // Windows RGB: dark blue
constexpr std::int32_t PrintDay = 0x00FFFF;   // yellow

// The display picks the graph's layout, and grey sets PRINTGREY, which the grey test checks for on
// the page.
data::Preferences YearOfSun(const char* display, bool grey)
{
    data::Preferences preferences = PreferencesFor("Sun");
    preferences.DAYPIXELS = 2;
    preferences.DISPLAY = QString::fromLatin1(display);
    preferences.PRINTNIGHTCOLOUR = PrintNight;
    preferences.PRINTDAYCOLOUR = PrintDay;
    preferences.PRINTGREY = data::FlagOf(grey);
    preferences.PRINTPIXFACTOR = 100; // lowered to the largest that fits
    return preferences;
}

// The graph is kept alive together with the layout that PrintTimetable fills in, so that PagePixel
// can place graph positions on the page.
struct PrintedGraph {
    std::unique_ptr<OffscreenGraph> graph;
    PageLayoutState layout;
    QString pdf;
};

PrintedGraph PrintYear(const testsupport::TempFolder& folder, const char* display, bool grey)
{
    PrintedGraph printed;
    printed.graph = DrawOffscreen(YearOfSun(display, grey), London, RequestFrom(2025, 1, 1, 364), QSize(1000, 800));
    printed.pdf = folder.file(QStringLiteral("year.pdf"));
    const auto printer = ui::MakePdfPrinter(printed.pdf);
    // The recorder is created before printing so that it catches any message the print raises;
    // none is expected.
    ui::MessageRecorder messages;
    EXPECT_TRUE(PrintTimetable(printed.graph->State(), printed.graph->Preferences(), printed.layout, printer.get(),
                               {}, *printed.graph));
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    // The Printing flag must be cleared again once printing is done.
    EXPECT_FALSE(printed.graph->State().Printing);
    return printed;
}

// The page image's pixel at the middle of day line n and hour t: graph pixels times the factor,
// less the page window's corner, at the image's density.
QColor PagePixel(const QImage& page, const PrintedGraph& printed, int line, double hours)
{
    const GraphGeometry& g = printed.graph->State().Geometry;
    const int f = printed.layout.PrintPixelFactor;
    const double day = (line * g.LinePixels + g.LinePixels / 2.0) * f;
    const double time = std::nearbyint((hours - g.FirstHour) * g.HourPixels * f);
    const double x = g.Landscape ? day - printed.layout.PageLeft : time - printed.layout.PageLeft;
    // In a landscape graph y grows upwards, so the page row is counted down from the window's top,
    // which is the larger value.
    const double y = g.Landscape ? printed.layout.PageTop - time : day - printed.layout.PageTop;
    const double scale = double(ImageDotsPerInch) / PageDotsPerInch;
    return page.pixelColor(int(x * scale), int(y * scale));
}

bool IsGrey(const QColor& colour)
{
    // Each channel may differ from the next by up to 2 levels and the colour still counts as grey.
    return std::abs(colour.red() - colour.green()) <= 2 && std::abs(colour.green() - colour.blue()) <= 2;
}

TEST(PrintTimetable, AYearOfTheSunOnOnePageWithItsCaptionAndPrintColours)
{
    SKIP_WITHOUT_PDF_TOOLS();
    for (const char* display : {"Landscape", "Portrait"}) {
        SCOPED_TRACE(display);
        testsupport::TempFolder folder;
        const PrintedGraph printed = PrintYear(folder, display, false);
        EXPECT_EQ(testsupport::PdfPageCount(printed.pdf), 1);
        // A factor above 1 shows that the requested 100 was lowered to a size that fits, yet still
        // enlarges the graph.
        EXPECT_GT(printed.layout.PrintPixelFactor, 1);

        const GraphState& state = printed.graph->State();
        // The very large width and a measure of one per character keep the caption on one line;
        // both texts are simplified because the text read from the PDF may space words
        // differently.
        const QString caption = NoctigramCaption(CaptionSubjectOf(state, printed.graph->Preferences()), 1e9,
                                                 [](const QString& text) { return double(text.size()); });
        EXPECT_TRUE(testsupport::PdfText(printed.pdf).simplified().contains(caption.simplified()))
            << caption.toStdString();

        const QImage page = testsupport::PdfPageImage(printed.pdf, ImageDotsPerInch);
        ASSERT_FALSE(page.isNull());
        // Mid-January and mid-November midnights are night in London, their late afternoons day.
        for (int line : {14, 320}) {
            EXPECT_EQ(Name(PagePixel(page, printed, line, 0)), Name(Colour(PrintNight))) << "line " << line;
            EXPECT_EQ(Name(PagePixel(page, printed, line, -8.5)), Name(Colour(PrintDay))) << "line " << line;
        }
    }
}

TEST(PrintTimetable, PrintGreyPrintsGreyLevels)
{
    SKIP_WITHOUT_PDF_TOOLS();
    testsupport::TempFolder folder;
    const PrintedGraph printed = PrintYear(folder, "Landscape", true);
    const QImage page = testsupport::PdfPageImage(printed.pdf, ImageDotsPerInch);
    ASSERT_FALSE(page.isNull());
    const QColor night = PagePixel(page, printed, 14, 0);
    const QColor day = PagePixel(page, printed, 14, -8.5);
    EXPECT_TRUE(IsGrey(night)) << Name(night);
    EXPECT_TRUE(IsGrey(day)) << Name(day);
    // The grey levels must keep night darker than day.
    EXPECT_LT(night.lightness(), day.lightness());
    int coloured = 0;
    // Only every third pixel in each direction is sampled; no sampled pixel may be coloured.
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); x += 3)
            coloured += IsGrey(page.pixelColor(x, y)) ? 0 : 1;
    EXPECT_EQ(coloured, 0);
}

// A landscape page is used whole; the printer gets its own orientation back afterwards.
TEST(PrintTimetable, LandscapePageAndThePrintersOrientationGivenBack)
{
    SKIP_WITHOUT_PDF_TOOLS();
    testsupport::TempFolder folder;
    data::Preferences preferences = YearOfSun("Landscape", false);
    // An orientation of 2 asks for a landscape page.
    preferences.PRINTERORIENTATION = 2;
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 1, 1, 364), QSize(1000, 800));
    const QString pdf = folder.file(QStringLiteral("landscape.pdf"));
    const auto printer = ui::MakePdfPrinter(pdf);
    PageLayoutState layout;
    ASSERT_TRUE(PrintTimetable(graph->State(), graph->Preferences(), layout, printer.get(), {}, *graph));
    EXPECT_TRUE(layout.PrintLandscape);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    // At 30 dots per inch the image is still large enough to compare its width with its height.
    const QImage page = testsupport::PdfPageImage(pdf, 30);
    EXPECT_GT(page.width(), page.height());
}

// The lunar calendar prints with its caption and its headers, in the frame picFrame gives it.
TEST(PrintTimetable, TheLunarCalendarPrintsWithItsText)
{
    SKIP_WITHOUT_PDF_TOOLS();
    testsupport::TempFolder folder;
    const auto graph = DrawOffscreen(PreferencesFor("Lunar Calendar"), London, RequestFrom(2025, 1, 1, 89));
    const QString pdf = folder.file(QStringLiteral("lunar.pdf"));
    const auto printer = ui::MakePdfPrinter(pdf);
    PageLayoutState layout;
    ASSERT_TRUE(PrintTimetable(graph->State(), graph->Preferences(), layout, printer.get(),
                               ScreenMeasuresOf(graph->Pictures().frame), *graph));
    EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
    const QString text = testsupport::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Lunar Calendar"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Monday"))) << text.toStdString();
}

// The single-night list prints its rows, its objects' names and its caption, as the window shows it.
TEST(PrintTimetable, TheListPrintsItsRowsAndNames)
{
    SKIP_WITHOUT_PDF_TOOLS();
    testsupport::TempFolder folder;
    data::Preferences preferences = ObjectColours("List");
    preferences.CurrentList = QStringLiteral("Test");
    preferences.DAYMODE = data::FlagOff;
    // Before drawing, the state's list is set to a table holding just the two stars.
    const auto graph = DrawOffscreen(preferences, London, RequestFrom(2025, 1, 16), FrameSize, [](GraphState& state) {
        state.List = calendar::testing::TableOf({&calendar::testing::Sirius, &calendar::testing::Vega});
    });
    const QString pdf = folder.file(QStringLiteral("list.pdf"));
    const auto printer = ui::MakePdfPrinter(pdf);
    PageLayoutState layout;
    ASSERT_TRUE(PrintTimetable(graph->State(), graph->Preferences(), layout, printer.get(), {}, *graph));
    const QString text = testsupport::PdfText(pdf);
    for (const char* expected : {"Sirius", "Vega", "Test"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " in: " << text.toStdString();
}

// This test runs without the PDF tools because it passes no printer and writes no file.
TEST(PrintTimetable, WithoutAPrinterSaysPrinterNotFoundAndPrintsNothing)
{
    const auto graph = DrawOffscreen(YearOfSun("Landscape", false), London, RequestFrom(2025, 1, 1, 30));
    PageLayoutState layout;
    ui::MessageRecorder messages;
    EXPECT_FALSE(PrintTimetable(graph->State(), graph->Preferences(), layout, nullptr, {}, *graph));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.LastText(), QStringLiteral("Printer not found"));
    // The Printing flag is cleared even when the print fails.
    EXPECT_FALSE(graph->State().Printing);
}

} // namespace
} // namespace graph
