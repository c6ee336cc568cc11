#pragma once
// frmImport ("Noctigram Import"): the user names a text file, says how to read it (an import
// format of FORMATS.DAT, or the exchange file when the name ends in ".ncx"), opens it to list the
// records it holds, chooses some and imports them into the program folder's files. The format
// buttons create, edit and delete formats; the ten most recently opened files are offered, and
// closing the dialog rewrites their LASTIMPORT group of the settings file.
#include "data/import/import_format.h"
#include "data/preferences.h"
#include "data/preferences_last_imports.h"
#include "dialogs/import_export/import_context.h"

#include <QDialog>

#include <optional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class RecordChooser;

class frmImport : public QDialog {
public:
    // working: WorkingPreferences (IMPORTFILE, IMPORTFORMAT and PREFERCOMET are read).
    frmImport(ImportContext context, const QString& folder, const data::Preferences& working,
              QWidget* parent = nullptr);

    // The name of the last record read by a format import, for the editor that opened the dialog.
    const QString& LastRecordName() const { return lastRecordName_; }
    // Whether an import wrote records.
    bool Imported() const { return imported_; }

    // "Open &File": lists the file's records (a big file with a progress window).
    void OpenFile();
    // "&Import Selection".
    void ImportSelection();

    QLineEdit* txtFile = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QListWidget* lbxRecent = nullptr;
    QGroupBox* fraFormat = nullptr;
    QListWidget* lbxFormats = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOpen = nullptr;
    QLineEdit* txtHeader = nullptr;
    RecordChooser* chooser = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void done(int result) override;

private:
    void BuildControls();
    void FileNameChanged(const QString& name);
    void Browse();
    void FillFormats(const QString& selectName);
    std::optional<int> ChosenFormat() const;
    void NewFormat();
    void EditFormat();
    void DeleteFormat();
    void EditFormatAt(const data::ImportFormat& format, int recordNumber);
    void ShowRecentFiles();
    bool ListFormatRecords(const QString& path, const data::ImportFormat& format);

    ImportContext context_;
    QString folder_;
    data::Preferences working_;
    data::LastImportList lastImports_;
    bool exchangeKind_ = false;
    // What "Open &File" opened: the path and the format it was listed by.
    QString openedPath_;
    data::ImportFormat openedFormat_;
    QString lastRecordName_;
    bool imported_ = false;
};
