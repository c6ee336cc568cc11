#pragma once
// frmAltMask ("Altitude mask"): the masks of ALTMASK.DAT and the "Haze" pseudo-mask of the
// settings, ten levels each with its screen and print colour and its "Active" switch. It works on
// the mask in use: OK, "Save Mask" and a failed check at OK change CurrentMask of the working
// preferences, and saving "Haze" rewrites the settings file's HAZE group.
#include "data/altitude_mask_record.h"
#include "data/preferences.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmAltMask : public QDialog {
public:
    frmAltMask(const QString& folder, data::Preferences& working, QWidget* parent = nullptr);

    const data::AltitudeMask& Mask() const { return mask_; }
    int DeletionCount() const { return deletions_; }

    QListWidget* lbxMasks = nullptr;
    QLabel* lblMaskName = nullptr;
    QCheckBox* chkFullWidth = nullptr;
    // Index 0 is level 1.
    std::array<QLineEdit*, data::MaskLevelCount> txtLevel{};
    std::array<QLabel*, data::MaskLevelCount> picColour{};
    std::array<QCheckBox*, data::MaskLevelCount> chkActive{};
    std::array<QLabel*, data::MaskLevelCount> picPrintColour{};
    std::array<QLabel*, data::MaskLevelCount> lblPrintLevel{};
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void BuildControls();
    void FillMasks(const QString& selectName);
    void ShowMask(const data::AltitudeMask& mask, int recordNumber);
    void ShowLevel(int index);
    void LevelLeft(int index);
    void MakeUnused(int index);
    void ScreenColourChosen(int index);
    void PrintColourChosen(int index);
    void ActiveClicked(int index);
    void MaskClicked();
    void NewClicked();
    void SaveClicked();
    void DeleteClicked();
    void OkClicked();
    // Checks and saves the shown mask when it changed; false keeps it shown.
    bool SaveChanged();
    bool Save();
    bool IsHaze() const;

    QString folder_;
    data::Preferences& working_;
    data::AltitudeMask mask_;
    int recordNumber_ = 0; // 0 for "Haze"; one past the last record for a new mask
    bool changed_ = false;
    int deletions_ = 0;
    bool filling_ = false;
};
