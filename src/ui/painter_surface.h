#pragma once
// A surface that paints on any paint device through a painter: the printer, a PDF writer, an SVG
// generator. Such devices cannot be read back, so the draw modes cannot combine pixels: a
// primitive drawn in a mode other than Copy shows the colour that the mode would give over the
// surface's back colour (white paper unless set otherwise). XOR with a white pen thus prints
// black, and not-XOR or mask-pen print the colour itself. Pen widths are device pixels (printer
// dots), as on the screen; callers enlarge them for paper.
#include "ui/surface.h"

#include <QPainter>

namespace ui {

class PainterSurface : public Surface {
public:
    // Starts painting on `device`, which must outlive the surface. Check IsActive: a device that
    // cannot be painted on (no printer) leaves the surface inactive and every call does nothing.
    explicit PainterSurface(QPaintDevice& device);
    ~PainterSurface() override;

    bool IsActive() const { return painter_.isActive(); }
    // Starts a new page on a paged device (printer, PDF); false on any other device.
    bool NewPage();
    // Ends painting, which completes the document; later calls draw nothing.
    bool Finish();

    void Cls() override;
    QColor Pixel(double x, double y) const override;

protected:
    void Render(const QRect& bounds, const PaintFunction& paint) override;
    QColor DeviceColour(const QColor& colour) const override;
    const QPaintDevice* MetricsDevice() const override { return &device_; }

private:
    QPaintDevice& device_;
    QPainter painter_;
};

} // namespace ui
