/*
 * Writes a rendered QImage as a PNG or a PDF according to the path's extension, first turned into
 * night-vision colours when asked. A bad extension or a failed write raises UsageError.
 */
#include "batch/drawing/image_file.h"

#include "batch/arguments.h"
#include "ui/night_vision.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace batch {

namespace {

constexpr int ScreenDotsPerInch = 96;

bool WritePdf(const QImage& image, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(ScreenDotsPerInch);
    // The page is the image at 96 dots per inch with no margins, so a 1200 × 387 picture fills a
    // 12.5 × 4.03-inch page exactly.
    const QSizeF inches(double(image.width()) / ScreenDotsPerInch, double(image.height()) / ScreenDotsPerInch);
    writer.setPageSize(QPageSize(inches, QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    // begin fails when the writer cannot start on the file; false reaches WriteImageFile, which
    // raises UsageError.
    if (!painter.begin(&writer))
        return false;
    painter.drawImage(QPoint(0, 0), image);
    return painter.end();
}

} // namespace

ImageFileKind ImageFileKindOf(const std::string& path)
{
    const QString name = QString::fromStdString(path).toLower();
    if (name.endsWith(QLatin1String(".png")))
        return ImageFileKind::Png;
    if (name.endsWith(QLatin1String(".pdf")))
        return ImageFileKind::Pdf;
    throw UsageError("--out must name a .png or .pdf file: " + path);
}

void WriteImageFile(const QImage& image, const std::string& path, bool nightVision)
{
    const QString name = QString::fromStdString(path);
    const QImage shown = nightVision ? ui::NightVisionImage(image) : image;
    // The extension is checked here, after the night-vision conversion but before anything is
    // written.
    const bool written = ImageFileKindOf(path) == ImageFileKind::Png ? shown.save(name, "PNG") : WritePdf(shown, name);
    if (!written)
        throw UsageError("cannot write " + path);
}

} // namespace batch
