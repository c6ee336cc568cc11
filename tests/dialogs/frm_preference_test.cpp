// The preferences dialog: its tabs and buttons, how each kind of control edits its key, the values
// it refuses, the colour dialog and the two pickers, and what "&Save" and "&Reload" do to the file.
#include "dialogs/preferences/frm_line_style.h"
#include "dialogs/preferences/frm_preference.h"
#include "dialogs/preferences/frm_symbol.h"

#include "data/positions_file.h"
#include "data/settings_file.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using testsupport::TempFolder;

// The values follow the tab order of tabPreferences, as the caption list in the first test shows;
// ShowTab passes them straight to setCurrentIndex.
enum Tab { Startup, TimetableDisplay, AllPlanets, Lunar, Objects, Colours, General, Database, Lines, Sky, World, Background };

// Each test gets its own temporary folder, a default PreferenceSet, the two recorders and a dialog
// opened on them. All of these are declared before `dialog`, so they are constructed before the
// constructor calls Open, and the dialog is destroyed first.
class PreferenceDialogTest : public testing::Test {
protected:
    PreferenceDialogTest() { Open(); }

    // Replaces the dialog with a fresh one reading the current set, so a test can change
    // set.WorkingPreferences and reopen to see how those values are taken in; reassigning the
    // unique_ptr destroys the old dialog.
    void Open()
    {
        dialog = std::make_unique<frmPreference>(set, folder.path());
    }

    // Finds a named child of the given type anywhere under the dialog; when none matches it
    // records a failure naming it and returns null.
    template <typename Widget>
    Widget* Child(const char* name) const
    {
        Widget* child = dialog->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Choosing a tab is what makes that tab's controls take their values from the copy, as the
    // test of out-of-range values shows.
    void ShowTab(Tab tab) { dialog->tabPreferences->setCurrentIndex(tab); }

    // Types into a box and leaves it.
    void Type(const char* box, const QString& text)
    {
        QLineEdit* line = Child<QLineEdit>(box);
        line->setText(text);
        // setText does not emit editingFinished, so the signal is emitted by hand to stand for the
        // user leaving the box.
        emit line->editingFinished();
    }

    // Does the same as Type for an editable combo box, whose editingFinished comes from its line
    // edit; lineEdit() is null for a combo box that is not editable.
    void Leave(const char* box, const QString& text)
    {
        QComboBox* combo = Child<QComboBox>(box);
        combo->setEditText(text);
        emit combo->lineEdit()->editingFinished();
    }

    // Stands for a left double-click at (1, 1) on the named picture.
    void DoubleClick(const char* box) { emit Child<ui::PictureArea>(box)->DoubleClicked(Qt::LeftButton, 1, 1); }

    // The dialog edits its own copy; the tests check that copy and compare it against the set's
    // members.
    const data::Preferences& Copy() const { return dialog->Copy(); }

    TempFolder folder;
    data::PreferenceSet set;
    ui::MessageRecorder messages;
    ui::ModalRecorder modals;
    std::unique_ptr<frmPreference> dialog;
};

TEST_F(PreferenceDialogTest, TwelveTabsOpeningOnTheTimetableDisplay)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Noctigram preferences"));
    QStringList captions;
    for (int i = 0; i < dialog->tabPreferences->count(); ++i)
        captions << dialog->tabPreferences->tabText(i);
    EXPECT_EQ(captions, (QStringList{"&Startup", "&Timetable display", "All &Planets", "&Lunar calendar",
                                     "Timetable &Objects", "Timetable colo&urs", "&Noctigram general", "&Database",
                                     "Timetable li&nes", "&Sky display", "&World map", "Sky &background"}));
    // The dialog opens on the second tab, not the first.
    EXPECT_EQ(dialog->tabPreferences->currentIndex(), TimetableDisplay);
    EXPECT_TRUE(Child<QRadioButton>("optLandscape")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>("optStandard")->isChecked());
    EXPECT_EQ(dialog->cmdSave->toolTip(), QStringLiteral("Save the settings for next time"));
}

