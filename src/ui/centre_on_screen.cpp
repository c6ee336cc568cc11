/*
 * Centres a window's frame on the primary screen's available area, after sizing the window to its
 * contents.
 */
#include "ui/centre_on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

void CentreOnScreen(QWidget& window)
{
    // This comes before measuring, so the frame that gets centred already has its final size.
    window.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = window.frameGeometry();
        area.moveCenter(screen->availableGeometry().center());
        window.move(area.topLeft());
    }
}

} // namespace ui
