#pragma once
// What the site, fixed-object, moving-object and meteor-stream editors share: the name list with
// the record number behind each entry, the value boxes (whole text selected on entry, Enter to the
// next box, a prompt while nothing is chosen, a check on leaving), deleting, the write of a
// checked record through the file's crash-safe rewrite, and the compaction when the window closes.
#include "data/preferences.h"
#include "data/record_list.h"
#include "data/safe_file_write.h"
#include "dialogs/import_export/import_context.h"

#include <QDialog>
#include <QString>
#include <vector>

class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

// What leaving a refused box does.
enum class LeaveCheck {
    MarkInvalid,  // the record is not valid: no other record can be picked until it is corrected,
                  // and the next box checks only after an edit (site and fixed-object editors)
    KeepFocus,    // the focus stays in the refused box (meteor-stream editor)
    WhileChanged, // boxes are checked only while the record is changed (moving-object editor)
};

// The settings an editor reads and hands back: the current name OK puts into DialogPreferences, the
// preferred name shown after a deletion, and whether OK counts as choosing an object.
struct RecordEditorNames {
    QString data::Preferences::*current;
    QString data::Preferences::*preferred;
    bool choosesObject;
};

struct RecordEditorTexts {
    QString selectFirst;     // shown when a box takes the focus while nothing is chosen
    QString nothingSelected; // "&Delete" with nothing chosen
    QString nothingAtOk;     // OK with an empty name box
    QString namePrompt;      // the question that names a new record
    QString problem;         // MarkInvalid: the name list taking the focus while the record is not valid
    bool noneIsNothing = false; // the name "none" counts as empty at OK
    LeaveCheck leaveCheck = LeaveCheck::MarkInvalid;
};

class RecordEditor : public QDialog {
public:
    // The deleted records counted since the window opened: blank records met while the list was
    // first filled, plus each record deleted in the window.
    int DeletionCount() const { return deletions_; }
    // The object editors set this on OK: the caller shows the chosen object and computes again.
    bool ObjectChosen() const { return objectChosen_; }

    QListWidget* lbxNames = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdDelete = nullptr;

protected:
    RecordEditor(QString folder, const data::Preferences& working, data::Preferences& dialogPreferences,
                 RecordEditorNames names, RecordEditorTexts texts, QWidget* parent);

    // The file's part, given by each editor.
    virtual data::RecordList ListNames(const QString& selectName) const = 0;
    virtual int CountRecords() const = 0;
    // Puts record `number` into the boxes.
    virtual void ShowValues(int number) = 0;
    virtual data::WriteResult DeleteRecord(int number) const = 0;
    // Nothing to do for a file that is never compacted.
    virtual data::WriteResult CompactFile() const = 0;
    // Every check of the shown record, each refusal shown and the focus put on the box at fault.
    virtual bool CheckShown() = 0;
    // Writes the record that the last CheckShown accepted at the current record number.
    virtual data::WriteResult WriteShown() const = 0;
    // The user picked another entry of the name list (`forNew` false) or starts a new record:
    // whether that may go ahead, pending changes written or dropped. The default writes them.
    virtual bool LeaveShownRecord(bool forNew);
    // The name of a new record, blank for none. The default asks with the editor's prompt.
    virtual QString AskNewName();
    // A record was shown, a new one started, or nothing is shown any more.
    virtual void SelectionShown(bool shown) { (void)shown; }
    // The check of one box when the user leaves it: the message of a refusal, or empty.
    virtual QString CheckLeftBox(QLineEdit* box) { (void)box; return {}; }
    // The message for a box entered while nothing is chosen.
    virtual QString SelectFirstMessage(QLineEdit* box) const { (void)box; return texts_.selectFirst; }
    // A box was edited by the user.
    virtual void ValueEdited(QLineEdit* box) { (void)box; }
    // The name list took the focus while the shown record is valid.
    virtual void NameListTaken() {}
    // A new record was started: its defaults into the emptied boxes.
    virtual void StartNewValues() {}

    // Builds the common controls; the editor lays them out. `sorted`: the list sorts its entries.
    void BuildCommonControls(bool sorted, const QString& newCaption, const QString& deleteCaption,
                             const QString& okCaption, const QString& cancelCaption);
    // The boxes in Enter order after the name box; the last moves the focus to OK. Boxes that
    // prompt while nothing is chosen: every box but the name box when `namePrompts` is false.
    void SetValueBoxes(std::vector<QLineEdit*> boxes, bool namePrompts);
    // A value box with its caption to the left, in a row of a grid.
    QLineEdit* AddBox(QGridLayout* grid, int row, int column, const QString& caption, const char* name,
                      int maxLength = 0);
    // Fills the list and shows the first name (nothing selected when it is absent).
    void Open(const QString& firstName);

    // "&Import Object": the import dialog in the editor's context, then the list filled again with
    // the last record imported shown (the preferred name when the import names none).
    void ImportRecords(ImportContext context);
    // Checks the shown record and writes it when it was changed; false leaves it in the window.
    bool CheckAndWrite();
    // Asks before unsaved changes are lost; true when there are none or the user agrees.
    bool AbandonChanges(const QString& question);
    // Selects the list entry of the shown record again without showing it anew.
    void SelectShownEntry();
    // Moves the focus to a box once the current event is done.
    void FocusLater(QWidget* box);
    void ShowNothing();
    void ShowRecord(int number);
    // Whether the Cancel button is taking the focus: checks are skipped so the user can leave.
    bool CancelFocused() const;

    const QString& Folder() const { return folder_; }
    const data::Preferences& Working() const { return working_; }
    data::Preferences& DialogPreferences() { return dialogPreferences_; }
    const std::vector<QLineEdit*>& ValueBoxes() const { return valueBoxes_; }
    void SetObjectChosen() { objectChosen_ = true; }

    bool recordValid_ = true; // the last check of the shown record passed
    int recordCount_ = 0;
    int currentRecord_ = 0; // the record shown; one past the last for a new one
    bool changed_ = false;
    bool selected_ = false;  // a record is shown or a new one was started

    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void FillNames(const QString& selectName, bool countBlanks);
    // The record of the list's current entry, or nothing when no entry is current.
    void ShowCurrentEntry();
    void NameClicked();
    void NewClicked();
    void StartNewRecord(const QString& name);
    void DeleteClicked();
    void OkClicked();
    void BoxEntered(QLineEdit* box);
    void BoxLeft(QLineEdit* box);
    void NameListFocused();
    void MoveOn(QLineEdit* box);
    int RowOfRecord(int number) const;

    QString folder_;
    const data::Preferences& working_;
    data::Preferences& dialogPreferences_;
    RecordEditorNames names_;
    RecordEditorTexts texts_;
    std::vector<QLineEdit*> valueBoxes_;
    std::vector<QLineEdit*> promptBoxes_;
    int deletions_ = 0;
    bool objectChosen_ = false;
    bool filling_ = false; // the list is being filled or reselected: no pick
    bool checksPaused_ = false;   // MarkInvalid: a box was refused; the next checks after an edit
    bool refusedJustNow_ = false; // the list's own message would repeat the box's
    bool listFocusing_ = false;   // the name list is taking the focus from the keyboard
};

// The message of a write that failed: the edit stays in the window for another try.
void ReportWriteFailure(const data::WriteResult& result);
