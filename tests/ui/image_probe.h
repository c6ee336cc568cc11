#pragma once
// Reading drawn pixels back: ink is any pixel that differs from the background.
#include "ui/image_surface.h"

#include <QImage>
#include <QRect>

namespace uitest {

inline bool IsInk(const QImage& image, int x, int y, const QColor& background = Qt::white)
{
    return image.pixel(x, y) != background.rgb();
}

inline int InkCount(const QImage& image, const QRect& area, const QColor& background = Qt::white)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += IsInk(image, x, y, background) ? 1 : 0;
    return count;
}

// The smallest rectangle holding all ink; empty when there is none.
inline QRect InkBounds(const QImage& image, const QColor& background = Qt::white)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image, x, y, background))
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}

// Fills a surface with stripes of many colours, so that pixel arithmetic has something to work on.
inline void PaintBusyBackground(ui::Surface& surface)
{
    for (int i = 0; i * 3 < surface.PixelWidth(); ++i)
        surface.FillBox(i * 3, 0, i * 3 + 2, surface.PixelHeight(),
                        QColor::fromHsv((i * 37) % 360, 120 + (i * 53) % 136, 90 + (i * 71) % 166));
    for (int j = 0; j * 7 < surface.PixelHeight(); j += 2)
        surface.FillBox(0, j * 7, surface.PixelWidth(), j * 7 + 2, QColor(j * 19 % 256, 200, j * 41 % 256));
}

} // namespace uitest
