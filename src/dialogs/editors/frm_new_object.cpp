/*
 * Asks for the name and the element type of a new comet or minor planet. The constructor lays out
 * a name box, two radio buttons and OK and Cancel, and the caller reads Name and Style after the
 * dialog has closed.
 */
#include "dialogs/editors/frm_new_object.h"

#include "astro/orbital_elements.h"
#include "ui/centre_on_screen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmNewObject::frmNewObject(bool preferComet, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNewObject"));
    setWindowTitle(QStringLiteral("New moving object"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    // Names longer than 26 characters cannot be typed.
    txtName->setMaxLength(26);
    auto* type = new QGroupBox(QStringLiteral("Element type"), this);
    optComet = new QRadioButton(QStringLiteral(" C&omet"), type);
    optComet->setObjectName(QStringLiteral("optComet"));
    optMinorPlanet = new QRadioButton(QStringLiteral(" &Minor Planet"), type);
    optMinorPlanet->setObjectName(QStringLiteral("optMinorPlanet"));
    (preferComet ? optComet : optMinorPlanet)->setChecked(true);
    auto* types = new QHBoxLayout(type);
    types->addWidget(optComet);
    types->addWidget(optMinorPlanet);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Default button, so Enter in the name box accepts the dialog.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Object Name"), txtName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(type);
    layout->addLayout(buttons);
    ui::CentreOnScreen(*this);
}

QString frmNewObject::Name() const
{
    // result() is Accepted only after OK, so Escape and closing the window also give an empty
    // name.
    return result() == QDialog::Accepted ? txtName->text() : QString();
}

char frmNewObject::Style() const
{
    // Only the minor-planet button is tested, so the comet style is returned whenever that button
    // is off.
    return optMinorPlanet->isChecked() ? astro::MinorPlanetStyle : astro::CometStyle;
}
