/*
 * Renders the program's SVG resource onto square pixmaps and gathers several sizes into one icon.
 */
#include "app/program_icon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace app {

QPixmap ProgramPixmap(int size)
{
    QPixmap pixmap(size, size);
    // Transparent fill, so corners the picture leaves uncovered stay see-through.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/noctigram/noctigram.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(ProgramPixmap(size));
    return icon;
}

} // namespace app
