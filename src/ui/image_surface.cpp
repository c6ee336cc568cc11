/*
 * Draws either into an image the surface owns or, once shown inside a host, into a rectangle of
 * the host's image at origin_. Target, Origin and OwnRect choose the picture, offset and bounds
 * for each drawing call. A host clips its own drawing with Uncovered, so its guests' rectangles
 * keep their pixels. Copy mode paints straight into the target. Other modes go through
 * RenderCombined, which paints bands into a transparent scratch image and combines each drawn
 * pixel with CombinePixel. Each change reports its device rectangle through the changed callback.
 * ShowInside puts a guest on its host's list and the destructor takes it off.
 */
#include "ui/image_surface.h"

#include "ui/raster_op.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

// The most a combined drawing's scratch image holds at a time.
constexpr qsizetype ScratchBytes = 16 * 1024 * 1024;

// An empty size gives a null image; the drawing methods check for a null target and then draw
// nothing.
QImage BlankImage(QSize size, const QColor& colour)
{
    if (size.isEmpty())
        return {};
    // An opaque format, so the draw modes combine plain RGB values.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

ImageSurface::ImageSurface(QSize size, const QColor& backColour)
{
    // The back colour is set first because the blank image, Cls and Resize all fill with it.
    SetBackColour(backColour);
    image_ = BlankImage(size, backColour);
    SetDeviceSize(image_.width(), image_.height());
}

ImageSurface::~ImageSurface()
{
    // Leaves the host's guest list, so the host stops clipping around this surface.
    if (host_)
        std::erase(host_->guests_, this);
}

QRegion ImageSurface::Uncovered(const QRect& area) const
{
    // Guest origins are pixels of the host's picture, the same coordinates as area here. For
    // example, area (0, 0) 100x100 with a guest at (10, 10) 20x20 leaves the square minus that
    // inner rectangle.
    QRegion region(area);
    for (const ImageSurface* guest : guests_)
        region -= QRect(guest->origin_, guest->size_);
    return region;
}

const QImage& ImageSurface::Image() const
{
    if (!host_)
        return image_;
    // This is copied afresh on each call into hostedCopy_, so the returned reference's contents
    // change at the next call.
    hostedCopy_ = size_.isEmpty() ? QImage() : host_->image_.copy(QRect(origin_, size_));
    return hostedCopy_;
}

QImage& ImageSurface::Target()
{
    return host_ ? host_->image_ : image_;
}

const QImage& ImageSurface::Target() const
{
    return host_ ? host_->image_ : image_;
}

void ImageSurface::ShowInside(ImageSurface& host, QPoint topLeft, QSize size)
{
    // A surface joins a host's list only once; moving to another host first leaves the old host's
    // list.
    if (host_ != &host) {
        if (host_)
            std::erase(host_->guests_, this);
        host.guests_.push_back(this);
    }
    host_ = &host;
    origin_ = topLeft;
    // A negative size becomes zero in that direction, e.g. (-5, 40) becomes (0, 40).
    size_ = size.expandedTo(QSize(0, 0));
    image_ = QImage();
    scratch_ = QImage();
    SetDeviceSize(size_.width(), size_.height());
    NotifyChanged(OwnRect());
}

void ImageSurface::Paste(QPoint topLeft, const QImage& picture)
{
    if (picture.isNull() || Target().isNull())
        return;
    QPainter painter(&Target());
    // Source mode copies the pixels as they are instead of blending them over the old ones.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Origin shifts the surface coordinates into the host's picture. The reported rectangle is
    // clipped to the surface: a 50x50 picture at (80, 80) on a 100x100 surface reports (80, 80)
    // 20x20.
    painter.drawImage(topLeft + Origin(), picture);
    NotifyChanged(QRect(topLeft, picture.size()).intersected(OwnRect()));
}

void ImageSurface::Resize(QSize size)
{
    if (host_) {
        size_ = size.expandedTo(QSize(0, 0));
        SetDeviceSize(size_.width(), size_.height());
        NotifyChanged(OwnRect());
        return;
    }
    // The same size, after negatives become zero, changes and reports nothing.
    if (size.expandedTo(QSize(0, 0)) == image_.size())
        return;
    // The old picture is copied to the top-left of a blank one, so a smaller size crops the right
    // and bottom.
    QImage resized = BlankImage(size, BackColour());
    if (!resized.isNull() && !image_.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
    // RenderCombined allocates a scratch image again when it next needs one.
    scratch_ = QImage();
    SetDeviceSize(image_.width(), image_.height());
    NotifyChanged(image_.rect());
}

bool ImageSurface::SavePng(const QString& path) const
{
    // A hosted surface's picture is a copy: take it once.
    const QImage& image = Image();
    // An empty surface has a null picture, which fails without writing a file.
    return !image.isNull() && image.save(path, "PNG");
}

void ImageSurface::SetChangedCallback(std::function<void(const QRect&)> changed)
{
    changed_ = std::move(changed);
}

void ImageSurface::Cls()
{
    const QRect area = OwnRect();
    if (area.isEmpty() || Target().isNull())
        return;
    // With guests or a host, the fill is clipped to the uncovered part of this surface's
    // rectangle. A lone surface fills its whole image at once.
    if (host_ || !guests_.empty()) {
        QPainter painter(&Target());
        painter.setClipRegion(Uncovered(area).translated(Origin()));
        painter.fillRect(area.translated(Origin()), BackColour());
    } else {
        image_.fill(BackColour());
    }
    NotifyChanged(area);
}

QColor ImageSurface::Pixel(double x, double y) const
{
    // No device point, a point outside the surface or a null picture all give an invalid QColor.
    const auto point = DevicePoint(x, y);
    if (!point || !OwnRect().contains(*point) || Target().isNull())
        return {};
    return QColor(Target().pixel(*point + Origin()));
}

const QPaintDevice* ImageSurface::MetricsDevice() const
{
    return Target().isNull() ? nullptr : &Target();
}

void ImageSurface::Render(const QRect& bounds, const PaintFunction& paint)
{
    // An area clipped empty draws nothing and reports nothing.
    const QRect area = bounds.intersected(OwnRect());
    if (area.isEmpty() || Target().isNull())
        return;
    if (State().drawMode == DrawMode::Copy) {
        QPainter painter(&Target());
        painter.translate(Origin());
        painter.setClipRegion(Uncovered(area));
        paint(painter);
    } else {
        RenderCombined(area, paint);
    }
    // The whole clipped area is reported, including parts that guests kept.
    NotifyChanged(area);
}

bool ImageSurface::PutPixel(const QPoint& point, const QColor& deviceColour)
{
    // A pixel of a guest's rectangle is the guest's: the painter's clip keeps it out.
    if (!guests_.empty())
        return false;
    // Without guests, a point outside the surface is dropped but still returns true.
    if (OwnRect().contains(point) && !Target().isNull()) {
        Target().setPixel(point + Origin(), deviceColour.rgb());
        NotifyChanged(QRect(point, QSize(1, 1)));
    }
    return true;
}

void ImageSurface::RenderCombined(const QRect& area, const PaintFunction& paint)
{
    // The band height is as many rows of 4-byte pixels as fit in ScratchBytes, between one and the
    // area's height. For an area 4096 wide that is 16777216 / 16384 = 1024 rows; for 1000x300 it
    // is 4194, clamped to 300.
    const int rows = std::clamp(int(ScratchBytes / (qsizetype(area.width()) * 4)), 1, area.height());
    // The scratch image is kept between calls and reallocated only when it is too narrow or too
    // short.
    if (scratch_.width() < area.width() || scratch_.height() < rows)
        scratch_ = QImage(area.width(), rows, QImage::Format_ARGB32_Premultiplied);
    const DrawMode mode = State().drawMode;
    QImage& target = Target();
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        // The last band may be shorter: a height of 2500 with 1024 rows gives bands of 1024, 1024
        // and 452.
        const QRect band(area.left(), top, area.width(), std::min(rows, area.bottom() - top + 1));
        {
            QPainter painter(&scratch_);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // Clearing uses Source mode because a transparent fill in SourceOver mode would leave
            // the previous band's pixels.
            painter.fillRect(QRect(QPoint(), band.size()), Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.translate(-band.topLeft());
            painter.setClipRegion(Uncovered(band));
            paint(painter);
        }
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y - band.top()));
            auto* destination = reinterpret_cast<QRgb*>(target.scanLine(y + Origin().y())) + Origin().x();
            for (int x = band.left(); x <= band.right(); ++x) {
                const QRgb drawn = source[x - band.left()];
                // Zero alpha marks a pixel the paint did not touch; partly covered edge pixels
                // combine with their unpremultiplied colour.
                if (qAlpha(drawn) == 0)
                    continue;
                // The alpha is forced to opaque before writing back into the RGB32 picture.
                destination[x] = 0xFF000000u | CombinePixel(destination[x], qUnpremultiply(drawn), mode);
            }
        }
    }
}

void ImageSurface::NotifyChanged(const QRect& area) const
{
    if (changed_)
        changed_(area);
}

} // namespace ui