TEST_F(PreferenceDialogTest, ValuesOutsideTheirButtonsShowTheStandardOne)
{
    // Each value matches none of its controls' choices, so the dialog must fall back to a standard
    // one.
    set.WorkingPreferences.DAYPIXELS = 0;
    set.WorkingPreferences.DISPLAY = QStringLiteral("Sideways");
    set.WorkingPreferences.CLICKONGRAPH = QStringLiteral("Nothing");
    set.WorkingPreferences.INPUTBAR = 7;
    set.WorkingPreferences.LUNARORIENTATION = 5;
    Open();
    EXPECT_TRUE(Child<QRadioButton>("optStandard")->isChecked());
    // A DAYPIXELS of 0 fits no thickness button, so optStandard is checked and the copy takes 6;
    // the same fall-back gives "Landscape" and "Horizon".
    EXPECT_EQ(Copy().DAYPIXELS, 6);
    EXPECT_EQ(Copy().DISPLAY, QStringLiteral("Landscape"));
    EXPECT_EQ(Copy().CLICKONGRAPH, QStringLiteral("Horizon"));
    // Tabs not yet shown keep the copy's values until they are chosen.
    EXPECT_EQ(Copy().INPUTBAR, 7);
    ShowTab(General);
    EXPECT_TRUE(Child<QRadioButton>("optBarNone")->isChecked());
    EXPECT_EQ(Copy().INPUTBAR, 0);
    ShowTab(Lunar);
    EXPECT_TRUE(Child<QRadioButton>("optByLatitude")->isChecked());
    EXPECT_EQ(Copy().LUNARORIENTATION, 0);
}

TEST_F(PreferenceDialogTest, ControlsWriteStraightIntoTheCopyAndNothingElse)
{
    // A snapshot of the working preferences, to show at the end that no control touched them.
    const data::Preferences working = set.WorkingPreferences;
    Child<QRadioButton>("optVeryThick")->click();
    EXPECT_EQ(Copy().DAYPIXELS, 10);
    // Typing 3 also moves the checked button to optThin, so the typed number and the buttons stay
    // in step.
    Type("txtDayPixels", QStringLiteral("3"));
    EXPECT_EQ(Copy().DAYPIXELS, 3);
    EXPECT_TRUE(Child<QRadioButton>("optThin")->isChecked());
    Child<QCheckBox>("chkFullFrame")->setChecked(true);
    EXPECT_EQ(Copy().FRAMETYPE, QStringLiteral("FullFrame"));
    Child<QRadioButton>("optNautical")->click();
    EXPECT_EQ(Copy().TWILIGHT, QStringLiteral("Nautical"));
    ShowTab(World);
    Child<QCheckBox>("chkWorldNightMode")->setChecked(true);
    // Checking the night-mode box writes 0 to WORLDDAYMODE, the opposite flag.
    EXPECT_EQ(Copy().WORLDDAYMODE, 0);
    ShowTab(Lines);
    DoubleClick("picMorning0");
    // A double-click on the first morning picture sets its mark to -1, the same on-value that
    // NIGHTVISION takes in the save test.
    EXPECT_EQ(Copy().MARKDAYMORN[0], -1);
    ShowTab(AllPlanets);
    Child<QCheckBox>("chkDisplayMars")->setChecked(false);
    EXPECT_EQ(Copy().DisplayMars, 0);
    EXPECT_EQ(set.WorkingPreferences, working);
}

