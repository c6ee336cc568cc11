// The fixed-object editor end to end: adding, changing and deleting objects of POSITION.DAT, the
// checks of the position parts, and when a change is written.
#include "data/positions_file.h"
#include "dialogs/editors/frm_position.h"
#include "dialogs/import_export/frm_import.h"
#include "support/editor_answers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class FixedEditorTest : public testsupport::EditorTest {
protected:
    FixedEditorTest()
    {
        working.FIXED = QStringLiteral("Pleiades");
        // Records 1 to 3 are not in alphabetical order, so the sorted list below shows that the
        // editor sorts; M31 holds magnitude -100 for the empty-box check.
        data::WriteFixedObject(folder.path(), {"Orion nebula", "5", "35", "17", "-5", "23", "28", 2000, 4}, 1);
        data::WriteFixedObject(folder.path(), {"Pleiades", "3", "47", "0", "24", "7", "0", 2000, 1.6f}, 2);
        data::WriteFixedObject(folder.path(), {"M31", "0", "42", "44", "41", "16", "9", 2000, -100}, 3);
        // The editor hands the chosen object back through dialog as CurrentFixed.
        dialog = working;
    }

    std::unique_ptr<frmPosition> Open()
    {
        auto editor = std::make_unique<frmPosition>(folder.path(), working, dialog);
        Show(*editor);
        return editor;
    }

    // Reads POSITION.DAT itself, so a check here shows what the editor wrote.
    data::FixedObject Stored(int record) const { return data::ReadFixedObject(folder.path(), record).value(); }

    data::Preferences working;
    data::Preferences dialog;
};

TEST_F(FixedEditorTest, ShowsTheCurrentObjectWithItsPartsAsStored)
{
    // CurrentFixed takes precedence over FIXED; once it is cleared, the editor falls back to
    // Pleiades from FIXED.
    working.CurrentFixed = QStringLiteral("M31");
    auto editor = Open();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Fixed object positions"));
    // Names are listed alphabetically, not in record order.
    EXPECT_EQ(Entries(editor->lbxNames), (QStringList{"M31", "Orion nebula", "Pleiades"}));
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("M31"));
    EXPECT_EQ(editor->txtRaMinutes->text(), QStringLiteral("42"));
    EXPECT_EQ(editor->txtDecDegrees->text(), QStringLiteral("41"));
    EXPECT_EQ(editor->txtEquinox->text(), QStringLiteral("2000"));
    // An unknown magnitude shows as an empty box.
    EXPECT_TRUE(editor->txtMagnitude->text().isEmpty());

    working.CurrentFixed.clear();
    EXPECT_EQ(Open()->txtName->text(), QStringLiteral("Pleiades"));
}

TEST_F(FixedEditorTest, AddsAnObjectAtEquinox2000AndHandsItBack)
{
    auto editor = Open();
    // Queues the name that New gives the object.
    names.push_back(QStringLiteral("Vega"));
    Click(editor->cmdNew);
    // A new object starts at equinox 2000, with the focus on RA hours.
    EXPECT_EQ(editor->txtEquinox->text(), QStringLiteral("2000"));
    EXPECT_EQ(QApplication::focusWidget(), editor->txtRaHours);
    Type(editor->txtRaHours, QStringLiteral("18"));
    Type(editor->txtRaMinutes, QStringLiteral("36"));
    Type(editor->txtRaSeconds, QStringLiteral("56"));
    Type(editor->txtDecDegrees, QStringLiteral("38"));
    Type(editor->txtDecMinutes, QStringLiteral("47"));
    Type(editor->txtMagnitude, QStringLiteral("0.03"));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    // Vega is appended as record 4, after the three objects written in the constructor.
    const data::FixedObject vega = Stored(4);
    EXPECT_EQ(vega.name, QStringLiteral("Vega"));
    // Parts are stored as the text typed, not as numbers.
    EXPECT_EQ(vega.raSeconds, QStringLiteral("56"));
    // An empty seconds box is taken, and stored, as 0.
    EXPECT_EQ(vega.decSeconds, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(vega.magnitude, 0.03f);
    EXPECT_EQ(dialog.CurrentFixed, QStringLiteral("Vega"));
    EXPECT_TRUE(editor->ObjectChosen());
}

TEST_F(FixedEditorTest, EachPartCheckShowsItsMessageAndPutsTheFocusThere)
{
    struct Case {
        QLineEdit* frmPosition::*box;
        const char* typed;
        const char* message;
    };
    // Each part is checked for a non-number or a range; RA hours has both, listed as separate
    // cases.
    const Case cases[] = {
        {&frmPosition::txtRaHours, "x", "  RA hours must be a number "},
        {&frmPosition::txtRaHours, "25", "Hour range 0 to 24 exceeded "},
        {&frmPosition::txtRaMinutes, "61", "Minutes range 0 to 60 exceeded "},
        {&frmPosition::txtRaSeconds, "s", "  RA seconds must be a number "},
        {&frmPosition::txtDecDegrees, "-91", "Declination range -90 to + 90 exceeded "},
        {&frmPosition::txtDecMinutes, "m", "  Declination minutes must be a number "},
        {&frmPosition::txtDecSeconds, "99", "Seconds range 0 to 60 exceeded "},
        {&frmPosition::txtEquinox, "999", "Equinox must be between 1000 and 3000 "},
        {&frmPosition::txtMagnitude, "31", "Magnitude must be between -20 and 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh editor on Pleiades for each case, so only the one box typed differs.
        auto editor = Open();
        QLineEdit* box = (*editor).*c.box;
        Type(box, QLatin1String(c.typed));
        Click(editor->cmdOK);
        EXPECT_EQ(TakeMessages(), QStringList{QLatin1String(c.message)});
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), box);
        // Record 2 keeps its stored parts after every refusal, so a refused OK writes nothing.
        EXPECT_EQ(Stored(2).raHours, QStringLiteral("3"));
        EXPECT_EQ(Stored(2).decSeconds, QStringLiteral("0"));
        EXPECT_FLOAT_EQ(Stored(2).equinox, 2000.0f);
    }
}

