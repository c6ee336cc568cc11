/*
 * The import dialog: it builds its controls, loads the recent-file list and fills the format list,
 * then lets the user open a file and import chosen records from it. A file name reaches txtFile by
 * typing, by Browse or by a click on a recent file, and every change runs FileNameChanged. That
 * call drops any listing and decides between exchange reading and format reading. OpenFile reads
 * the file into the chooser and records openedPath_ and openedFormat_, which ImportSelection later
 * hands to the data layer. An empty openedPath_ means nothing is open. Closing by any route passes
 * through done, which writes the recent list back.
 */
#include "dialogs/import_export/frm_import.h"

#include "data/exchange/exchange_file.h"
#include "data/import/format_import.h"
#include "data/import/formats_file.h"
#include "data/settings_file.h"
#include "dialogs/import_export/frm_import_format.h"
#include "dialogs/import_export/frm_import_progress.h"
#include "dialogs/import_export/frm_new_format.h"
#include "dialogs/import_export/record_chooser.h"
#include "ui/message_box.h"
#include "ui/named_control.h"
#include "ui/modal_window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

namespace {

using ui::Named;

// Files above this size are listed inside a progress window; smaller ones are read at once.
constexpr qint64 ProgressWindowBytes = 4 << 20;

// Keeps each record's line number as its recordNumber, so ImportSelection can later collect the
// chosen line numbers from the chooser. The vector is taken by value so the texts can be moved
// rather than copied.
std::vector<data::NamedRecord> ByLine(std::vector<data::ListedRecord> listed)
{
    std::vector<data::NamedRecord> records;
    records.reserve(listed.size());
    for (data::ListedRecord& record : listed)
        records.push_back({std::move(record.text), record.lineNumber});
    return records;
}

} // namespace

frmImport::frmImport(ImportContext context, const QString& folder, const data::Preferences& working, QWidget* parent)
    : QDialog(parent), context_(context), folder_(folder), working_(working)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Noctigram Import"));
    BuildControls();
    // The recent list must be read before ShowRecentFiles displays it, and BuildControls must run
    // first because every later step uses the widgets.
    lastImports_ = data::ReadLastImports(folder_);
    ShowRecentFiles();
    txtFile->setText(working_.IMPORTFILE.trimmed()); // FileNameChanged follows a name that is not empty
    // FileNameChanged fills the format list only on a switch back from an exchange name, so a
    // format-file name (or an empty one) would otherwise leave the list empty; it preselects
    // IMPORTFORMAT.
    if (!exchangeKind_)
        FillFormats(working_.IMPORTFORMAT);
}

