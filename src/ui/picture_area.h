#pragma once
// A picture area of a window: a widget that owns a persistent image. Displays draw into the image
// through DrawingSurface() at any time; the widget only copies the changed part of the image to
// the screen. When the widget grows, the picture is kept in its top-left corner and the new area
// shows the back colour; the owner redraws on Resized() when it needs to.
#include "ui/image_surface.h"

#include <QWidget>

namespace ui {

class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);

    // The image always has the widget's size, even before the widget is first shown.
    ImageSurface& DrawingSurface();
    const QImage& Image() const { return surface_.Image(); }

signals:
    // Pointer positions are in the surface's scale units.
    void MousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void MouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void MouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void DoubleClicked(Qt::MouseButton button, double x, double y);
    void PointerLeft();
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointF ScalePosition(const QMouseEvent* event);

    ImageSurface surface_;
};

} // namespace ui
