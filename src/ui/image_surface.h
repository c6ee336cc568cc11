#pragma once
// A surface that draws into an image of its own: the persistent picture of a picture area, or a
// picture rendered for a PNG file. Every draw mode works pixel by pixel on the RGB values, so XOR
// drawn twice restores the image exactly.
#include "ui/surface.h"

#include <QImage>
#include <QSize>

#include <functional>

namespace ui {

class ImageSurface : public Surface {
public:
    explicit ImageSurface(QSize size, const QColor& backColour = Qt::white);

    const QImage& Image() const { return image_; }
    // Keeps the picture in the top-left corner; new area shows the back colour.
    void Resize(QSize size);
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
    // Draws into a transparent scratch image, then combines each covered pixel with the picture.
    void RenderCombined(const QRect& area, const PaintFunction& paint);
    void NotifyChanged(const QRect& area) const;

    QImage image_;
    QImage scratch_;
    std::function<void(const QRect&)> changed_;
};

} // namespace ui
