#pragma once
// A printed PDF read back with poppler's tools: its text, its page count and a page as an image.
// The tools come with the test set-up; a test skips when they are truly absent.
#include <QImage>
#include <QString>

namespace testsupport {

// Whether pdftotext, pdfinfo and pdftoppm are on the PATH.
bool PdfToolsPresent();

// The text of every page, in reading order with its layout kept (pdftotext -layout).
QString PdfText(const QString& pdfPath);

// The number of pages; 0 when the file cannot be read.
int PdfPageCount(const QString& pdfPath);

// Page `page` (1-based) rendered at `dotsPerInch`.
QImage PdfPageImage(const QString& pdfPath, int dotsPerInch, int page = 1);

} // namespace testsupport

#define SKIP_WITHOUT_PDF_TOOLS()                                                       \
    do {                                                                               \
        if (!testsupport::PdfToolsPresent())                                           \
            GTEST_SKIP() << "poppler-utils (pdftotext, pdftoppm) are not installed";  \
    } while (false)