void frmImport::BuildControls()
{
    txtFile = Named(new QLineEdit(this), "txtFile");
    cmdBrowse = Named(new QPushButton(QStringLiteral("&Browse"), this), "cmdBrowse");
    lbxRecent = Named(new QListWidget(this), "lbxRecent");
    fraFormat = Named(new QGroupBox(QStringLiteral("Import format"), this), "fraFormat");
    lbxFormats = Named(new QListWidget(fraFormat), "lbxFormats");
    cmdNew = Named(new QPushButton(QStringLiteral("&New "), fraFormat), "cmdNew");
    cmdEdit = Named(new QPushButton(QStringLiteral("&Edit"), fraFormat), "cmdEdit");
    cmdDelete = Named(new QPushButton(QStringLiteral("&Delete "), fraFormat), "cmdDelete");
    cmdOpen = Named(new QPushButton(QStringLiteral("Open &File"), this), "cmdOpen");
    txtHeader = Named(new QLineEdit(this), "txtHeader");
    txtHeader->setReadOnly(true);
    chooser = Named(new RecordChooser(false, this), "chooser");
    cmdImport = Named(new QPushButton(QStringLiteral("&Import Selection"), this), "cmdImport");
    cmdImport->setEnabled(false);
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    // No button may become the default when it takes focus, so Enter in the file box presses
    // nothing.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    connect(txtFile, &QLineEdit::textChanged, this, &frmImport::FileNameChanged);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmImport::Browse);
    // Setting the text goes through FileNameChanged exactly as typing does.
    connect(lbxRecent, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { txtFile->setText(item->text()); });
    connect(cmdNew, &QPushButton::clicked, this, &frmImport::NewFormat);
    connect(cmdEdit, &QPushButton::clicked, this, &frmImport::EditFormat);
    connect(cmdDelete, &QPushButton::clicked, this, &frmImport::DeleteFormat);
    connect(cmdOpen, &QPushButton::clicked, this, &frmImport::OpenFile);
    connect(cmdImport, &QPushButton::clicked, this, &frmImport::ImportSelection);
    // Accept ends in done(), which saves the recent files.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Import stays disabled until the chooser holds a selection; ImportSelection disables it again
    // after each import.
    connect(chooser, &RecordChooser::SelectionChanged, this,
            [this] { cmdImport->setEnabled(!chooser->Selected().empty()); });

    auto* formatButtons = new QVBoxLayout;
    formatButtons->addWidget(cmdNew);
    formatButtons->addWidget(cmdEdit);
    formatButtons->addWidget(cmdDelete);
    formatButtons->addStretch();
    auto* formats = new QHBoxLayout(fraFormat);
    formats->addWidget(lbxFormats);
    formats->addLayout(formatButtons);

    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("File"), this));
    file->addWidget(txtFile, 1);
    file->addWidget(cmdBrowse);
    auto* recent = new QVBoxLayout;
    recent->addWidget(new QLabel(QStringLiteral("Recently used files"), this));
    recent->addWidget(lbxRecent);
    auto* sources = new QHBoxLayout;
    sources->addLayout(recent, 3);
    sources->addWidget(fraFormat, 2);
    auto* header = new QHBoxLayout;
    header->addWidget(cmdOpen);
    header->addWidget(new QLabel(QStringLiteral("Header"), this));
    header->addWidget(txtHeader, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addLayout(sources);
    layout->addLayout(header);
    layout->addWidget(chooser, 1);
    layout->addLayout(buttons);
    resize(720, 560);
}

void frmImport::ShowRecentFiles()
{
    lbxRecent->clear();
    // Blank entries of the stored list are skipped, and the names are shown trimmed.
    for (const QString& name : lastImports_) {
        if (!name.trimmed().isEmpty())
            lbxRecent->addItem(name.trimmed());
    }
}

void frmImport::FileNameChanged(const QString& name)
{
    // Any edit of the name discards the listing and openedPath_, so ImportSelection can never
    // import from a file other than the one now named.
    chooser->Clear();
    txtHeader->clear();
    openedPath_.clear();
    const bool exchange = data::IsExchangeFileName(name);
    fraFormat->setEnabled(!exchange);
    // exchangeKind_ still holds the previous kind here, so the format list is refilled only when
    // moving from an exchange name to another name; edits within format names keep the user's
    // chosen format.
    if (exchange)
        lbxFormats->clear();
    else if (exchangeKind_)
        FillFormats(working_.IMPORTFORMAT);
    exchangeKind_ = exchange;
}

