#pragma once
// A PDF file drawn through a surface: the paper path without a printer (tests, the batch tool,
// print-to-file). The page's device pixels are dots at the chosen resolution.
#include "ui/painter_surface.h"

#include <QPageLayout>
#include <QPdfWriter>

namespace ui {

class PdfDocument {
public:
    // Opens `path` for writing one page of `pageSize` without margins. Check IsOpen.
    PdfDocument(const QString& path, const QPageSize& pageSize = QPageSize(QPageSize::A4),
                QPageLayout::Orientation orientation = QPageLayout::Portrait, int dotsPerInch = 600);

    bool IsOpen() const { return surface_.IsActive(); }
    Surface& DrawingSurface() { return surface_; }
    bool NewPage() { return surface_.NewPage(); }
    // Completes the file; the destructor does so too.
    bool Finish() { return surface_.Finish(); }

private:
    QPdfWriter writer_;
    PainterSurface surface_;
};

} // namespace ui
