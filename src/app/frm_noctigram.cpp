#include "app/frm_noctigram.h"

#include <QMenuBar>

namespace {
// The window's caption, also used by the about box.
constexpr const char* ProgramCaption = "Noctigram 2.05";
}

frmNoctigram::frmNoctigram(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmNoctigram");
    setWindowTitle(ProgramCaption);
    BuildMenus();
    resize(960, 720);
}

void frmNoctigram::BuildMenus()
{
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    file->addAction("Printer &Setup");
    file->addAction("Page &Layout");
    file->addAction("&Print");
    file->addSeparator();
    file->addAction("E&xit", this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    for (const char* item : {"&Site Details", "&Fixed Objects", "&Moving Objects", "&Lists",
                             "&Altitude Masks", "Me&teor Streams"})
        edit->addAction(item);
    edit->addSeparator();
    edit->addAction("&Export ncx");
    edit->addAction("&Import data");
    edit->addSeparator();
    edit->addAction("&Preferences");

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    help->addAction("&Help File");
    help->addAction("&Samples");
    help->addAction("&About");
}
