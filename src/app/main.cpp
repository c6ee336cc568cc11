// Noctigram: the darkness graph and its companions for one observing site.
#include "app/command_line.h"
#include "app/first_paint_exit.h"
#include "app/frm_noctigram.h"
#include "app/program_icon.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    {
        // A core application reads the command line without a display.
        const QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("noctigram"));
        if (const std::optional<QString> answer = app::CommandLineAnswer(QCoreApplication::arguments())) {
            std::fputs(answer->toLocal8Bit().constData(), stdout);
            return 0;
        }
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Noctigram"));
    QApplication::setWindowIcon(app::ProgramIcon());
    frmNoctigram window;
    if (app::QuitAfterFirstPaintAsked(QApplication::arguments()))
        app::QuitAfterFirstGraph(window);
    window.show();
    return QApplication::exec();
}
