#include "app/first_paint_exit.h"

#include "app/frm_noctigram.h"

#include <QCoreApplication>
#include <QTimer>

namespace app {

bool QuitAfterFirstPaintAsked(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--quit-after-first-paint"));
}

void QuitAfterFirstGraph(frmNoctigram& window)
{
    QObject::connect(&window, &frmNoctigram::GraphPainted, &window, [&window] {
        // The graph is in its picture; repaint puts the window on the screen before the end.
        window.repaint();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }, Qt::SingleShotConnection);
}

} // namespace app
