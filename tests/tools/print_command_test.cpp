// noctigram-batch print: the graph on an A4 PDF page as the print command puts it there.
#include "batch_test_support.h"

#include "support/pdf_pages.h"
#include "support/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace batchtest;

namespace {

// The resolution at which PDF pages are rasterised; at 50 dots per inch one millimetre is 50/25.4,
// about 1.97 pixels.
constexpr int ImageDotsPerInch = 50;

std::vector<std::string> PrintArgs(const testsupport::TempFolder& folder, const std::string& file,
                                   std::vector<std::string> extra = {})
{
    // A one-year Sun print at two pixels per day, written to the named file inside the folder,
    // with extra options last.
    std::vector<std::string> args{"print", "--type", "Sun", "--from", "2025-01-01", "--to", "2025-12-31",
                                  "--day-pixels", "2", "--out", folder.file(QString::fromStdString(file)).toStdString(),
                                  "--lat", "51.5", "--west-longitude", "0.12", "--program-folder",
                                  folder.path().toStdString()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// The first row and column of the page that are not white: the frame's top-left corner.
QPoint FirstInk(const QImage& page)
{
    // Starts at the far corner, so each dark pixel can only pull x or y down. The two coordinates
    // may come from different pixels, and a page with no ink returns its own size.
    QPoint corner(page.width(), page.height());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).lightness() < 128) {
                corner.setX(std::min(corner.x(), x));
                corner.setY(std::min(corner.y(), y));
            }
    return corner;
}

TEST(BatchPrint, OnePageAtTheFactorAsked)
{
    SKIP_WITHOUT_PDF_TOOLS();
    testsupport::TempFolder folder;
    const BatchOutput result = RunBatchCommand(PrintArgs(folder, "sun.pdf", {"--scale", "2"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const QString pdf = folder.file("sun.pdf");
    // The printed CSV echoes the output file and the --scale factor.
    EXPECT_EQ(result.out, "file,factor\n" + pdf.toStdString() + ",2\n");
    EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
    EXPECT_TRUE(testsupport::PdfText(pdf).contains(QStringLiteral("Night when Sun below -18 degrees")));
}

// The single-night list prints with the options that render takes for it: its rows and names.
TEST(BatchPrint, TheListWithItsOptions)
{
    SKIP_WITHOUT_PDF_TOOLS();
    testsupport::TempFolder folder;
    const std::string out = folder.file("list.pdf").toStdString();
    const BatchOutput result =
        RunBatchCommand({"print", "--type", "List", "--list", "PLANETS", "--date", "2025-07-16", "--order", "Dec",
                         "--out", out, "--lat", "51.48", "--west-longitude", "0", "--program-folder",
                         NOCTIGRAM_PROGRAM_DIR});
    ASSERT_EQ(result.status, 0) << result.err;
    const QString text = testsupport::PdfText(QString::fromStdString(out));
    for (const char* planet : {"Mercury", "Jupiter", "Neptune"})
        EXPECT_TRUE(text.contains(QLatin1String(planet))) << planet << " in: " << text.toStdString();
}

// --left and --top move the frame's corner that far in from the page's corner.
TEST(BatchPrint, LeftAndTopPlaceTheFrame)
{
    SKIP_WITHOUT_PDF_TOOLS();
    testsupport::TempFolder folder;
    // The two prints differ only in --left and --top, so subtracting their first-ink corners
    // cancels any margin the frame always has.
    ASSERT_EQ(RunBatchCommand(PrintArgs(folder, "corner.pdf", {"--scale", "1", "--left", "0", "--top", "0"})).status, 0);
    ASSERT_EQ(RunBatchCommand(PrintArgs(folder, "moved.pdf", {"--scale", "1", "--left", "20", "--top", "30"})).status, 0);
    const QPoint corner = FirstInk(testsupport::PdfPageImage(folder.file("corner.pdf"), ImageDotsPerInch));
    const QPoint moved = FirstInk(testsupport::PdfPageImage(folder.file("moved.pdf"), ImageDotsPerInch));
    const double pixelsPerMm = ImageDotsPerInch / 25.4;
    // 20 mm at 1.97 pixels per mm is about 39.4 pixels, and 30 mm is about 59.1. The 1.5-pixel
    // slack covers rounding when the page is rasterised.
    EXPECT_NEAR(moved.x() - corner.x(), 20 * pixelsPerMm, 1.5);
    EXPECT_NEAR(moved.y() - corner.y(), 30 * pixelsPerMm, 1.5);
}

TEST(BatchPrint, GreyPrintsNoColour)
{
    SKIP_WITHOUT_PDF_TOOLS();
    testsupport::TempFolder folder;
    ASSERT_EQ(RunBatchCommand(PrintArgs(folder, "grey.pdf", {"--grey"})).status, 0);
    const QImage page = testsupport::PdfPageImage(folder.file("grey.pdf"), ImageDotsPerInch);
    ASSERT_FALSE(page.isNull());
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // A pixel counts as coloured when red and green, or green and blue, differ by more
            // than 2. That leaves room for small rendering noise in greys.
            coloured += std::abs(c.red() - c.green()) > 2 || std::abs(c.green() - c.blue()) > 2 ? 1 : 0;
        }
    EXPECT_EQ(coloured, 0);
}

TEST(BatchPrint, RefusesWhatCannotBePrinted)
{
    testsupport::TempFolder folder;
    // A .png output name, the World map type and a zero scale must each be refused. This test has
    // no PDF-tools skip, so it runs everywhere.
    const std::vector<std::vector<std::string>> refused = {
        PrintArgs(folder, "sun.png"),
        {"print", "--type", "World map", "--out", folder.file("map.pdf").toStdString(), "--lat", "0",
         "--west-longitude", "0"},
        PrintArgs(folder, "sun.pdf", {"--scale", "0"}),
    };
    for (const auto& args : refused) {
        const BatchOutput result = RunBatchCommand(args);
        EXPECT_EQ(result.status, 2) << result.out;
        EXPECT_FALSE(result.err.empty());
    }
}

} // namespace
