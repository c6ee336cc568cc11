// The mask editor end to end: levels typed and checked, colours from the colour dialog, masks
// added, saved, deleted and compacted, the "Haze" pseudo-mask saved to the settings, and the mask
// in use after OK.
#include "data/altitude_masks_file.h"
#include "data/settings_file.h"
#include "dialogs/editors/frm_alt_mask.h"
#include "support/editor_answers.h"
#include "ui/windows_colour.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Trees is a cleared mask with only its first level set: 15 degrees, shown, with stored screen
// colour 255 and print colour 0. Later tests compare the stored record with this value as a whole.
data::AltitudeMask Trees()
{
    data::AltitudeMask mask = data::ClearedMask(QStringLiteral("Trees"));
    mask.levels[0] = 15;
    mask.screenColours[0] = 255;
    mask.printColours[0] = 0;
    mask.active[0] = data::LevelShown;
    return mask;
}

// Each editor is built from the folder and from working, and the tests read working afterwards to
// see what OK or Save changed. The constructor sets the haze to 5 and writes Trees as record 1
// before any editor opens.
class MaskEditorTest : public testsupport::EditorTest {
protected:
    MaskEditorTest()
    {
        working.CurrentHaze = 5;
        working.OBJECTHAZECOLOUR = 0x00FFFF;
        data::WriteAltitudeMask(folder.path(), Trees(), 1);
    }

    // Each call builds a new editor that reads the files as they are at that moment.
    std::unique_ptr<frmAltMask> Open()
    {
        auto editor = std::make_unique<frmAltMask>(folder.path(), working);
        Show(*editor);
        return editor;
    }

    // Settle lets the colour dialog opened by the double-click take its queued answer from
    // colourChoices.
    static void DoubleClick(QWidget* box)
    {
        QTest::mouseDClick(box, Qt::LeftButton);
        Settle();
    }

    data::AltitudeMask Stored(int record) const { return data::ReadAltitudeMask(folder.path(), record).value(); }

    data::Preferences working;
};

