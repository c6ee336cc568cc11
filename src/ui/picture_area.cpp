/*
 * Shows an ImageSurface on screen and turns pointer events into signals in scale units. Displays
 * draw into the surface, and its changed callback asks for a repaint of just that area. paintEvent
 * copies that part of the image, through night vision when it is on, and fills any of the area
 * outside the image with the back colour. Resize events and each call of DrawingSurface keep the
 * image at the widget's size.
 */
#include "ui/picture_area.h"

#include "ui/night_vision.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

PictureArea::PictureArea(QWidget* parent) : QWidget(parent), surface_(size())
{
    // The image covers the whole widget, so nothing needs erasing before a repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The surface reports each changed device rectangle; update merges these into a later paint
    // event instead of painting at once.
    surface_.SetChangedCallback([this](const QRect& area) { update(area); });
}

ImageSurface& PictureArea::DrawingSurface()
{
    // A hidden widget gets its resize event only when shown; drawing must not wait for that.
    surface_.Resize(size());
    return surface_;
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const QImage& image = surface_.Image();
    // Only the part of the paint area that the image holds is copied from it; the loop below fills
    // the rest.
    const QRect covered = area.intersected(image.rect());
    // Only the covered piece is copied and converted, so night vision costs in proportion to the
    // repainted area, not the whole image.
    if (NightVisionOn())
        painter.drawImage(covered.topLeft(), NightVisionImage(image.copy(covered)));
    else
        painter.drawImage(covered.topLeft(), image, covered);
    for (const QRect& uncovered : QRegion(area).subtracted(image.rect()))
        painter.fillRect(uncovered, ScreenColour(surface_.BackColour()));
}

void PictureArea::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Night vision changes the application's palette: the image shows in its new colours.
    if (event->type() == QEvent::PaletteChange)
        update();
}

void PictureArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    surface_.Resize(size());
    // Emitted after the surface has its new size, so a handler that redraws draws on the full
    // image.
    emit Resized();
}

QPointF PictureArea::ScalePosition(const QMouseEvent* event)
{
    const QPointF position = event->position();
    return DrawingSurface().FromDevice(position.x(), position.y());
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = ScalePosition(event);
    emit MousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

void PictureArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = ScalePosition(event);
    // A move reports every button held, where a press or release reports the one button that
    // changed.
    emit MouseMoved(event->buttons(), event->modifiers(), at.x(), at.y());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = ScalePosition(event);
    emit MouseReleased(event->button(), event->modifiers(), at.x(), at.y());
}

void PictureArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPointF at = ScalePosition(event);
    emit DoubleClicked(event->button(), at.x(), at.y());
}

void PictureArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit PointerLeft();
}

} // namespace ui
