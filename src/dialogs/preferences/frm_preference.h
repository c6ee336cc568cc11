#pragma once
// frmPreference ("Noctigram preferences"): every setting of the settings file on twelve tabs. It
// edits a copy of WorkingPreferences; "&OK" hands the copy back, "&Save" writes it to the file,
// "&Reload" brings back the file's values and "&Defaults" the built-in ones.
#include "data/preferences_set.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;

namespace dialogs {
class PreferenceBinder;
}

class frmPreference : public QDialog {
public:
    // `preferences`: the run's records; "&Save" and "&Reload" change SavedPreferences (and the
    // recent import files), nothing else. `programFolder` holds NOCTIG.DAT and the data files whose
    // names the boxes offer.
    frmPreference(data::PreferenceSet& preferences, const QString& programFolder, QWidget* parent = nullptr);
    ~frmPreference() override;

    // The dialog's copy: what "&OK" applies.
    const data::Preferences& Copy() const { return copy_; }

    QTabWidget* tabPreferences = nullptr;
    QLabel* lblHint = nullptr; // why a typed value was refused
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReload = nullptr;
    QPushButton* cmdDefaults = nullptr;

private:
    void SaveClicked();
    void ReloadClicked();
    void DefaultsClicked();
    void FillShownTab();

    data::PreferenceSet& preferences_;
    QString programFolder_;
    data::Preferences copy_;
    std::unique_ptr<dialogs::PreferenceBinder> binder_;
};