// With no CurrentMask set, the editor opens on "Haze", which is listed before the masks from the
// file. Haze shows CurrentHaze as its only editable level and cannot be deleted.
TEST_F(MaskEditorTest, OpensOnTheMaskInUseWithHazeFirst)
{
    auto haze = Open();
    EXPECT_EQ(haze->windowTitle(), QStringLiteral("Altitude mask"));
    EXPECT_EQ(Entries(haze->lbxMasks), (QStringList{"Haze", "Trees"}));
    EXPECT_EQ(haze->lblMaskName->text(), QStringLiteral("Haze"));
    EXPECT_EQ(haze->txtLevel[0]->text(), QStringLiteral("5"));
    // "Haze" has one level.
    EXPECT_TRUE(haze->txtLevel[0]->isEnabled());
    EXPECT_FALSE(haze->txtLevel[1]->isEnabled());
    EXPECT_FALSE(haze->cmdDelete->isEnabled());

    working.CurrentMask = QStringLiteral("Trees");
    auto trees = Open();
    EXPECT_EQ(trees->lblMaskName->text(), QStringLiteral("Trees"));
    // The print label mirrors the level. A set level with a colour is fully checked, and an unset
    // level is partially checked and empty.
    EXPECT_EQ(trees->txtLevel[0]->text(), QStringLiteral("15"));
    EXPECT_EQ(trees->lblPrintLevel[0]->text(), QStringLiteral("15"));
    EXPECT_EQ(trees->chkActive[0]->checkState(), Qt::Checked);
    EXPECT_EQ(trees->chkActive[1]->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(trees->txtLevel[1]->text().isEmpty());
}

// The queued name answers the cmdNew prompt. The typed 10.4 is shown as 10 once focus leaves the
// box, and a level stays unchecked until its screen colour is chosen by double-click. A single
// click on a print box picks the print colour. Saving writes the mask as record 2 after Trees and
// makes it the mask in use.
TEST_F(MaskEditorTest, ANewMaskTakesLevelsAndColoursAndBecomesTheMaskInUse)
{
    auto editor = Open();
    names.push_back(QStringLiteral("Roofs"));
    Click(editor->cmdNew);
    EXPECT_EQ(editor->lblMaskName->text(), QStringLiteral("Roofs"));
    EXPECT_EQ(QApplication::focusWidget(), editor->txtLevel[0]);
    Type(editor->txtLevel[0], QStringLiteral("10.4"));
    Type(editor->txtLevel[1], QStringLiteral("25"));
    Focus(editor->cmdSave);
    EXPECT_EQ(editor->txtLevel[0]->text(), QStringLiteral("10"));
    EXPECT_EQ(editor->lblPrintLevel[1]->text(), QStringLiteral("25"));
    // A level just set is set but not shown until it has a colour.
    EXPECT_EQ(editor->chkActive[1]->checkState(), Qt::Unchecked);
    colourChoices.push_back(QColor(0, 128, 0));
    DoubleClick(editor->picColour[1]);
    EXPECT_EQ(editor->chkActive[1]->checkState(), Qt::Checked);
    colourChoices.push_back(QColor(0, 0, 255));
    QTest::mouseClick(editor->picPrintColour[0], Qt::LeftButton);
    Settle();
    Click(editor->cmdSave);
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_EQ(working.CurrentMask, QStringLiteral("Roofs"));
    const data::AltitudeMask roofs = Stored(2);
    EXPECT_EQ(roofs.name, QStringLiteral("Roofs"));
    EXPECT_EQ(roofs.levels[0], 10);
    EXPECT_EQ(roofs.levels[1], 25);
    // Levels that were never typed are stored with the unset marker in both the level and the
    // active arrays.
    EXPECT_EQ(roofs.levels[2], data::UnsetLevel);
    EXPECT_EQ(roofs.screenColours[1], ui::WindowsRgbFromColour(QColor(0, 128, 0)));
    EXPECT_EQ(roofs.printColours[0], ui::WindowsRgbFromColour(QColor(0, 0, 255)));
    EXPECT_EQ(roofs.active[1], data::LevelShown);
    EXPECT_EQ(roofs.active[2], data::LevelUnset);
    EXPECT_EQ(Entries(editor->lbxMasks), (QStringList{"Haze", "Trees", "Roofs"}));

    // "Haze" and a blank name add nothing.
    names.push_back(QStringLiteral("Haze"));
    Click(editor->cmdNew);
    EXPECT_EQ(editor->lblMaskName->text(), QStringLiteral("Roofs"));
}

// A non-number is refused and then cleared, and an out-of-range number gets its own message. A
// colour needs its own level and the level below it to be set. After the refused 95, the colour
// for level 3 is refused because of level 2.
TEST_F(MaskEditorTest, LevelsAreCheckedAsTypedAndColoursNeedTheirLevels)
{
    working.CurrentMask = QStringLiteral("Trees");
    auto editor = Open();
    Type(editor->txtLevel[1], QStringLiteral("high"));
    Focus(editor->txtLevel[2]);
    EXPECT_EQ(TakeMessages(), QStringList{"Altitude must be a number 1 - 90"});
    EXPECT_TRUE(editor->txtLevel[1]->text().isEmpty());
    Type(editor->txtLevel[1], QStringLiteral("95"));
    Focus(editor->txtLevel[2]);
    EXPECT_EQ(TakeMessages(), QStringList{"Altitude must be in range 1 to 90"});

    DoubleClick(editor->picColour[2]);
    EXPECT_EQ(TakeMessages(), QStringList{"Altitude not set for level 3"});
    Type(editor->txtLevel[2], QStringLiteral("40"));
    Focus(editor->txtLevel[3]);
    DoubleClick(editor->picColour[2]);
    EXPECT_EQ(TakeMessages(), QStringList{"Altitude not set for level 2"});

    // Emptying a level makes it and the one above unused, grey in the third state.
    Type(editor->txtLevel[1], QStringLiteral("30"));
    Focus(editor->txtLevel[3]);
    colourChoices.push_back(QColor(255, 0, 0));
    DoubleClick(editor->picColour[2]);
    EXPECT_EQ(editor->chkActive[2]->checkState(), Qt::Checked);
    Type(editor->txtLevel[1], QString());
    Focus(editor->txtLevel[3]);
    EXPECT_EQ(editor->chkActive[1]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(editor->chkActive[2]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(editor->txtLevel[2]->text(), QStringLiteral("40"));
    EXPECT_EQ(editor->picColour[2]->palette().color(QPalette::Window),
              ui::ColourFromWindowsRgb(data::UnsetLevelColour));
}

// Levels out of sequence cannot be saved: OK closes with "Haze" in use.
TEST_F(MaskEditorTest, OkWithLevelsOutOfSequenceLeavesHazeInUse)
{
    working.CurrentMask = QStringLiteral("Trees");
    auto editor = Open();
    Type(editor->txtLevel[1], QStringLiteral("10"));
    Click(editor->cmdSave);
    EXPECT_EQ(TakeMessages(), QStringList{"Altitude for level 2 out of sequence"});
    // Another mask is shown only once the levels can be saved.
    for (int i = 0; i < 2; ++i) {
        ClickEntry(editor->lbxMasks, QStringLiteral("Haze"));
        EXPECT_EQ(TakeMessages(), QStringList{"Altitude for level 2 out of sequence"});
        EXPECT_EQ(editor->lblMaskName->text(), QStringLiteral("Trees"));
    }
    Click(editor->cmdOK);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(working.CurrentMask, QStringLiteral("Haze"));
    EXPECT_EQ(Stored(1), Trees());
}

// Saving "Haze" changes the settings' haze level and leaves ALTMASK.DAT alone.
TEST_F(MaskEditorTest, SavingHazeWritesTheSettings)
{
    const QByteArray masks = folder.read(QStringLiteral("ALTMASK.DAT"));
    auto editor = Open();
    Type(editor->txtLevel[0], QStringLiteral("8"));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_EQ(working.CurrentHaze, 8);
    EXPECT_EQ(data::ParseSettingsBytes(folder.read(QStringLiteral("NOCTIG.DAT"))).CurrentHaze, 8);
    EXPECT_EQ(folder.read(QStringLiteral("ALTMASK.DAT")), masks);
}

// Eleven extra copies of Trees make 12 records. After each deletion the editor shows Haze. The
// count stays at 12 while the editor is open and drops to 1 once Cancel closes it.
TEST_F(MaskEditorTest, DeletingShowsHazeAndElevenDeletionsCompactTheFile)
{
    for (int i = 0; i < 11; ++i)
        data::WriteAltitudeMask(folder.path(), Trees(), 2 + i);
    working.CurrentMask = QStringLiteral("Trees");
    auto editor = Open();
    for (int i = 0; i < 11; ++i) {
        ClickEntry(editor->lbxMasks, QStringLiteral("Trees"));
        Click(editor->cmdDelete);
    }
    EXPECT_EQ(editor->lblMaskName->text(), QStringLiteral("Haze"));
    EXPECT_EQ(Entries(editor->lbxMasks), (QStringList{"Haze", "Trees"}));
    EXPECT_EQ(data::AltitudeMaskCount(folder.path()), 12);
    Click(editor->cmdCancel);
    EXPECT_EQ(data::AltitudeMaskCount(folder.path()), 1);
}

} // namespace
