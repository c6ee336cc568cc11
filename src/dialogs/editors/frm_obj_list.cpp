/*
 * Edits the object lists stored in the folder. A combo box picks a list, the left list shows its
 * entries, and the right list shows candidates of the kind chosen by four radio buttons. list_
 * holds the name and entries being edited, and changed_ marks edits not yet saved. LoadList
 * replaces the entries from the file and clears changed_, while AddClicked and RemoveClicked edit
 * list_ in memory and redraw through ShowEntries. Each path that replaces a changed list first
 * asks through AbandonChanges, and reject puts back the CurrentList that OK or a deletion altered.
 */
#include "dialogs/editors/frm_obj_list.h"

#include "data/elements_file.h"
#include "data/lists_file.h"
#include "data/meteor_streams_file.h"
#include "data/planet_names.h"
#include "data/positions_file.h"
#include "dialogs/editors/record_editor.h"
#include "ui/centre_on_screen.h"
#include "ui/message_box.h"
#include "ui/text_prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Item data role under which each shown entry keeps its kind letter.
constexpr int KindRole = Qt::UserRole;

// Creates a button with the given caption and object name. The & in a caption marks its shortcut
// letter.
QPushButton* Button(QWidget* parent, const char* caption, const char* name)
{
    auto* button = new QPushButton(QLatin1String(caption), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

frmObjList::frmObjList(const QString& folder, data::Preferences& dialogPreferences, QWidget* parent)
    : QDialog(parent), folder_(folder), dialogPreferences_(dialogPreferences)
{
    setObjectName(QStringLiteral("frmObjList"));
    setWindowTitle(QStringLiteral("Object list"));
    // Must run before optPlanet is checked below, because the toggled connections made there are
    // what fill the source list.
    BuildControls();
    // A blank CurrentList falls back to LISTNAME, and whichever is used is trimmed.
    list_.name = dialogPreferences_.CurrentList.trimmed().isEmpty() ? dialogPreferences_.LISTNAME.trimmed()
                                                                    : dialogPreferences_.CurrentList.trimmed();
    // reject restores this name into CurrentList.
    nameAtOpening_ = list_.name;
    optPlanet->setChecked(true); // its toggled signal fills the source list
    // The combo is filled before the entries are loaded, so the EnableButtons call reached from
    // LoadList sees the selected name.
    FillListNames();
    LoadList();
    ui::CentreOnScreen(*this);
}

void frmObjList::BuildControls()
{
    cboListNames = new QComboBox(this);
    cboListNames->setObjectName(QStringLiteral("cboListNames"));
    lbxEntries = new QListWidget(this);
    lbxEntries->setObjectName(QStringLiteral("lbxEntries"));
    lbxSource = new QListWidget(this);
    lbxSource->setObjectName(QStringLiteral("lbxSource"));
    // Sorted, so the order in which names are read does not matter.
    lbxSource->setSortingEnabled(true);
    auto* kinds = new QGroupBox(this);
    optMoving = new QRadioButton(QStringLiteral(" &Moving"), kinds);
    optMoving->setObjectName(QStringLiteral("optMoving"));
    optFixed = new QRadioButton(QStringLiteral(" &Fixed"), kinds);
    optFixed->setObjectName(QStringLiteral("optFixed"));
    optPlanet = new QRadioButton(QStringLiteral(" &Planet"), kinds);
    optPlanet->setObjectName(QStringLiteral("optPlanet"));
    optMeteor = new QRadioButton(QStringLiteral("Meteor s&tream"), kinds);
    optMeteor->setObjectName(QStringLiteral("optMeteor"));
    auto* kindRow = new QGridLayout(kinds);
    kindRow->addWidget(optMoving, 0, 0);
    kindRow->addWidget(optFixed, 0, 1);
    kindRow->addWidget(optPlanet, 1, 0);
    kindRow->addWidget(optMeteor, 1, 1);
    cmdAdd = Button(this, "<< &Add ", "cmdAdd");
    cmdRemove = Button(this, "&Remove >>", "cmdRemove");
    cmdNewList = Button(this, "&New List", "cmdNewList");
    cmdSaveList = Button(this, "&Save List", "cmdSaveList");
    cmdDeleteList = Button(this, "&Delete List", "cmdDeleteList");
    cmdOK = Button(this, "&OK", "cmdOK");
    cmdCancel = Button(this, "&Cancel", "cmdCancel");

    auto* left = new QVBoxLayout;
    left->addWidget(cboListNames);
    left->addWidget(lbxEntries);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(cmdAdd);
    middle->addWidget(cmdRemove);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(kinds);
    right->addWidget(lbxSource);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdNewList, cmdSaveList, cmdDeleteList, cmdOK, cmdCancel})
        buttons->addWidget(button);
    auto* grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(middle, 0, 1);
    grid->addLayout(right, 0, 2);
    grid->addLayout(buttons, 1, 0, 1, 3);

    for (QRadioButton* kind : {optMoving, optFixed, optPlanet, optMeteor})
        connect(kind, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                SourceKindChosen();
        });
    // activated fires only on the user's choice. The filling_ flag also guards ListNameChosen.
    connect(cboListNames, &QComboBox::activated, this, [this] { ListNameChosen(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { AddClicked(); });
    connect(lbxSource, &QListWidget::itemDoubleClicked, this, [this] { AddClicked(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { RemoveClicked(); });
    connect(cmdNewList, &QPushButton::clicked, this, [this] { NewListClicked(); });
    connect(cmdSaveList, &QPushButton::clicked, this, [this] { SaveListClicked(); });
    connect(cmdDeleteList, &QPushButton::clicked, this, [this] { DeleteListClicked(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmObjList::SourceKind() const
{
    // Kind letter stored with each entry: M for moving, F for fixed, T for meteor stream, and P
    // for planets. P is also the answer when no button is checked.
    if (optMoving->isChecked())
        return QStringLiteral("M");
    if (optFixed->isChecked())
        return QStringLiteral("F");
    if (optMeteor->isChecked())
        return QStringLiteral("T");
    return QStringLiteral("P");
}

void frmObjList::SourceKindChosen()
{
    // The wait cursor covers the file reads. Both branches reach restoreOverrideCursor below, so
    // the override is always undone.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lbxSource->clear();
    const QString kind = SourceKind();
    if (kind == QLatin1String("P")) {
        lbxSource->addItems(data::PlanetNames());
    } else {
        // An empty selection name is passed because only the names are wanted here.
        const data::RecordList names = kind == QLatin1String("M")   ? data::FillMovingList(folder_, {})
                                       : kind == QLatin1String("F") ? data::FillFixedList(folder_, {})
                                                                    : data::FillMeteorList(folder_, {});
        lbxSource->addItems(data::NamesOf(names));
    }
    QApplication::restoreOverrideCursor();
}

void frmObjList::FillListNames()
{
    // Set while the combo is rebuilt, so ListNameChosen ignores any call made meanwhile.
    filling_ = true;
    const data::RecordList names = data::FillListNames(folder_, list_.name);
    cboListNames->clear();
    cboListNames->addItems(data::NamesOf(names));
    // NewListClicked treats an index below 0 after this call as a name not found in the file.
    cboListNames->setCurrentIndex(names.selected);
    filling_ = false;
}

void frmObjList::LoadList()
{
    const std::optional<data::LoadedList> loaded = data::LoadObjectList(folder_, list_.name);
    // A list that cannot be loaded, such as a new name, starts with no entries.
    list_.entries = loaded ? loaded->list.entries : std::vector<data::ObjectListEntry>{};
    if (loaded) {
        // A message about passed-over entries is shown only when there is one.
        if (const QString passedOver = data::PassedOverMessage(*loaded); !passedOver.isEmpty())
            ui::ShowMessage(passedOver);
    }
    // Freshly loaded entries have nothing left to save.
    changed_ = false;
    ShowEntries();
}

void frmObjList::ShowEntries()
{
    // Rebuilds the whole widget from list_, so rows and entries keep the same index, which
    // RemoveClicked relies on.
    lbxEntries->clear();
    for (const data::ObjectListEntry& entry : list_.entries) {
        auto* item = new QListWidgetItem(entry.Name);
        item->setData(KindRole, entry.Kind);
        lbxEntries->addItem(item);
    }
    EnableButtons();
}

void frmObjList::EnableButtons()
{
    // Saving needs at least one entry, and deleting needs a list name selected in the combo.
    cmdSaveList->setEnabled(!list_.entries.empty());
    cmdDeleteList->setEnabled(cboListNames->currentIndex() >= 0);
}

bool frmObjList::AbandonChanges()
{
    // Returns true without asking when nothing changed. Otherwise only an OK answer gives true.
    return !changed_
        || ui::ShowMessage(QStringLiteral("Abandon changes to current list ??"), {}, ui::MessageButtons::OkCancel)
               == ui::MessageAnswer::Ok;
}

void frmObjList::ListNameChosen()
{
    if (filling_)
        return;
    const QString name = cboListNames->currentText().trimmed();
    // Choosing the list already shown does nothing.
    if (name == list_.name)
        return;
    if (!AbandonChanges()) {
        // On refusal the combo is refilled, which moves its selection back to list_.name.
        FillListNames();
        return;
    }
    list_.name = name;
    LoadList();
}

void frmObjList::AddClicked()
{
    QListWidgetItem* source = lbxSource->currentItem();
    // Nothing is added when no source name is selected.
    if (!source)
        return;
    // The current entry count is passed in, and a non-empty answer means no more entries may be
    // added.
    if (const QString full = data::ListEntryLimitProblem(int(list_.entries.size())); !full.isEmpty()) {
        ui::ShowMessage(full);
        return;
    }
    // The entry takes the kind of the radio button now checked, and the source text cut to
    // ListNameWidth characters.
    list_.entries.push_back({SourceKind(), source->text().left(data::ListNameWidth)});
    changed_ = true;
    ShowEntries();
    // The new entry is always last, and it is selected.
    lbxEntries->setCurrentRow(lbxEntries->count() - 1);
}

void frmObjList::RemoveClicked()
{
    const int row = lbxEntries->currentRow();
    if (row < 0)
        return;
    list_.entries.erase(list_.entries.begin() + row);
    changed_ = true;
    ShowEntries();
    // The selection stays on the same row or moves to the new last row. Removing row 4 of 5 leaves
    // 4 rows and selects min(4, 3) = 3. Emptying the list gives -1, which means no selection.
    lbxEntries->setCurrentRow(std::min(row, lbxEntries->count() - 1));
}

void frmObjList::NewListClicked()
{
    // Asked before the prompt, so refusing leaves everything as it was.
    if (!AbandonChanges())
        return;
    const QString name = ui::AskText(QStringLiteral("Please enter a name for the new list"), windowTitle(), this)
                             .trimmed()
                             .left(data::ListNameWidth);
    // Cancel or a blank name ends here.
    if (name.isEmpty())
        return;
    if (const QString problem = data::ListNameProblem(name); !problem.isEmpty()) {
        ui::ShowMessage(problem);
        return;
    }
    // Typing the name of a stored list loads that list instead of starting an empty one.
    list_.name = name;
    FillListNames();
    LoadList();
    // A name not yet in the file has no combo entry. It is added under filling_, which also lets
    // EnableButtons enable Delete for it.
    if (list_.entries.empty() && cboListNames->currentIndex() < 0) {
        filling_ = true;
        cboListNames->addItem(name);
        cboListNames->setCurrentIndex(cboListNames->count() - 1);
        filling_ = false;
        EnableButtons();
    }
}

void frmObjList::SaveListClicked()
{
    const data::WriteResult saved = data::SaveObjectList(folder_, list_);
    if (!saved.ok) {
        // On failure changed_ stays set and the combo is not refreshed.
        ReportWriteFailure(saved);
        return;
    }
    changed_ = false;
    // Refilled so that a newly saved name appears in the combo.
    FillListNames();
    EnableButtons();
}

void frmObjList::DeleteListClicked()
{
    // Nothing is deleted when no name is selected.
    if (cboListNames->currentIndex() < 0)
        return;
    const QString deleted = list_.name;
    const data::WriteResult written = data::DeleteObjectList(folder_, deleted);
    if (!written.ok) {
        ReportWriteFailure(written);
        return;
    }
    // The deleted list can no longer be in use, so CurrentList and the shown list both fall back
    // to LISTNAME.
    dialogPreferences_.CurrentList = dialogPreferences_.LISTNAME;
    // Without this, Cancel would restore the name of a list that no longer exists.
    if (nameAtOpening_ == deleted)
        nameAtOpening_ = dialogPreferences_.LISTNAME;
    list_.name = dialogPreferences_.LISTNAME.trimmed();
    FillListNames();
    LoadList();
}

void frmObjList::OkClicked()
{
    // A list other than the one in use, compared trimmed, is saved first unless its name is empty,
    // and then becomes the one in use.
    if (list_.name != dialogPreferences_.CurrentList.trimmed()) {
        if (!list_.name.isEmpty()) {
            const data::WriteResult saved = data::SaveObjectList(folder_, list_);
            if (!saved.ok) {
                // A failed write keeps the dialog open and leaves CurrentList unchanged.
                ReportWriteFailure(saved);
                return;
            }
        }
        dialogPreferences_.CurrentList = list_.name;
    } else if (!AbandonChanges()) {
        // The list in use is written by "&Save List" only: its unsaved changes are not lost unasked.
        return;
    }
    // Set only on this path; Cancel leaves it false.
    objectChosen_ = true;
    accept();
}

void frmObjList::reject()
{
    // Undoes any change made to CurrentList while the dialog was open, including the fallback set
    // by DeleteListClicked.
    dialogPreferences_.CurrentList = nameAtOpening_;
    QDialog::reject();
}
