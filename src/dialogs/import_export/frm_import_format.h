#pragma once
// The format editor: the header lines, separator, element type, date, right ascension and
// declination conventions and the 20 columns of an import format. OK saves a changed format in
// FORMATS.DAT at its record number (a new one is appended); OK on an unchanged format and Cancel
// close without saving.
#include "data/import/import_format.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The editor's caption: "Moving object import format ", "Fixed object import format " or "Site
// import format ", followed by the format's name.
QString FormatEditorCaption(const data::ImportFormat& format);

class frmImportFormat : public QDialog {
public:
    // recordNumber: the format's slot in FORMATS.DAT, or 0 for a new format.
    frmImportFormat(const QString& folder, const data::ImportFormat& format, int recordNumber,
                    QWidget* parent = nullptr);

    // The format as last saved or loaded.
    const data::ImportFormat& Format() const { return format_; }
    bool Changed() const { return changed_; }

    QSpinBox* updHeaderLines = nullptr;
    QComboBox* cboSeparator = nullptr;
    QGroupBox* fraElementType = nullptr;
    QRadioButton* optComet = nullptr;
    QRadioButton* optMinorPlanet = nullptr;
    QGroupBox* fraDate = nullptr;
    QRadioButton* optDateOne = nullptr;
    QRadioButton* optDateThree = nullptr;
    QLineEdit* txtDateTemplate = nullptr;
    QGroupBox* fraRa = nullptr;
    std::array<QRadioButton*, 3> optRaFields{};
    QLineEdit* txtRaTemplate = nullptr;
    QGroupBox* fraDec = nullptr;
    std::array<QRadioButton*, 3> optDecFields{};
    QLineEdit* txtDecTemplate = nullptr;
    std::array<QComboBox*, data::FormatColumns> cboColumn{};
    std::array<QLineEdit*, data::FormatColumns> txtStartByte{};
    QLabel* lblEnd = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void BuildControls();
    QGroupBox* BuildLayoutFrame();
    void ShowFormat();
    data::ImportFormat FormatFromControls() const;
    void RefreshColumns();
    void MarkChanged();
    void OkClicked();

    QString folder_;
    data::ImportFormat format_;
    int recordNumber_;
    bool changed_ = false;
    bool loading_ = true;
};