// Going back to the list writes the change; a refused part holds the object until corrected.
TEST_F(FixedEditorTest, TheListTakingTheFocusWritesTheChangeOrHoldsABadOne)
{
    auto editor = Open();
    // Changing the magnitude and then clicking another name writes the change without a question
    // and moves to that object.
    Type(editor->txtMagnitude, QStringLiteral("1.5"));
    ClickEntry(editor->lbxNames, QStringLiteral("M31"));
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_FLOAT_EQ(Stored(2).magnitude, 1.5f);
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("M31"));

    // The editor is on M31 now; 25 is refused when the focus leaves the box.
    Type(editor->txtRaHours, QStringLiteral("25"));
    Focus(editor->txtRaMinutes);
    EXPECT_EQ(TakeMessages(), QStringList{"Hour range 0 to 24 exceeded "});
    // While a part is refused the list does not switch objects, and the stored RA hours of M31
    // stay "0".
    ClickEntry(editor->lbxNames, QStringLiteral("Orion nebula"));
    EXPECT_EQ(TakeMessages(), QStringList{" There is a problem with the current Position. \n"
                                          "      Please correct it or use Delete Object.  "});
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("M31"));
    EXPECT_EQ(Stored(3).raHours, QStringLiteral("0"));
}

// "&Import Object" opens the import dialog for fixed objects and lists what it brought in; the
// change shown is written first.
TEST_F(FixedEditorTest, ImportObjectListsWhatTheImportWrote)
{
    auto editor = Open();
    Type(editor->txtMagnitude, QStringLiteral("1.7"));
    // Receives the dialog the editor opens: it checks that it is the import dialog and that 1.7
    // was already written, then writes Vega as an import would and returns Rejected.
    otherDialogs = [this](QDialog& shown) {
        EXPECT_NE(dynamic_cast<frmImport*>(&shown), nullptr);
        EXPECT_FLOAT_EQ(Stored(2).magnitude, 1.7f);
        data::WriteFixedObject(folder.path(), {"Vega", "18", "36", "56", "38", "47", "1", 2000, 0.03f}, 4);
        return int(QDialog::Rejected);
    };
    Click(editor->cmdImport);
    // Even with the dialog rejected the names are read again, so Vega appears, and the object
    // shown stays Pleiades.
    EXPECT_EQ(Entries(editor->lbxNames), (QStringList{"M31", "Orion nebula", "Pleiades", "Vega"}));
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Pleiades"));
}

// Deleting the preferred object leaves nothing chosen; then delete and the boxes say so.
TEST_F(FixedEditorTest, DeletingThePreferredObjectLeavesNothingChosen)
{
    auto editor = Open();
    // Deleting Pleiades, the FIXED object, blanks the name in its record, clears the boxes and
    // disables Delete.
    Click(editor->cmdDelete);
    EXPECT_TRUE(Stored(2).name.trimmed().isEmpty());
    EXPECT_TRUE(editor->txtName->text().isEmpty());
    EXPECT_FALSE(editor->cmdDelete->isEnabled());
    // With nothing chosen, focusing a box shows a prompt, and the name and equinox boxes word it
    // differently.
    Focus(editor->txtName);
    EXPECT_EQ(TakeMessages(), QStringList{"Please select an object from the list\n           or choose Add Object"});
    Focus(editor->txtEquinox);
    EXPECT_EQ(TakeMessages(), QStringList{"Please select an object from the list\n   or press the Add Object button "});
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{"Nothing selected"});
}

} // namespace
