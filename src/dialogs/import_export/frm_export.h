#pragma once
// frmExport ("Noctigram export"): the user picks a kind of record (moving objects, fixed objects,
// lists or sites), chooses records of that kind and writes them to an exchange file in the folder
// and under the name that EXPORTFOLDER and EXPORTFILE suggest.
#include "data/preferences.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RecordChooser;

// The path the export writes: the trimmed folder and the trimmed file name joined.
QString ExportPath(const QString& folder, const QString& fileName);

class frmExport : public QDialog {
public:
    // working: WorkingPreferences (EXPORTFOLDER and EXPORTFILE are read).
    frmExport(const QString& programFolder, const data::Preferences& working, QWidget* parent = nullptr);

    // "Export Selection": nothing when the selection is empty; asks before replacing a file.
    void ExportSelection();

    QComboBox* cboType = nullptr;
    RecordChooser* chooser = nullptr;
    QLineEdit* txtFolder = nullptr;
    QLineEdit* txtFile = nullptr;
    QPlainTextEdit* txtHeader = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void TypeChosen();

    QString programFolder_;
};
