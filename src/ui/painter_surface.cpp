/*
 * Paints on a caller-owned device through one painter, begun in the constructor and ended by
 * Finish or the destructor. Each drawing call first checks IsActive.
 */
#include "ui/painter_surface.h"

#include "ui/raster_op.h"

#include <QPagedPaintDevice>

namespace ui {

PainterSurface::PainterSurface(QPaintDevice& device) : device_(device)
{
    painter_.begin(&device_);
    SetDeviceSize(device_.width(), device_.height());
}

PainterSurface::~PainterSurface()
{
    Finish();
}

bool PainterSurface::NewPage()
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&device_);
    // This is false on a device that is not paged, or after Finish.
    return IsActive() && paged && paged->newPage();
}

bool PainterSurface::Finish()
{
    return IsActive() && painter_.end();
}

void PainterSurface::Cls()
{
    // The fill covers the whole device with the back colour.
    if (IsActive())
        painter_.fillRect(QRect(0, 0, PixelWidth(), PixelHeight()), BackColour());
}

QColor PainterSurface::Pixel(double, double) const
{
    return {};
}

void PainterSurface::Render(const QRect& bounds, const PaintFunction& paint)
{
    if (!IsActive())
        return;
    // Paper needs no clip: nothing is repainted from a changed rectangle.
    Q_UNUSED(bounds);
    // Saving and restoring keeps one paint function's pen, brush and transform from reaching the
    // next.
    painter_.save();
    paint(painter_);
    painter_.restore();
}

QColor PainterSurface::DeviceColour(const QColor& colour) const
{
    return QColor::fromRgb(CombinePixel(BackColour().rgb(), colour.rgb(), State().drawMode));
}

} // namespace ui
