// Noctigram: the darkness graph and its companions for one observing site.
#include "app/frm_noctigram.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    frmNoctigram window;
    window.show();
    return app.exec();
}
