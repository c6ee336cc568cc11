#pragma once
// frmMeteor ("Meteor streams"): the streams of METEOR.DAT in file order. A changed stream is
// checked and written at "New Stream" and at OK; before another stream replaces an unsaved change,
// the user is asked. METEOR.DAT is never compacted.
#include "data/meteor_stream_checks.h"
#include "dialogs/editors/record_editor.h"

class frmMeteor : public RecordEditor {
public:
    // Shows CurrentMeteor of `working` first, or METEORSTREAM when that is blank. OK puts the
    // chosen name into CurrentMeteor of `dialogPreferences` and sets ObjectChosen.
    frmMeteor(const QString& folder, const data::Preferences& working, data::Preferences& dialogPreferences,
              QWidget* parent = nullptr);

    QLineEdit* txtSolarLongitude = nullptr;
    QLineEdit* txtZhr = nullptr;
    QLineEdit* txtRaHours = nullptr;
    QLineEdit* txtRaMinutes = nullptr;
    QLineEdit* txtDeclination = nullptr;
    QLineEdit* txtDailyRa = nullptr;
    QLineEdit* txtDailyDec = nullptr;
    QLineEdit* txtDaysBefore = nullptr;
    QLineEdit* txtDaysAfter = nullptr;
    QLineEdit* txtMainSlope = nullptr;
    QLineEdit* txtBackgroundZhr = nullptr;
    QLineEdit* txtSlopeBefore = nullptr;
    QLineEdit* txtSlopeAfter = nullptr;

private:
    data::RecordList ListNames(const QString& selectName) const override;
    int CountRecords() const override;
    void ShowValues(int number) override;
    data::WriteResult DeleteRecord(int number) const override;
    data::WriteResult CompactFile() const override;
    bool CheckShown() override;
    data::WriteResult WriteShown() const override;
    bool LeaveShownRecord(bool forNew) override;
    QString CheckLeftBox(QLineEdit* box) override;
    QLineEdit* BoxOf(data::MeteorField field) const;

    astro::MeteorStream accepted_; // the record that the last check passed
};
