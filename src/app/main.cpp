// Noctigram: the darkness graph and its companions for one observing site.
#include "app/frm_noctigram.h"
#include "app/program_icon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Noctigram"));
    QApplication::setWindowIcon(app::ProgramIcon());
    frmNoctigram window;
    window.show();
    return QApplication::exec();
}
