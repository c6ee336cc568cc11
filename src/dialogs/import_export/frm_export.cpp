/*
 * Exports chosen records into an exchange file. Choosing a data type refills the record chooser
 * with that kind's records read from the program folder, clearing what was picked before.
 * ExportSelection builds the target path from the folder and file boxes, asks before overwriting
 * an existing file, sorts the picked records into the exchange selection by type and writes them
 * with the typed header, then reports the result. Close accepts the dialog.
 */
#include "dialogs/import_export/frm_export.h"

#include "data/elements_file.h"
#include "data/exchange/exchange_file.h"
#include "data/lists_file.h"
#include "data/positions_file.h"
#include "data/sites_file.h"
#include "dialogs/import_export/record_chooser.h"
#include "ui/message_box.h"
#include "ui/named_control.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ui::Named;

// Both parts are trimmed and given forward slashes before joining; cleanPath then drops doubled
// separators, e.g. "data/" and "x.txt" give "data/x.txt".
QString ExportPath(const QString& folder, const QString& fileName)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(folder.trimmed()) + QLatin1Char('/') +
                           QDir::fromNativeSeparators(fileName.trimmed()));
}

frmExport::frmExport(const QString& programFolder, const data::Preferences& working, QWidget* parent)
    : QDialog(parent), programFolder_(programFolder)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Noctigram export"));
    cboType = Named(new QComboBox(this), "cboType");
    // The first item is empty, so no type is chosen when the dialog opens.
    cboType->addItems({QString(), QStringLiteral("Moving"), QStringLiteral("Fixed"), QStringLiteral("List"),
                       QStringLiteral("Site")});
    chooser = Named(new RecordChooser(true, this), "chooser");
    chooser->cmdAdd->setText(QStringLiteral("Add  >>"));
    chooser->cmdRemove->setText(QStringLiteral("<<  Remove "));
    txtFolder = Named(new QLineEdit(working.EXPORTFOLDER.trimmed(), this), "txtFolder");
    txtFile = Named(new QLineEdit(working.EXPORTFILE.trimmed(), this), "txtFile");
    txtHeader = Named(new QPlainTextEdit(this), "txtHeader");
    // Room for three lines of the header text plus 12 pixels.
    txtHeader->setFixedHeight(txtHeader->fontMetrics().lineSpacing() * 3 + 12);
    cmdExport = Named(new QPushButton(QStringLiteral("Export Selection"), this), "cmdExport");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    for (QPushButton* button : {cmdExport, cmdClose})
        button->setAutoDefault(false);
    // Each change of type reloads the chooser's records.
    connect(cboType, &QComboBox::currentIndexChanged, this, &frmExport::TypeChosen);
    connect(cmdExport, &QPushButton::clicked, this, &frmExport::ExportSelection);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* type = new QFormLayout;
    type->addRow(QStringLiteral("Data type"), cboType);
    auto* file = new QFormLayout;
    file->addRow(QStringLiteral("Folder"), txtFolder);
    file->addRow(QStringLiteral("File"), txtFile);
    file->addRow(QStringLiteral("Header"), txtHeader);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(type);
    layout->addWidget(chooser, 1);
    layout->addLayout(file);
    layout->addLayout(buttons);
    resize(560, 460);
}

// The records of the chosen kind, each with its record number; the selection starts empty, since
// the numbers of one file mean nothing in another.
void frmExport::TypeChosen()
{
    const QString type = cboType->currentText();
    data::RecordList records;
    // These texts must match the combo's items; the empty item leaves records empty and so empties
    // the chooser.
    if (type == QLatin1String("Moving"))
        records = data::FillMovingList(programFolder_, {});
    else if (type == QLatin1String("Fixed"))
        records = data::FillFixedList(programFolder_, {});
    else if (type == QLatin1String("List"))
        records = data::FillListNames(programFolder_, {});
    else if (type == QLatin1String("Site"))
        records = data::FillSiteList(programFolder_, {});
    chooser->SetAvailable(std::move(records.entries));
}

void frmExport::ExportSelection()
{
    const std::vector<data::NamedRecord>& chosen = chooser->Selected();
    // With nothing picked, the button does nothing and shows no message.
    if (chosen.empty())
        return;
    const QString path = ExportPath(txtFolder->text(), txtFile->text());
    // An existing file is overwritten only after a Yes.
    if (QFileInfo::exists(path)
        && ui::ShowMessage(QStringLiteral("File exists - overwrite it ?"), {}, ui::MessageButtons::YesNo)
               != ui::MessageAnswer::Yes)
        return;
    data::ExchangeSelection selection;
    const QString type = cboType->currentText();
    if (type == QLatin1String("Moving"))
        selection.movingObjects = chosen;
    else if (type == QLatin1String("Fixed"))
        selection.fixedObjects = chosen;
    else if (type == QLatin1String("Site"))
        selection.sites = chosen;
    else
        for (const data::NamedRecord& list : chosen)
            selection.lists << list.name;
    // The header box's text is handed to the writer as typed, lines included.
    const data::WriteResult written =
        data::WriteExchangeFile(programFolder_, selection, path, txtHeader->toPlainText());
    ui::ShowMessage(written.ok ? QStringLiteral("File exported \n\n") + QDir::toNativeSeparators(path)
                               : QStringLiteral("Export error"));
}
