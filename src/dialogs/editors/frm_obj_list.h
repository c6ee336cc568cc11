#pragma once
// frmObjList ("Object list"): the object lists of LIST.DAT. Entries are added from the planets,
// the fixed and moving objects and the meteor streams, and removed; a list reaches the file through
// "&Save List", or at OK when the list chosen differs from the one in use. Unsaved changes are
// never dropped without asking.
#include "data/object_list.h"
#include "data/preferences.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmObjList : public QDialog {
public:
    // Works on CurrentList and LISTNAME of `dialogPreferences`.
    frmObjList(const QString& folder, data::Preferences& dialogPreferences, QWidget* parent = nullptr);

    bool ObjectChosen() const { return objectChosen_; }
    const data::ObjectList& List() const { return list_; }

    QComboBox* cboListNames = nullptr;
    QListWidget* lbxEntries = nullptr;
    QRadioButton* optMoving = nullptr;
    QRadioButton* optFixed = nullptr;
    QRadioButton* optPlanet = nullptr;
    QRadioButton* optMeteor = nullptr;
    QListWidget* lbxSource = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdNewList = nullptr;
    QPushButton* cmdSaveList = nullptr;
    QPushButton* cmdDeleteList = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Cancel, Escape or closing the window: the list in use at opening stays in use.
    void reject() override;

private:
    void BuildControls();
    void FillListNames();
    void LoadList();
    void ShowEntries();
    void SourceKindChosen();
    void ListNameChosen();
    void AddClicked();
    void RemoveClicked();
    void NewListClicked();
    void SaveListClicked();
    void DeleteListClicked();
    void OkClicked();
    bool AbandonChanges();
    void EnableButtons();
    QString SourceKind() const;

    QString folder_;
    data::Preferences& dialogPreferences_;
    data::ObjectList list_;  // the entries shown, under the current name
    QString nameAtOpening_;
    bool changed_ = false;
    bool objectChosen_ = false;
    bool filling_ = false;
};
