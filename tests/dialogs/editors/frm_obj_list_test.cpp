// The list editor end to end: lists picked, made, filled, saved and deleted in LIST.DAT, and the
// list in use handed back; no unsaved change is dropped without asking.
#include "data/elements_file.h"
#include "data/lists_file.h"
#include "data/positions_file.h"
#include "dialogs/editors/frm_obj_list.h"
#include "support/editor_answers.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

class ListEditorTest : public testsupport::EditorTest {
protected:
    ListEditorTest()
    {
        dialog.LISTNAME = QStringLiteral("PLANETS");
        // Each line of LIST.DAT is one quoted record: the list name, then its comma-separated
        // entries, with P: marking a planet and F: a fixed object.
        folder.write(QStringLiteral("LIST.DAT"), "\"PLANETS,P:Mercury,P:Venus\"\r\n\"Winter,F:Pleiades\"\r\n");
        // These fixed objects supply the F: entries, written in record order with Pleiades first.
        data::WriteFixedObject(folder.path(), {"Pleiades", "3", "47", "0", "24", "7", "0", 2000, 1.6f}, 1);
        data::WriteFixedObject(folder.path(), {"Orion nebula", "5", "35", "17", "-5", "23", "28", 2000, 4}, 2);
    }

    std::unique_ptr<frmObjList> Open()
    {
        auto editor = std::make_unique<frmObjList>(folder.path(), dialog);
        Show(*editor);
        return editor;
    }

    void PickList(frmObjList& editor, const QString& name)
    {
        // Selects the list the way a user would; setCurrentIndex does not emit activated, which Qt
        // sends only for user picks, so the test emits it.
        const int index = editor.cboListNames->findText(name);
        ASSERT_GE(index, 0);
        editor.cboListNames->setCurrentIndex(index);
        emit editor.cboListNames->activated(index);
        Settle();
    }

    void AddSource(frmObjList& editor, const QString& name)
    {
        // An entry has to be selected in the source list before Add copies it into the list being
        // edited.
        ClickEntry(editor.lbxSource, name);
        Click(editor.cmdAdd);
    }

    QByteArray ListFile() const { return folder.read(QStringLiteral("LIST.DAT")); }

    data::Preferences dialog;
};

TEST_F(ListEditorTest, OpensOnTheListInUseWithThePlanetsAsSource)
{
    // CurrentList takes precedence over LISTNAME, so Winter opens rather than PLANETS.
    dialog.CurrentList = QStringLiteral("Winter");
    auto editor = Open();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Object list"));
    EXPECT_EQ(editor->cboListNames->currentText(), QStringLiteral("Winter"));
    EXPECT_EQ(Entries(editor->lbxEntries), QStringList{"Pleiades"});
    EXPECT_TRUE(editor->optPlanet->isChecked());
    EXPECT_EQ(editor->lbxSource->count(), 7);
    EXPECT_TRUE(editor->cmdSaveList->isEnabled());
    EXPECT_TRUE(editor->cmdDeleteList->isEnabled());
    editor->optFixed->setChecked(true);
    // The fixed sources are sorted by name, not listed in record order.
    EXPECT_EQ(Entries(editor->lbxSource), (QStringList{"Orion nebula", "Pleiades"}));
}

// A new list is filled from the sources and saved; OK makes it the list in use.
TEST_F(ListEditorTest, ANewListIsFilledSavedAndChosen)
{
    auto editor = Open();
    // The queued name is trimmed before use.
    names.push_back(QStringLiteral("  Tonight  "));
    Click(editor->cmdNewList);
    EXPECT_EQ(editor->cboListNames->currentText(), QStringLiteral("Tonight"));
    EXPECT_EQ(editor->lbxEntries->count(), 0);
    AddSource(*editor, QStringLiteral("Saturn"));
    editor->optFixed->setChecked(true);
    AddSource(*editor, QStringLiteral("Orion nebula"));
    // Adding the same object twice keeps both copies.
    AddSource(*editor, QStringLiteral("Orion nebula"));
    ClickEntry(editor->lbxEntries, QStringLiteral("Saturn"));
    Click(editor->cmdRemove);
    EXPECT_EQ(Entries(editor->lbxEntries), (QStringList{"Orion nebula", "Orion nebula"}));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{});
    // The new list is appended after the existing lines, with its entries in the order they were
    // added.
    EXPECT_EQ(ListFile(), QByteArray("\"PLANETS,P:Mercury,P:Venus\"\r\n\"Winter,F:Pleiades\"\r\n"
                                     "\"Tonight,F:Orion nebula,F:Orion nebula\"\r\n"));
    EXPECT_EQ(dialog.CurrentList, QStringLiteral("Tonight"));
    EXPECT_TRUE(editor->ObjectChosen());
}