TEST_F(PreferenceDialogTest, TypedNumbersAreCutToTheirStepsOrRefusedWithAHint)
{
    ShowTab(Background);
    Type("txtStarMagLimit", QStringLiteral("4.25"));
    // 4.25 is cut to 4.2, the box is rewritten to show it, and an accepted value leaves the hint
    // empty.
    EXPECT_FLOAT_EQ(Copy().STARMAGLIMIT, 4.2f);
    EXPECT_EQ(Child<QLineEdit>("txtStarMagLimit")->text(), QStringLiteral("4.2"));
    EXPECT_TRUE(dialog->lblHint->text().isEmpty());
    // Each case is out of range or not a number. The copy must stay unchanged and a hint must
    // appear. The hint is cleared between cases so each check sees only its own hint.
    struct Case {
        const char* box;
        const char* text;
    } refused[] = {{"txtStarMagLimit", "7"}, {"txtStarNameMagLimit", "2.6"}, {"txtMilkyStep", "0"},
                   {"txtZodiacStep", "many"}};
    for (const Case& c : refused) {
        const data::Preferences before = Copy();
        Type(c.box, QString::fromLatin1(c.text));
        EXPECT_EQ(Copy(), before) << c.box << " " << c.text;
        EXPECT_FALSE(dialog->lblHint->text().isEmpty()) << c.box;
        dialog->lblHint->clear();
    }
    Type("txtMilkyStep", QStringLiteral("12.9"));
    // 12.9 gives 12, so whole-number steps drop the fraction rather than round it.
    EXPECT_EQ(Copy().MILKYSTEP, 12);
    // The arrows step within the range.
    auto* arrows = Child<QWidget>("txtZodiacStepArrows");
    // The first tool button under the arrows widget is taken as the up arrow; after two clicks the
    // value must be 17.
    QToolButton* up = arrows->findChildren<QToolButton*>().front();
    for (int i = 0; i < 2; ++i)
        up->click();
    EXPECT_EQ(Copy().ZODIACSTEP, 17);

    ShowTab(Sky);
    Type("txtPrimeDirection", QStringLiteral("361"));
    // 361 is refused, not wrapped round, so PRIMEDIRECTION keeps 0.
    EXPECT_EQ(Copy().PRIMEDIRECTION, 0);
    Type("txtSkyZoom", QStringLiteral("2.5"));
    // 2.5 is above the zoom range, so SKYZOOM keeps 1.0 and the hint names the range.
    EXPECT_FLOAT_EQ(Copy().SKYZOOM, 1.0f);
    EXPECT_EQ(dialog->lblHint->text(), QStringLiteral("Zoom must be a number from 1.0 to 2.0"));
    Type("txtSkyZoom", QStringLiteral("1.25"));
    EXPECT_FLOAT_EQ(Copy().SKYZOOM, 1.25f);
    // None of these refusals opened a message box; they all went to the hint label.
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(PreferenceDialogTest, StartupDefaults)
{
    // Writes one fixed-object record into the dialog's folder so the combo box has an entry to
    // list.
    data::WriteFixedObject(folder.path(), {"Orion nebula", "5", "35", "17", "-5", "23", "28", 2000, 4}, 1);
    ShowTab(Startup);
    Leave("cboFixed", QStringLiteral("Not in the file at all, and far too long a name"));
    // A name not in the file is still accepted but is cut to 26 characters, and CurrentFixed
    // follows FIXED.
    EXPECT_EQ(Copy().FIXED, QStringLiteral("Not in the file at all, an"));
    EXPECT_EQ(Copy().CurrentFixed, Copy().FIXED);
    // The list is checked after the popup opens, and its first entry is the name of the record
    // written above.
    Child<QComboBox>("cboFixed")->showPopup();
    EXPECT_EQ(Child<QComboBox>("cboFixed")->itemText(0), QStringLiteral("Orion nebula"));
    Child<QComboBox>("cboFixed")->hidePopup();

    Leave("cboObjectType", QStringLiteral("Comet"));
    // An unknown type is refused with a hint and the copy keeps "All Planets"; the next name is
    // accepted once its surrounding spaces are trimmed.
    EXPECT_EQ(Copy().PREFEROBJECT, QStringLiteral("All Planets"));
    EXPECT_FALSE(dialog->lblHint->text().isEmpty());
    Leave("cboObjectType", QStringLiteral(" Meteor stream "));
    EXPECT_EQ(Copy().PREFEROBJECT, QStringLiteral("Meteor stream"));
    EXPECT_EQ(Copy().CurrentType, QStringLiteral("Meteor stream"));
    EXPECT_TRUE(dialog->lblHint->text().isEmpty());
    Leave("cboListOrder", QStringLiteral("Rise"));
    EXPECT_EQ(Copy().LISTORDER, QStringLiteral("Rise"));

    Type("txtHaze", QStringLiteral("75"));
    // Haze above 60 gives a message box instead of a hint, and HAZE drops to 5 rather than keeping
    // the old or the typed value.
    EXPECT_EQ(messages.LastText(), QStringLiteral("            Haze Level \n\nMaximum haze level is  60"));
    EXPECT_EQ(Copy().HAZE, 5);
    Type("txtHaze", QStringLiteral("12.5"));
    EXPECT_EQ(Copy().HAZE, 12); // halves to even
    EXPECT_EQ(Copy().CurrentHaze, 12);
    Type("txtStartOffset", QStringLiteral("-6000"));
    // An offset of -6000 is over 5000 in size, so it is refused with its own message box.
    EXPECT_EQ(messages.LastText(), QStringLiteral("            Graph days \n\nMaximum days for offset is  5000"));
    Type("txtStartDays", QStringLiteral("many"));
    EXPECT_EQ(dialog->lblHint->text(), QStringLiteral("Number of days shown must be a number"));
    // Only the haze and offset errors opened message boxes; the non-number went to the hint.
    EXPECT_EQ(messages.Messages().size(), 2u);
    Type("txtStartDays", QStringLiteral("365"));
    EXPECT_EQ(Copy().STARTDAYS, 365);
}

TEST_F(PreferenceDialogTest, ColoursSymbolsAndStylesComeFromTheirDialogs)
{
    // Answers every modal dialog by its type: the colour dialog picks (1, 2, 3), the symbol picker
    // 9, the style picker 4, and each is accepted.
    modals.SetHandler([](QDialog& opened) {
        if (auto* colour = qobject_cast<QColorDialog*>(&opened))
            colour->setCurrentColor(QColor(1, 2, 3));
        else if (auto* symbol = dynamic_cast<frmSymbol*>(&opened))
            symbol->Select(9);
        else if (auto* style = dynamic_cast<frmLineStyle*>(&opened))
            style->Select(4);
        return int(QDialog::Accepted);
    });
    ShowTab(Colours);
    DoubleClick("picNightColour");
    // Colours are stored as red + 256 × green + 65536 × blue, so (1, 2, 3) gives 1 + 512 + 196608
    // = 197121; the picture is repainted in that colour too.
    EXPECT_EQ(Copy().NIGHTCOLOUR, 1 + 256 * 2 + 65536 * 3);
    EXPECT_EQ(Child<ui::PictureArea>("picNightColour")->Image().pixelColor(10, 9), QColor(1, 2, 3));
    ShowTab(AllPlanets);
    DoubleClick("picSymbolMercury");
    EXPECT_EQ(Copy().MERCURYSYMBOL, 9);
    ShowTab(Lines);
    DoubleClick("picDawnGridStyle");
    EXPECT_EQ(Copy().DAWNGRIDSTYLE, 4);
    // The marked days show the new weekend colour at once; Friday evening is marked, Monday's not.
    DoubleClick("picWeekendColour");
    EXPECT_EQ(Child<ui::PictureArea>("picEvening4")->Image().pixelColor(9, 9), QColor(1, 2, 3));
    EXPECT_NE(Child<ui::PictureArea>("picEvening0")->Image().pixelColor(9, 9), QColor(1, 2, 3));
    // The clicked colour opens on a single click.
    ShowTab(TimetableDisplay);
    emit Child<ui::PictureArea>("picClickColour")->MousePressed(Qt::LeftButton, Qt::NoModifier, 1, 1);
    EXPECT_EQ(Copy().CLICKCOLOUR, 1 + 256 * 2 + 65536 * 3);

    // Cancelled dialogs keep the values.
    modals.SetHandler([](QDialog& opened) {
        // The symbol picker selects 2 before being rejected, to show that a rejected picker's
        // selection is thrown away.
        if (auto* symbol = dynamic_cast<frmSymbol*>(&opened))
            symbol->Select(2);
        return int(QDialog::Rejected);
    });
    const data::Preferences before = Copy();
    ShowTab(Colours);
    DoubleClick("picDayColour");
    ShowTab(AllPlanets);
    DoubleClick("picSymbolMercury");
    ShowTab(Lines);
    DoubleClick("picDayGridStyle");
    EXPECT_EQ(Copy(), before);

    ShowTab(Colours);
    // The standard colours reset NIGHTCOLOUR to its built-in value while CLICKCOLOUR, from another
    // tab, keeps the chosen colour.
    Child<QPushButton>("cmdStandardColours")->click();
    EXPECT_EQ(Copy().NIGHTCOLOUR, data::Preferences().NIGHTCOLOUR);
    EXPECT_EQ(Copy().CLICKCOLOUR, 1 + 256 * 2 + 65536 * 3);
}

TEST_F(PreferenceDialogTest, SaveWritesTheCopyAndReloadBringsTheFileBack)
{
    ShowTab(Background);
    Type("txtStarMagLimit", QStringLiteral("4.25"));
    ShowTab(General);
    Child<QCheckBox>("chkNightVision")->setChecked(true);
    // Saving puts the copy in SavedPreferences and in the settings file but leaves
    // WorkingPreferences as it was.
    dialog->cmdSave->click();
    EXPECT_EQ(set.SavedPreferences, Copy());
    EXPECT_NE(set.WorkingPreferences, Copy());

    // Byte for byte what the full rewrite writes for that record, and it reads back the same.
    TempFolder expected;
    // A record of built-in values with just the two changed fields, written by WritePreferences
    // into a second folder, gives the bytes the save must match.
    data::Preferences record;
    record.STARMAGLIMIT = 4.2f;
    record.NIGHTVISION = -1;
    ASSERT_TRUE(data::WritePreferences(expected.path(), record).ok);
    const QByteArray written = folder.read(QString::fromLatin1(data::SettingsFileName));
    EXPECT_EQ(written, expected.read(QString::fromLatin1(data::SettingsFileName)));
    // Each setting is written as its quoted key, a comma and its value, ending in CR LF.
    EXPECT_TRUE(written.contains("\"STARMAGLIMIT\",4.2\r\n"));
    EXPECT_TRUE(written.contains("\"NIGHTVISION\",-1\r\n"));
    EXPECT_FLOAT_EQ(data::ParseSettingsBytes(written).STARMAGLIMIT, 4.2f);

    // "&Reload" reads the file over SavedPreferences; "&Defaults" the built-in values.
    ShowTab(Background);
    Type("txtStarMagLimit", QStringLiteral("6"));
    // Defaults replaces the copy with DefaultPreferences and rewrites the boxes, so the box shows
    // 4.0 with one decimal.
    dialog->cmdDefaults->click();
    EXPECT_EQ(Copy(), set.DefaultPreferences);
    EXPECT_EQ(Child<QLineEdit>("txtStarMagLimit")->text(), QStringLiteral("4.0"));
    // SavedPreferences is cleared so that a 4.2 after the reload can only have come from the file.
    set.SavedPreferences = data::Preferences();
    dialog->cmdReload->click();
    EXPECT_FLOAT_EQ(Copy().STARMAGLIMIT, 4.2f);
    EXPECT_EQ(Copy().NIGHTVISION, -1);
    EXPECT_EQ(Child<QLineEdit>("txtStarMagLimit")->text(), QStringLiteral("4.2"));
}

TEST_F(PreferenceDialogTest, PickersReturnTheirStartingValueUnlessConfirmed)
{
    // The symbol picker starts on 5, the value it must return unless it is accepted.
    frmSymbol symbols(5);
    EXPECT_EQ(symbols.windowTitle(), QStringLiteral("Symbols"));
    ASSERT_EQ(symbols.picSymbols.size(), 21u);
    EXPECT_EQ(symbols.picSymbols[3]->size(), QSize(80, 30));
    // Pressing picture 11 selects symbol 12, so the pictures count from 0 and the symbols from 1.
    emit symbols.picSymbols[11]->MousePressed(Qt::LeftButton, Qt::NoModifier, 1, 1);
    // Chosen depends on the dialog's result: when rejected it returns the starting value, and when
    // accepted it returns the pressed one.
    symbols.setResult(QDialog::Rejected);
    EXPECT_EQ(symbols.Chosen(), 5);
    symbols.setResult(QDialog::Accepted);
    EXPECT_EQ(symbols.Chosen(), 12);

    // The five styles differ from one another along their sample lines.
    frmLineStyle styles(0);
    QList<QImage> lines;
    for (ui::PictureArea* sample : styles.picStyles)
        lines << sample->Image().copy(0, 6, sample->width(), 1);
    for (int a = 0; a < lines.size(); ++a)
        for (int b = a + 1; b < lines.size(); ++b)
            EXPECT_NE(lines[a], lines[b]) << a << " " << b;
}

} // namespace
