/*
 * Builds the about dialog: the program's picture beside a credit line, held at its layout's
 * natural size and centred on the screen. Any key press accepts it.
 */
#include "app/frm_about.h"

#include "app/program_icon.h"
#include "data/product_text.h"
#include "ui/centre_on_screen.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int PictureSize = 64;

} // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QLatin1String(data::ProductText));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picAbout"));
    picture->setPixmap(app::ProgramPixmap(PictureSize));
    auto* credit = new QLabel(QStringLiteral("%1: darkness graphs for planning the observing night")
                                  .arg(QLatin1String(data::ProductText)),
                              this);
    credit->setObjectName(QStringLiteral("lblCredit"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(credit);
    // SetFixedSize locks the dialog to the labels' natural size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::CentreOnScreen(*this);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Every key, Escape and Enter included, ends the dialog through accept.
    event->accept();
    accept();
}