void frmImport::Browse()
{
    // Starts in the program folder, the same folder OpenFile resolves bare names against.
    QFileDialog dialog(this, QStringLiteral("Import file"), folder_,
                       QStringLiteral("Text files (*.txt);;All files (*.*)"));
    dialog.setObjectName(QStringLiteral("dlgBrowse"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (ui::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        txtFile->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void frmImport::FillFormats(const QString& selectName)
{
    lbxFormats->clear();
    // FormatFilter(context_) decides which formats this dialog offers; selectName picks the row to
    // preselect.
    const data::RecordList formats = data::FillFormatList(folder_, FormatFilter(context_), selectName);
    for (const data::NamedRecord& entry : formats.entries) {
        auto* item = new QListWidgetItem(entry.name, lbxFormats);
        // The item keeps the format's record number, which is what ChosenFormat returns and the
        // format calls take, not its row.
        item->setData(Qt::UserRole, entry.recordNumber);
    }
    // A negative selected index leaves no current row.
    if (formats.selected >= 0)
        lbxFormats->setCurrentRow(formats.selected);
}

std::optional<int> frmImport::ChosenFormat() const
{
    const QListWidgetItem* item = lbxFormats->currentItem();
    // An item can be current without being selected; that case counts as no choice.
    if (!item || !item->isSelected())
        return std::nullopt;
    return item->data(Qt::UserRole).toInt();
}

void frmImport::NewFormat()
{
    frmNewFormat named(context_, data::IsOn(working_.PREFERCOMET), this);
    if (ui::ExecModal(named) != QDialog::Accepted)
        return;
    // Only a positive result counts as an existing format of that name; a result of 0 lets the new
    // format through.
    if (data::FindImportFormat(folder_, named.FormatName()) > 0) {
        ui::ShowMessage(QStringLiteral("Format already exists"));
        return;
    }
    // A new format opens the editor with record number 0 rather than an existing record's number.
    EditFormatAt(data::DefaultImportFormat(named.FormatType(), named.FormatName()), 0);
}

void frmImport::EditFormat()
{
    const std::optional<int> chosen = ChosenFormat();
    // A choice whose record cannot be loaded gets the same message as no choice.
    const auto format = chosen ? data::LoadImportFormat(folder_, *chosen) : std::nullopt;
    if (!format) {
        ui::ShowMessage(QStringLiteral("No format selected"));
        return;
    }
    EditFormatAt(*format, *chosen);
}

void frmImport::EditFormatAt(const data::ImportFormat& format, int recordNumber)
{
    frmImportFormat editor(folder_, format, recordNumber, this);
    // The editor's result is not checked: the list is refilled either way.
    ui::ExecModal(editor);
    // Format() is the saved format after OK and the unchanged one after Cancel, so the list
    // reselects that name.
    FillFormats(editor.Format().name);
}

void frmImport::DeleteFormat()
{
    const std::optional<int> chosen = ChosenFormat();
    if (!chosen) {
        ui::ShowMessage(QStringLiteral("No format selected"));
        return;
    }
    // The list is refilled with no preselection whether or not the delete succeeded.
    if (const data::WriteResult deleted = data::DeleteImportFormat(folder_, *chosen); !deleted.ok)
        ui::ShowMessage(deleted.error);
    FillFormats({});
}

void frmImport::OpenFile()
{
    std::optional<data::ImportFormat> format;
    // Exchange files need no format, so only format files are checked for one, and this check runs
    // before the name check.
    if (!exchangeKind_) {
        const std::optional<int> chosen = ChosenFormat();
        format = chosen ? data::LoadImportFormat(folder_, *chosen) : std::nullopt;
        if (!format) {
            ui::ShowMessage(QStringLiteral("No format selected"));
            return;
        }
    }
    const QString name = txtFile->text().trimmed();
    if (name.isEmpty()) {
        ui::ShowMessage(QStringLiteral("No import file selected"));
        return;
    }
    // The previous listing is dropped before the attempt, so a failed open leaves nothing opened.
    chooser->Clear();
    txtHeader->clear();
    openedPath_.clear();
    // A name without a folder is looked for in the program folder, where "&Browse" starts.
    const QString path = QDir(folder_).absoluteFilePath(QDir::fromNativeSeparators(name));
    // The open only tests that the file can be read; the QFile closes when the if statement ends.
    if (QFile file(path); !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        ui::ShowMessage(QStringLiteral("Could not open data file"));
        return;
    }
    // The trimmed name as typed is remembered, not the resolved path, and it is remembered before
    // listing, so a file that then fails to list still enters the recent list.
    data::RememberImportFile(lastImports_, name);
    ShowRecentFiles();
    if (format) {
        if (!ListFormatRecords(path, *format))
            return;
        // openedFormat_ changes only after a successful listing; openedPath_ is set last, so only
        // a complete listing makes the file importable.
        openedFormat_ = *format;
    } else {
        data::ExchangeListing listing = data::ListExchangeFile(path);
        if (!listing.failure.isEmpty()) {
            ui::ShowMessage(listing.failure);
            return;
        }
        txtHeader->setText(listing.header);
        chooser->SetAvailable(std::move(listing.records));
    }
    openedPath_ = path;
}

bool frmImport::ListFormatRecords(const QString& path, const data::ImportFormat& format)
{
    data::FileListing listing;
    // The listing is filled by this lambda, run either inside the progress window or directly with
    // a default-constructed progress.
    const auto list = [&](const data::ImportProgress& progress) { listing = data::ListFormatFile(path, format, progress); };
    // The test is strict: a 5,000,000-byte file gets the progress window, while a file of exactly
    // 4,194,304 bytes (4 << 20) is read at once.
    if (QFileInfo(path).size() > ProgressWindowBytes) {
        frmImportProgress progress(list, this);
        ui::ExecModal(progress);
        // A cancel or any other close of the progress window returns false without a message and
        // leaves the chooser empty.
        if (progress.Cancelled() || progress.result() != QDialog::Accepted)
            return false;
    } else {
        list({});
    }
    if (!listing.failure.isEmpty()) {
        ui::ShowMessage(listing.failure);
        return false;
    }
    chooser->SetAvailable(ByLine(std::move(listing.records)));
    return true;
}

void frmImport::ImportSelection()
{
    if (openedPath_.isEmpty() || chooser->Selected().empty())
        return;
    if (exchangeKind_) {
        // The selected records are matched by name, so two selected records with the same name
        // import once.
        std::set<QString> names;
        for (const data::NamedRecord& record : chooser->Selected())
            names.insert(record.name);
        const data::ExchangeImport outcome = data::ReadExchangeFile(folder_, names, openedPath_, [](const QString& refusal) {
            // The data layer asks before each refused record; returning true on OK lets it go on,
            // and Cancel stops it.
            return ui::ShowMessage(refusal, {}, ui::MessageButtons::OkCancel) == ui::MessageAnswer::Ok;
        });
        // A failure message replaces the summary; only one of them is shown.
        if (!outcome.failure.isEmpty())
            ui::ShowMessage(outcome.failure);
        else if (!outcome.summary.isEmpty())
            ui::ShowMessage(outcome.summary);
        // This runs even after a failure, with whatever the outcome recorded.
        data::RemoveImportedDuplicates(folder_, outcome);
        // imported_ never goes back to false once an import has written something.
        imported_ = imported_ || outcome.positionsWritten || outcome.elementsWritten || outcome.sitesWritten
            || outcome.chosenItems > 0;
    } else {
        std::set<int> lines;
        for (const data::NamedRecord& record : chooser->Selected())
            lines.insert(record.recordNumber);
        const data::ImportOutcome outcome = data::ImportFormatFile(
            folder_, openedPath_, openedFormat_, lines, [](const QString& refusal) { ui::ShowMessage(refusal); });
        if (!outcome.summary.isEmpty())
            ui::ShowMessage(outcome.summary);
        if (!outcome.failure.isEmpty())
            ui::ShowMessage(outcome.failure);
        // An import that reads no record keeps the name from an earlier one.
        if (!outcome.lastName.isEmpty())
            lastRecordName_ = outcome.lastName;
        imported_ = imported_ || outcome.written > 0;
    }
    cmdImport->setEnabled(false);
}

void frmImport::done(int result)
{
    // The recent files are kept whichever way the dialog closes.
    data::WritePreferenceGroup(folder_, data::PreferenceGroup::LastImport, working_, lastImports_);
    QDialog::done(result);
}
