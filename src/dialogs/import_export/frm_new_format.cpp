#include "dialogs/import_export/frm_new_format.h"

#include "data/import/import_format.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmNewFormat::frmNewFormat(ImportContext context, bool preferComet, QWidget* parent)
    : QDialog(parent), preferComet_(preferComet)
{
    setObjectName(QStringLiteral("frmNewFormat"));
    setWindowTitle(QStringLiteral("New Format"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(data::FormatNameWidth);
    auto* type = new QGroupBox(QStringLiteral("Format type"), this);
    optMoving = new QRadioButton(QStringLiteral("Moving object"), type);
    optMoving->setObjectName(QStringLiteral("optMoving"));
    optFixed = new QRadioButton(QStringLiteral("Fixed object"), type);
    optFixed->setObjectName(QStringLiteral("optFixed"));
    optSite = new QRadioButton(QStringLiteral("Site"), type);
    optSite->setObjectName(QStringLiteral("optSite"));
    auto* types = new QVBoxLayout(type);
    types->addWidget(optMoving);
    types->addWidget(optFixed);
    types->addWidget(optSite);
    (context == ImportContext::Fixed ? optFixed : optMoving)->setChecked(true);
    // Opened for one kind of object, the format is of that kind.
    type->setEnabled(context == ImportContext::General);
    optSite->setVisible(context == ImportContext::General);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // A format without a name could not be told from the others in the list.
        if (!FormatName().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Format name"), txtName);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(type);
    layout->addWidget(buttons);
}

QString frmNewFormat::FormatName() const
{
    return txtName->text().trimmed();
}

QString frmNewFormat::FormatType() const
{
    if (optFixed->isChecked())
        return QStringLiteral("F");
    if (optSite->isChecked())
        return QStringLiteral("S");
    return preferComet_ ? QStringLiteral("C") : QStringLiteral("M");
}
