#include "ui/image_surface.h"

#include "ui/raster_op.h"

#include <QPainter>

namespace ui {

namespace {

QImage BlankImage(QSize size, const QColor& colour)
{
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

ImageSurface::ImageSurface(QSize size, const QColor& backColour)
{
    SetBackColour(backColour);
    image_ = BlankImage(size, backColour);
    SetDeviceSize(image_.width(), image_.height());
}

void ImageSurface::Resize(QSize size)
{
    if (size.expandedTo(QSize(0, 0)) == image_.size())
        return;
    QImage resized = BlankImage(size, BackColour());
    if (!resized.isNull() && !image_.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
    scratch_ = QImage();
    SetDeviceSize(image_.width(), image_.height());
    NotifyChanged(image_.rect());
}

bool ImageSurface::SavePng(const QString& path) const
{
    return !image_.isNull() && image_.save(path, "PNG");
}

void ImageSurface::SetChangedCallback(std::function<void(const QRect&)> changed)
{
    changed_ = std::move(changed);
}

void ImageSurface::Cls()
{
    if (image_.isNull())
        return;
    image_.fill(BackColour());
    NotifyChanged(image_.rect());
}

QColor ImageSurface::Pixel(double x, double y) const
{
    const auto point = DevicePoint(x, y);
    if (!point || !image_.rect().contains(*point))
        return {};
    return QColor(image_.pixel(*point));
}

const QPaintDevice* ImageSurface::MetricsDevice() const
{
    return image_.isNull() ? nullptr : &image_;
}

void ImageSurface::Render(const QRect& bounds, const PaintFunction& paint)
{
    const QRect area = bounds.intersected(image_.rect());
    if (area.isEmpty())
        return;
    if (State().drawMode == DrawMode::Copy) {
        QPainter painter(&image_);
        painter.setClipRect(area);
        paint(painter);
    } else {
        RenderCombined(area, paint);
    }
    NotifyChanged(area);
}

bool ImageSurface::PutPixel(const QPoint& point, const QColor& deviceColour)
{
    if (image_.rect().contains(point)) {
        image_.setPixel(point, deviceColour.rgb());
        NotifyChanged(QRect(point, QSize(1, 1)));
    }
    return true;
}

void ImageSurface::RenderCombined(const QRect& area, const PaintFunction& paint)
{
    if (scratch_.size() != image_.size())
        scratch_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&scratch_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setClipRect(area);
        paint(painter);
    }
    const DrawMode mode = State().drawMode;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
        auto* destination = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(source[x]) == 0)
                continue;
            destination[x] = 0xFF000000u | CombinePixel(destination[x], qUnpremultiply(source[x]), mode);
        }
    }
}

void ImageSurface::NotifyChanged(const QRect& area) const
{
    if (changed_)
        changed_(area);
}

} // namespace ui
