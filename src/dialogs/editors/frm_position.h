#pragma once
// frmPosition ("Fixed object positions"): the stars, clusters, nebulae and galaxies of
// POSITION.DAT. A changed object is checked and written when the name list takes the focus, at
// "&New Object" and at OK.
#include "data/fixed_object_checks.h"
#include "dialogs/editors/record_editor.h"

class frmPosition : public RecordEditor {
public:
    // Shows CurrentFixed of `working` first, or FIXED when that is blank. OK puts the chosen name
    // into CurrentFixed of `dialogPreferences` and sets ObjectChosen.
    frmPosition(const QString& folder, const data::Preferences& working, data::Preferences& dialogPreferences,
                QWidget* parent = nullptr);

    QLineEdit* txtRaHours = nullptr;
    QLineEdit* txtRaMinutes = nullptr;
    QLineEdit* txtRaSeconds = nullptr;
    QLineEdit* txtDecDegrees = nullptr;
    QLineEdit* txtDecMinutes = nullptr;
    QLineEdit* txtDecSeconds = nullptr;
    QLineEdit* txtEquinox = nullptr;
    QLineEdit* txtMagnitude = nullptr;
    QPushButton* cmdImport = nullptr;

private:
    data::RecordList ListNames(const QString& selectName) const override;
    int CountRecords() const override;
    void ShowValues(int number) override;
    data::WriteResult DeleteRecord(int number) const override;
    data::WriteResult CompactFile() const override;
    bool CheckShown() override;
    data::WriteResult WriteShown() const override;
    QString CheckLeftBox(QLineEdit* box) override;
    QString SelectFirstMessage(QLineEdit* box) const override;
    void NameListTaken() override;
    void StartNewValues() override;
    QLineEdit* BoxOf(data::FixedObjectField field) const;

    data::FixedObject accepted_; // the record that the last check passed
};