// Changes to the list in use reach LIST.DAT through "&Save List"; none is lost without asking.
TEST_F(ListEditorTest, UnsavedChangesAreKeptUntilTheUserLetsThemGo)
{
    dialog.CurrentList = QStringLiteral("PLANETS");
    const QByteArray before = ListFile();
    auto editor = Open();
    AddSource(*editor, QStringLiteral("Mars"));

    // Cancel refuses to abandon, so the switch to Winter is undone and PLANETS keeps its three
    // entries, Mars included.
    messages.AnswerNext(ui::MessageAnswer::Cancel);
    PickList(*editor, QStringLiteral("Winter"));
    EXPECT_EQ(TakeMessages(), QStringList{"Abandon changes to current list ??"});
    EXPECT_EQ(editor->cboListNames->currentText(), QStringLiteral("PLANETS"));
    EXPECT_EQ(editor->lbxEntries->count(), 3);

    // OK with the unsaved Mars asks the same question, and Cancel keeps the dialog open.
    messages.AnswerNext(ui::MessageAnswer::Cancel);
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{"Abandon changes to current list ??"});
    EXPECT_TRUE(editor->isVisible());

    Click(editor->cmdSaveList);
    EXPECT_EQ(ListFile(), QByteArray("\"PLANETS,P:Mercury,P:Venus,P:Mars\"\r\n\"Winter,F:Pleiades\"\r\n"));
    // Once the list is saved nothing is left to abandon, so OK asks nothing.
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_EQ(editor->result(), QDialog::Accepted);

    // Agreeing to abandon leaves the file as it was.
    auto again = Open();
    AddSource(*again, QStringLiteral("Neptune"));
    Click(again->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{"Abandon changes to current list ??"});
    EXPECT_EQ(again->result(), QDialog::Accepted);
    EXPECT_NE(ListFile(), before);
    EXPECT_FALSE(ListFile().contains("Neptune"));
}

// With no list in use, OK saves the LISTNAME list shown and makes it the list in use.
TEST_F(ListEditorTest, OkWithNoListInUseSavesThePreferredList)
{
    // PLANETS is missing from the file, so the preferred list opens empty.
    folder.write(QStringLiteral("LIST.DAT"), "\"Winter,F:Pleiades\"\r\n");
    auto editor = Open();
    EXPECT_EQ(editor->lbxEntries->count(), 0);
    AddSource(*editor, QStringLiteral("Venus"));
    Click(editor->cmdOK);
    // OK appends the PLANETS line after Winter.
    EXPECT_EQ(ListFile(), QByteArray("\"Winter,F:Pleiades\"\r\n\"PLANETS,P:Venus\"\r\n"));
    EXPECT_EQ(dialog.CurrentList, QStringLiteral("PLANETS"));
}

TEST_F(ListEditorTest, DeletingTheListInUseFallsBackToThePreferredListAndCancelRestores)
{
    dialog.CurrentList = QStringLiteral("Winter");
    auto editor = Open();
    // Deleting Winter removes its whole line and switches both the editor and CurrentList to
    // PLANETS from LISTNAME.
    Click(editor->cmdDeleteList);
    EXPECT_EQ(ListFile(), QByteArray("\"PLANETS,P:Mercury,P:Venus\"\r\n"));
    EXPECT_EQ(editor->cboListNames->currentText(), QStringLiteral("PLANETS"));
    EXPECT_EQ(dialog.CurrentList, QStringLiteral("PLANETS"));
    // After Cancel, CurrentList stays at PLANETS and is not set back to Winter.
    Click(editor->cmdCancel);
    EXPECT_EQ(dialog.CurrentList, QStringLiteral("PLANETS"));

    // A name that the line would break is refused where it is typed.
    auto other = Open();
    // A comma in the name would split the record line into fields, so the name is refused with one
    // message and no list is made.
    names.push_back(QStringLiteral("Bad, name"));
    Click(other->cmdNewList);
    EXPECT_EQ(TakeMessages().size(), 1u);
    EXPECT_EQ(other->cboListNames->currentText(), QStringLiteral("PLANETS"));
}

} // namespace
