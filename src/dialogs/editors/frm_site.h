#pragma once
// frmSite ("Site Details"): the observing sites of SITES.DAT. A changed site is checked and written
// when another site is picked, at "&Add New Site" and at OK; a new site is written only once the
// user has typed its hours from UT.
#include "data/site_checks.h"
#include "dialogs/editors/record_editor.h"

class frmSite : public RecordEditor {
public:
    // loadedSite: the name of the site the main window has loaded; when blank, SITE is shown first.
    // OK puts the chosen name into CurrentSite of `dialogPreferences`.
    frmSite(const QString& folder, const data::Preferences& working, data::Preferences& dialogPreferences,
            const QString& loadedSite, QWidget* parent = nullptr);

    QLineEdit* txtWestLongitude = nullptr;
    QLineEdit* txtLatitude = nullptr;
    QLineEdit* txtHoursFromUT = nullptr;
    QPushButton* cmdHorizon = nullptr;

private:
    data::RecordList ListNames(const QString& selectName) const override;
    int CountRecords() const override;
    void ShowValues(int number) override;
    data::WriteResult DeleteRecord(int number) const override;
    data::WriteResult CompactFile() const override;
    bool CheckShown() override;
    data::WriteResult WriteShown() const override;
    QString CheckLeftBox(QLineEdit* box) override;
    void ValueEdited(QLineEdit* box) override;
    void SelectionShown(bool shown) override;
    void OpenHorizon();
    QLineEdit* BoxOf(data::SiteField field) const;

    data::SiteEntryCheck accepted_; // the last check that passed: the record to write
    bool hoursTyped_ = false;       // the user typed into "Hours from UT" since the site was shown
};
