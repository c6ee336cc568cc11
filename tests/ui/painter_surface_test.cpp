/*
 * Tests PainterSurface, the painter-based back end, on a white 60 by 40 RGB32 image standing for
 * paper, and PdfDocument, which gives such a surface on pages of a PDF file. Raster draw modes
 * must yield the colours they would produce against the background, and the same calls must
 * produce the same pixels as an ImageSurface. A PdfDocument whose file cannot be written stays
 * closed, and its page calls fail.
 */
#include "ui/painter_surface.h"
#include "ui/pdf_document.h"

#include "image_probe.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Paper seen through an image: the painter back end cannot read its device back, whatever it is.
class PaperTest : public ::testing::Test {
protected:
    PaperTest() { paper.fill(Qt::white); }
    QImage paper{QSize(60, 40), QImage::Format_RGB32};
};

TEST_F(PaperTest, DrawModesShowWhatTheyWouldGiveOnTheBackground)
{
    {
        // The surface lives in a block, so the paper is only read after the surface is destroyed.
        ui::PainterSurface surface(paper);
        ASSERT_TRUE(surface.IsActive());
        surface.SetDrawMode(ui::DrawMode::Xor);
        surface.Line(0, 5, 60, 5, Qt::white);              // edge ticks: white XOR white paper
        surface.FillBox(0, 10, 59, 12, QColor(0, 255, 255)); // cyan XOR white
        surface.SetDrawMode(ui::DrawMode::NotXor);
        surface.FillBox(0, 20, 59, 22, QColor(200, 100, 50));
        surface.SetDrawMode(ui::DrawMode::MaskPen);
        surface.FillBox(0, 30, 59, 32, QColor(20, 40, 60));
    }
    // White XOR white gives black; cyan (0, 255, 255) XOR white gives red (255, 0, 0); NotXor of
    // any colour with white is the colour itself; MaskPen ANDs it with white, which also leaves it
    // unchanged.
    EXPECT_EQ(paper.pixel(30, 5), QColor(Qt::black).rgb());
    EXPECT_EQ(paper.pixel(30, 11), QColor(Qt::red).rgb());
    EXPECT_EQ(paper.pixel(30, 21), QColor(200, 100, 50).rgb());
    EXPECT_EQ(paper.pixel(30, 31), QColor(20, 40, 60).rgb());
}

TEST_F(PaperTest, SharesTheGeometryOfTheScreen)
{
    ui::ImageSurface screen(paper.size());
    {
        ui::PainterSurface surface(paper);
        // Both surfaces run the same calls under SetScale(0, 40, 60, 0), one unit per pixel with y
        // upwards, so the paper must match the screen image exactly.
        for (ui::Surface* s : {static_cast<ui::Surface*>(&surface), static_cast<ui::Surface*>(&screen)}) {
            ASSERT_TRUE(s->SetScale(0, 40, 60, 0));
            s->FillBox(2, 2, 10, 8, Qt::black);
            s->Line(20, 30, 50, 30, Qt::black);
            s->SetFillStyle(ui::FillStyle::Solid);
            s->Circle(40, 15, 6, Qt::black);
        }
        EXPECT_FALSE(surface.Pixel(3, 3).isValid()) << "paper cannot be read back";
    }
    EXPECT_EQ(paper, screen.Image());
}

TEST(PdfDocument, WritesAPdfWithPagesInPrinterDots)
{
    const testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("graph.pdf"));
    {
        ui::PdfDocument document(path);
        ASSERT_TRUE(document.IsOpen());
        ui::Surface& surface = document.DrawingSurface();
        EXPECT_EQ(surface.DpiX(), 600);
        // An A4 width of 595 points is 595 / 72 × 600, about 4958 dots, within 2.
        EXPECT_NEAR(surface.PixelWidth(), 595.0 / 72 * 600, 2) << "A4 width (595 points) at 600 dpi";
        surface.SetFontName(QStringLiteral("Courier New"));
        surface.SetFontSize(10);
        surface.DrawText(100, 100, QStringLiteral("Noctigram"), Qt::black);
        // Xor drawing on a PDF page must be accepted without the document failing.
        surface.SetDrawMode(ui::DrawMode::Xor);
        surface.FillBox(100, 300, 2000, 400, Qt::white);
        EXPECT_TRUE(document.NewPage());
        surface.Circle(1000, 1000, 300, Qt::blue);
        EXPECT_TRUE(document.Finish());
    }
    const QByteArray bytes = folder.read(QStringLiteral("graph.pdf"));
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Counting "/Type /Page" followed by a newline or space excludes "/Type /Pages", so the count
    // is the number of pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2) << "two pages";
}

TEST(PdfDocument, AFileThatCannotBeWrittenLeavesTheDocumentClosed)
{
    const testsupport::TempFolder folder;
    ui::PdfDocument document(folder.file(QStringLiteral("missing/folder/graph.pdf")));
    EXPECT_FALSE(document.IsOpen());
    // Drawing on a closed document's surface is still allowed, but NewPage and Finish report
    // failure.
    document.DrawingSurface().FillBox(0, 0, 10, 10, Qt::black);
    EXPECT_FALSE(document.NewPage());
    EXPECT_FALSE(document.Finish());
}

} // namespace
