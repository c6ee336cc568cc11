/*
 * Shared machinery of the record editors: a name list whose items carry their record numbers,
 * value boxes watched through an event filter, and the New, Delete, OK and Cancel buttons. Open
 * counts the records, fills the list and shows the current entry. A pick, New, Import and OK all
 * go through LeaveShownRecord or CheckAndWrite, which run the editor's CheckShown, then
 * WriteShown, then recount and refill the list. The flags filling_, listFocusing_, checksPaused_
 * and refusedJustNow_ keep row changes made by code or by arriving focus from counting as picks,
 * and keep refusal messages from repeating.
 */
#include "dialogs/editors/record_editor.h"

#include "dialogs/import_export/frm_import.h"
#include "ui/centre_on_screen.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"
#include "ui/text_prompt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Each item keeps its record number under this role. Rows move with sorting and refills, but
// record numbers do not.
constexpr int RecordNumberRole = Qt::UserRole;

QPushButton* Button(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// Callers return false or return early after this, so the edit stays in the boxes.
void ReportWriteFailure(const data::WriteResult& result)
{
    ui::ShowMessage(QStringLiteral("The change could not be saved: ") + result.error);
}

RecordEditor::RecordEditor(QString folder, const data::Preferences& working, data::Preferences& dialogPreferences,
                           RecordEditorNames names, RecordEditorTexts texts, QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), working_(working), dialogPreferences_(dialogPreferences),
      names_(names), texts_(std::move(texts))
{
}

// This must run before SetValueBoxes and Open, which use txtName and lbxNames. A double click in
// the list only moves the focus to OK; it does not accept.
void RecordEditor::BuildCommonControls(bool sorted, const QString& newCaption, const QString& deleteCaption,
                                       const QString& okCaption, const QString& cancelCaption)
{
    lbxNames = new QListWidget(this);
    lbxNames->setObjectName(QStringLiteral("lbxNames"));
    lbxNames->setSortingEnabled(sorted);
    lbxNames->installEventFilter(this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    cmdOK = Button(this, okCaption, "cmdOK");
    cmdCancel = Button(this, cancelCaption, "cmdCancel");
    cmdNew = Button(this, newCaption, "cmdNew");
    cmdDelete = Button(this, deleteCaption, "cmdDelete");
    // currentRowChanged also fires when code changes the row; NameClicked uses filling_ and
    // listFocusing_ to ignore those changes.
    connect(lbxNames, &QListWidget::currentRowChanged, this, [this] { NameClicked(); });
    connect(lbxNames, &QListWidget::itemDoubleClicked, this, [this] { cmdOK->setFocus(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdNew, &QPushButton::clicked, this, [this] { NewClicked(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteClicked(); });
}

// Any user edit marks the record changed and lifts a paused check, so the next box the user leaves
// is checked again.
void RecordEditor::SetValueBoxes(std::vector<QLineEdit*> boxes, bool namePrompts)
{
    valueBoxes_ = std::move(boxes);
    // promptBoxes_ is copied before the name box is added, so the name box prompts only when
    // namePrompts is set.
    promptBoxes_ = valueBoxes_;
    if (namePrompts)
        promptBoxes_.insert(promptBoxes_.begin(), txtName);
    // The name box is filtered and watched for edits in every editor, whether or not it prompts.
    std::vector<QLineEdit*> all = valueBoxes_;
    all.insert(all.begin(), txtName);
    for (QLineEdit* box : all) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            changed_ = true;
            checksPaused_ = false;
            refusedJustNow_ = false;
            ValueEdited(box);
        });
    }
}

QLineEdit* RecordEditor::AddBox(QGridLayout* grid, int row, int column, const QString& caption, const char* name,
                                int maxLength)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    // Room for a dozen digits: the values are numbers, and the window stays within the screen.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('0'))) + 12);
    auto* label = new QLabel(caption, this);
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

// recordCount_ is set first because ShowRecord and later checks compare currentRecord_ with it.
void RecordEditor::Open(const QString& firstName)
{
    recordCount_ = CountRecords();
    // Only this first fill adds blank records to deletions_; the refills after writes, imports and
    // deletions pass false, so a blank record is counted once.
    FillNames(firstName, true);
    ShowCurrentEntry();
    ui::CentreOnScreen(*this);
}

void RecordEditor::FillNames(const QString& selectName, bool countBlanks)
{
    // clear, addItem and setCurrentRow all move the current row; filling_ keeps NameClicked from
    // treating these moves as picks.
    filling_ = true;
    const data::RecordList names = ListNames(selectName);
    if (countBlanks)
        deletions_ += names.blankRecords;
    lbxNames->clear();
    for (const data::NamedRecord& entry : names.entries) {
        auto* item = new QListWidgetItem(entry.name);
        item->setData(RecordNumberRole, entry.recordNumber);
        lbxNames->addItem(item);
    }
    // The list may have sorted its entries: the selection is found again by text.
    QStringList texts;
    for (int row = 0; row < lbxNames->count(); ++row)
        texts << lbxNames->item(row)->text();
    // When selected is negative, no row is made current. Otherwise the row is looked up by text in
    // the list's own order.
    lbxNames->setCurrentRow(names.selected < 0 ? -1 : data::FindListIndex(texts, selectName));
    filling_ = false;
    // Every name shows whole, also with a large font.
    lbxNames->setMinimumWidth(lbxNames->sizeHintForColumn(0) + lbxNames->verticalScrollBar()->sizeHint().width()
                              + 2 * lbxNames->frameWidth());
}

void RecordEditor::ShowCurrentEntry()
{
    if (lbxNames->currentRow() >= 0)
        ShowRecord(lbxNames->currentItem()->data(RecordNumberRole).toInt());
    else
        ShowNothing();
}

// A linear search. It returns -1 for a record with no entry, such as a new record not yet written,
// and setCurrentRow(-1) then leaves no row current.
int RecordEditor::RowOfRecord(int number) const
{
    for (int row = 0; row < lbxNames->count(); ++row)
        if (lbxNames->item(row)->data(RecordNumberRole).toInt() == number)
            return row;
    return -1;
}

void RecordEditor::SelectShownEntry()
{
    filling_ = true;
    lbxNames->setCurrentRow(selected_ ? RowOfRecord(currentRecord_) : -1);
    filling_ = false;
}

// SelectionShown runs last, so an editor can override what was just set, such as whether cmdDelete
// is enabled.
void RecordEditor::ShowRecord(int number)
{
    currentRecord_ = number;
    selected_ = true;
    ShowValues(number);
    changed_ = false;
    recordValid_ = true;
    checksPaused_ = false;
    cmdDelete->setEnabled(true);
    SelectionShown(true);
}

void RecordEditor::ShowNothing()
{
    selected_ = false;
    // Record numbers start at 1, because a new record gets the count plus one, so 0 stands for
    // none, as NameClicked also assumes.
    currentRecord_ = 0;
    changed_ = false;
    recordValid_ = true;
    checksPaused_ = false;
    txtName->clear();
    for (QLineEdit* box : valueBoxes_)
        box->clear();
    SelectShownEntry();
    // The focus leaves the button before it is disabled, rather than wander into a box.
    if (cmdDelete->hasFocus())
        lbxNames->setFocus(Qt::OtherFocusReason);
    cmdDelete->setEnabled(false);
    SelectionShown(false);
}

// Example: record 3 is shown and changed, and the user picks record 7. Record 3 is checked and
// written, the list is refilled, then record 7's row is found again and record 7 is shown. If the
// check fails, the list goes back to record 3's row.
void RecordEditor::NameClicked()
{
    if (filling_)
        return;
    if (listFocusing_) {
        SelectShownEntry();
        return;
    }
    QListWidgetItem* item = lbxNames->currentItem();
    const int number = item ? item->data(RecordNumberRole).toInt() : 0;
    // A row with no item, or the shown record picked again, is not treated as a pick.
    if (number == 0 || (selected_ && number == currentRecord_))
        return;
    if (!LeaveShownRecord(false)) {
        SelectShownEntry();
        return;
    }
    // Writing the shown record refilled the list: the pick is found again by its record number.
    filling_ = true;
    lbxNames->setCurrentRow(RowOfRecord(number));
    filling_ = false;
    ShowRecord(number);
}

// When forNew is true, an invalid record is still given to CheckAndWrite, so New and Import can go
// ahead once its full check passes.
bool RecordEditor::LeaveShownRecord(bool forNew)
{
    // A record refused by a box stays shown until it is corrected or deleted.
    if (!forNew && texts_.leaveCheck == LeaveCheck::MarkInvalid && !recordValid_)
        return false;
    return !changed_ || CheckAndWrite();
}

// An unchanged record still runs CheckShown, so OK refuses an invalid record even when nothing was
// edited.
bool RecordEditor::CheckAndWrite()
{
    if (!CheckShown()) {
        recordValid_ = false;
        return false;
    }
    recordValid_ = true;
    // With nothing to write, a passing check only clears the invalid mark.
    if (!changed_)
        return true;
    const data::WriteResult written = WriteShown();
    if (!written.ok) {
        ReportWriteFailure(written);
        return false;
    }
    changed_ = false;
    // A new record grows the file by one. The count is refreshed and the list refilled on the name
    // in the box, which gives the written record a row.
    recordCount_ = CountRecords();
    FillNames(txtName->text(), false);
    SelectShownEntry();
    return true;
}

bool RecordEditor::AbandonChanges(const QString& question)
{
    return !changed_ || ui::ShowMessage(question, {}, ui::MessageButtons::OkCancel) == ui::MessageAnswer::Ok;
}

void RecordEditor::NewClicked()
{
    if (!LeaveShownRecord(true))
        return;
    // A blank answer starts nothing; the shown record, already written or unchanged, stays shown.
    const QString name = AskNewName();
    if (name.trimmed().isEmpty())
        return;
    StartNewRecord(name);
}

QString RecordEditor::AskNewName()
{
    return ui::AskText(texts_.namePrompt, windowTitle(), this);
}

// Example: with 12 records, the new one becomes record 13 and recordCount_ becomes 12.
// currentRecord_ > recordCount_ then marks it as new until it is written. valueBoxes_ must not be
// empty, because its first box takes the focus.
void RecordEditor::StartNewRecord(const QString& name)
{
    // Appended when written; the name is not compared with those of the file.
    currentRecord_ = CountRecords() + 1;
    recordCount_ = currentRecord_ - 1;
    selected_ = true;
    recordValid_ = true;
    checksPaused_ = false;
    for (QLineEdit* box : valueBoxes_)
        box->clear();
    txtName->setText(name);
    StartNewValues();
    // This is set after StartNewValues, so even an untouched new record is checked and written at
    // OK.
    changed_ = true;
    SelectShownEntry();
    cmdDelete->setEnabled(true);
    SelectionShown(true);
    FocusLater(valueBoxes_.front());
}

void RecordEditor::ImportRecords(ImportContext context)
{
    // The import may compact the file: the shown record is written or let go first.
    if (!LeaveShownRecord(true))
        return;
    frmImport import(context, folder_, working_, this);
    ui::ExecModal(import);
    const QString last = import.LastRecordName().trimmed();
    recordCount_ = CountRecords();
    // An import that names no record falls back to the preferred name of the working preferences.
    FillNames(last.isEmpty() ? working_.*names_.preferred : last, false);
    ShowCurrentEntry();
}

// The record is blanked in place and counted for compaction at close. changed_ is cleared so the
// dropped edits are never written. The list is then refilled on the preferred name, and nothing is
// shown when that name is absent.
void RecordEditor::DeleteClicked()
{
    if (!selected_) {
        ui::ShowMessage(texts_.nothingSelected);
        return;
    }
    // A new record not written yet has nothing in the file to blank.
    if (currentRecord_ <= recordCount_) {
        const data::WriteResult deleted = DeleteRecord(currentRecord_);
        if (!deleted.ok) {
            ReportWriteFailure(deleted);
            return;
        }
        ++deletions_;
    }
    changed_ = false;
    FillNames(working_.*names_.preferred, false);
    ShowCurrentEntry();
}

void RecordEditor::OkClicked()
{
    // The trimmed text is read before CheckAndWrite refills the list, and this text is what goes
    // into the dialog preferences.
    const QString name = txtName->text().trimmed();
    if (name.isEmpty() || (texts_.noneIsNothing && name == QLatin1String("none"))) {
        ui::ShowMessage(texts_.nothingAtOk);
        return;
    }
    if (!CheckAndWrite())
        return;
    dialogPreferences_.*names_.current = name;
    if (names_.choosesObject)
        SetObjectChosen();
    accept();
}

// accept and reject both end here. Compaction waits until more than ten deletions, including
// blanks found at opening. A failed compaction is reported, and the window closes anyway.
void RecordEditor::done(int result)
{
    if (deletions_ > 10) {
        const data::WriteResult compacted = CompactFile();
        if (!compacted.ok)
            ReportWriteFailure(compacted);
    }
    QDialog::done(result);
}

bool RecordEditor::CancelFocused() const
{
    return QApplication::focusWidget() == cmdCancel;
}

// A zero timer lets the focus change in progress finish first. Because the box is the timer's
// context, the call is dropped if the box is destroyed.
void RecordEditor::FocusLater(QWidget* box)
{
    QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
}

// A prompting box entered while nothing is chosen shows the editor's message and sends the focus
// to the New button instead of selecting the text.
void RecordEditor::BoxEntered(QLineEdit* box)
{
    refusedJustNow_ = false;
    const bool prompts = std::find(promptBoxes_.begin(), promptBoxes_.end(), box) != promptBoxes_.end();
    if (!selected_ && prompts) {
        ui::ShowMessage(SelectFirstMessage(box));
        FocusLater(cmdNew);
        return;
    }
    // After the mouse press that gave the focus, which would place the cursor instead.
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
}

void RecordEditor::BoxLeft(QLineEdit* box)
{
    // After a MarkInvalid refusal, the focus returns to the box, and the pause keeps that return,
    // and any further leaving, from checking again until an edit.
    if (checksPaused_ || (texts_.leaveCheck == LeaveCheck::WhileChanged && !changed_))
        return;
    const QString message = CheckLeftBox(box);
    if (message.isEmpty()) {
        // A box that passes clears the invalid mark, so picking in the list is allowed again.
        recordValid_ = true;
        return;
    }
    ui::ShowMessage(message);
    switch (texts_.leaveCheck) {
    case LeaveCheck::MarkInvalid:
        recordValid_ = false;
        checksPaused_ = true;
        refusedJustNow_ = true;
        FocusLater(box);
        break;
    case LeaveCheck::KeepFocus:
        FocusLater(box);
        break;
    case LeaveCheck::WhileChanged:
        break;
    }
}

// With MarkInvalid and an invalid shown record, the list cannot be used. The problem message
// appears unless a box has just shown its own, the shown record's row is restored, and the focus
// goes back to the first value box.
void RecordEditor::NameListFocused()
{
    if (texts_.leaveCheck != LeaveCheck::MarkInvalid || recordValid_ || !selected_) {
        NameListTaken();
        return;
    }
    if (!refusedJustNow_)
        ui::ShowMessage(texts_.problem);
    refusedJustNow_ = false;
    SelectShownEntry();
    FocusLater(valueBoxes_.front());
}

// Enter in the name box goes to the first value box, and in a value box to the next visible one.
// After the last box, or when there are no value boxes, it goes to OK.
void RecordEditor::MoveOn(QLineEdit* box)
{
    if (box == txtName) {
        if (!valueBoxes_.empty()) {
            valueBoxes_.front()->setFocus(Qt::TabFocusReason);
            return;
        }
    } else {
        // Boxes the record's kind does not use are hidden and passed over.
        auto at = std::find(valueBoxes_.begin(), valueBoxes_.end(), box);
        // at is advanced before each test, and a box not in valueBoxes_ gives end at once, so the
        // focus goes to OK.
        while (at != valueBoxes_.end() && ++at != valueBoxes_.end())
            if (!(*at)->isHidden()) {
                (*at)->setFocus(Qt::TabFocusReason);
                return;
            }
    }
    cmdOK->setFocus(Qt::TabFocusReason);
}

bool RecordEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbxNames) {
        if (event->type() == QEvent::FocusIn) {
            // A list entered by the keyboard makes its first entry current: that is no pick.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
                listFocusing_ = true;
                // The flag lasts until the event loop runs again, which covers the row change the
                // list makes as the focus arrives.
                QTimer::singleShot(0, this, [this] { listFocusing_ = false; });
            }
            NameListFocused();
        }
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter in the list is consumed and moves the focus to OK; other keys reach the
                // list.
                cmdOK->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // A message box or a menu coming and going moves no focus within the window.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (event->type() == QEvent::FocusIn)
            BoxEntered(box);
        // OK checks the whole record: the box is not checked on the way to it as well.
        else if (selected_ && !CancelFocused() && QApplication::focusWidget() != cmdOK)
            BoxLeft(box);
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed so the dialog does not act on it; MoveOn moves the focus instead.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            MoveOn(box);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
