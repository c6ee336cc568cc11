#include "ui/pdf_document.h"

namespace ui {

namespace {

// The writer's page must be set before painting starts, i.e. before the surface is built.
QPdfWriter& Configured(QPdfWriter& writer, const QPageSize& pageSize,
                       QPageLayout::Orientation orientation, int dotsPerInch)
{
    writer.setResolution(dotsPerInch);
    writer.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0)));
    return writer;
}

} // namespace

PdfDocument::PdfDocument(const QString& path, const QPageSize& pageSize,
                         QPageLayout::Orientation orientation, int dotsPerInch)
    : writer_(path), surface_(Configured(writer_, pageSize, orientation, dotsPerInch))
{
}

} // namespace ui
