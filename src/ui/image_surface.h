#pragma once
// A surface that draws into an image of its own: the persistent picture of a picture area, or a
// picture rendered for a PNG file. Every draw mode works pixel by pixel on the RGB values, so XOR
// drawn twice restores the image exactly.
#include "ui/surface.h"

#include <QImage>
#include <QRegion>
#include <QSize>

#include <functional>
#include <vector>

namespace ui {

class ImageSurface : public Surface {
public:
    explicit ImageSurface(QSize size, const QColor& backColour = Qt::white);
    ~ImageSurface() override;
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    // The picture; for a surface shown inside a host, a copy of its rectangle of the host's picture.
    const QImage& Image() const;
    // Keeps the picture in the top-left corner; new area shows the back colour. A surface shown
    // inside a host only takes the new size: its rectangle's pixels are the host's.
    void Resize(QSize size);
    // Draws from now on into the rectangle of `host`'s picture at `topLeft` with this size, as a
    // child window covers a part of its parent, instead of into a picture of its own: a very large
    // picture and the frame around it then exist once. The host's own drawing and clearing leave
    // that rectangle alone, as a parent's do under a child window.
    void ShowInside(ImageSurface& host, QPoint topLeft, QSize size);
    // Copies `picture` into this surface's picture at `topLeft`, pixel for pixel.
    void Paste(QPoint topLeft, const QImage& picture);
    bool SavePng(const QString& path) const;
    // Called with the device rectangle that changed after every drawing call.
    void SetChangedCallback(std::function<void(const QRect&)> changed);

    void Cls() override;
    QColor Pixel(double x, double y) const override;

protected:
    void Render(const QRect& bounds, const PaintFunction& paint) override;
    bool PutPixel(const QPoint& point, const QColor& deviceColour) override;
    const QPaintDevice* MetricsDevice() const override;

private:
    // Draws band by band into a transparent scratch image of a few megabytes, then combines each
    // covered pixel with the picture, so that drawing over a huge picture needs no second one.
    void RenderCombined(const QRect& area, const PaintFunction& paint);
    void NotifyChanged(const QRect& area) const;
    // The picture drawn into and where this surface's (0, 0) lies in it.
    QImage& Target();
    const QImage& Target() const;
    QPoint Origin() const { return host_ ? origin_ : QPoint(); }
    QRect OwnRect() const { return QRect(QPoint(), host_ ? size_ : image_.size()); }
    // The part of `area` that no surface shown inside this one covers.
    QRegion Uncovered(const QRect& area) const;

    QImage image_;
    QImage scratch_;
    ImageSurface* host_ = nullptr;
    QPoint origin_;
    QSize size_;
    mutable QImage hostedCopy_;
    std::vector<const ImageSurface*> guests_; // the surfaces shown inside this one
    std::function<void(const QRect&)> changed_;
};

} // namespace ui
