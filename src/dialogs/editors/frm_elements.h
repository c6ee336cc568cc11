#pragma once
// frmElements ("Moving object elements"): the comets and minor planets of ELEMENTS.DAT, each in
// its style of elements. A changed object is checked and written at OK; before another object or
// a new one replaces an unsaved change, the user is asked.
#include "data/date_entry.h"
#include "data/elements_checks.h"
#include "dialogs/editors/record_editor.h"

class QLabel;

class frmElements : public RecordEditor {
public:
    // Shows CurrentMoving of `working` first, or MOVING when that is blank. Dates are typed by
    // `dateRules` (one Julian box, or year, month and day). OK puts the chosen name into
    // CurrentMoving of `dialogPreferences` and sets ObjectChosen.
    frmElements(const QString& folder, const data::Preferences& working, data::Preferences& dialogPreferences,
                const data::DateEntryRules& dateRules, QWidget* parent = nullptr);

    char Style() const { return style_; }

    QLineEdit* txtJulianDate = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* txtMonth = nullptr;
    QLineEdit* txtDay = nullptr;
    QLineEdit* txtMeanAnomaly = nullptr;
    QLineEdit* txtArgumentOfPerihelion = nullptr;
    QLineEdit* txtAscendingNode = nullptr;
    QLineEdit* txtInclination = nullptr;
    QLineEdit* txtEccentricity = nullptr;
    QLineEdit* txtDistance = nullptr;
    QLineEdit* txtAbsoluteMagnitude = nullptr;
    QLineEdit* txtMagnitudeConstant = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblDistance = nullptr;
    QLabel* lblStyle = nullptr;
    QPushButton* cmdImport = nullptr;

private:
    data::RecordList ListNames(const QString& selectName) const override;
    int CountRecords() const override;
    void ShowValues(int number) override;
    data::WriteResult DeleteRecord(int number) const override;
    data::WriteResult CompactFile() const override;
    bool CheckShown() override;
    data::WriteResult WriteShown() const override;
    bool LeaveShownRecord(bool forNew) override;
    QString AskNewName() override;
    QString CheckLeftBox(QLineEdit* box) override;
    void StartNewValues() override;
    void SetStyle(char style);
    void ShowDate(double julian);
    QLineEdit* BoxOf(data::ElementsField field) const;

    data::DateEntryRules dateRules_;
    char style_ = 'C';
    char newStyle_ = 'C';             // the style frmNewObject chose for the record being started
    astro::OrbitalElements accepted_; // the record that the last check passed
    QLabel* lblMeanAnomaly = nullptr;
};
