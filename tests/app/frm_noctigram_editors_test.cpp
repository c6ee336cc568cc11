// The "&Edit" menu's editors from the main window: what the window takes up from each, and the
// graph drawn afterwards from the records as edited.
#include "data/altitude_masks_file.h"
#include "data/elements_file.h"
#include "dialogs/editors/frm_alt_mask.h"
#include "dialogs/editors/frm_elements.h"
#include "dialogs/editors/frm_obj_list.h"
#include "dialogs/editors/frm_position.h"
#include "dialogs/editors/frm_site.h"
#include "main_window_fixture.h"
#include "support/editor_answers.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <deque>

namespace {

using apptest::MainWindowTest;

class EditMenuTest : public MainWindowTest {
protected:
    // Each editor the menu opens is handed to `edit`, which works it as the user would and
    // returns its result; progress windows run, and the input box answers with `names`.
    void OnEditor(std::function<int(QDialog&)> edit)
    {
        OnOtherDialogs([this, edit](QDialog& dialog) {
            if (auto* input = qobject_cast<QInputDialog*>(&dialog))
                return testsupport::AnswerInputBox(*input, names);
            ++editorsOpened;
            EXPECT_TRUE(State().DialogOpen);
            return edit(dialog);
        });
    }

    static void Type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    static void Pick(QListWidget* list, const QString& name)
    {
        const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        list->setCurrentItem(items.front());
    }

    std::deque<QString> names;
    int editorsOpened = 0;
};

// A site added in the editor becomes the site of the graph, which is laid out again without a new run.
TEST_F(EditMenuTest, ASiteAddedInTheEditorIsTheSiteOfTheGraph)
{
    Start();
    const int runsBefore = runs;
    names.push_back(QStringLiteral("Kitt Peak"));
    OnEditor([](QDialog& dialog) {
        auto& editor = dynamic_cast<frmSite&>(dialog);
        EXPECT_EQ(editor.txtName->text(), QStringLiteral("London"));
        editor.cmdNew->click();
        Type(editor.txtWestLongitude, QStringLiteral("111.6"));
        Type(editor.txtLatitude, QStringLiteral("31.96"));
        Type(editor.txtHoursFromUT, QStringLiteral("-7"));
        editor.cmdOK->click();
        return editor.result();
    });
    Child<QAction>("mnuSiteDetails")->trigger();
    Settle();
    EXPECT_EQ(editorsOpened, 1);
    EXPECT_FALSE(State().DialogOpen);
    EXPECT_EQ(window->Preferences().WorkingPreferences.CurrentSite, QStringLiteral("Kitt Peak"));
    EXPECT_EQ(Child<QComboBox>("cboWhere")->currentText(), QStringLiteral("Kitt Peak"));
    EXPECT_EQ(State().Site.SiteName, QStringLiteral("Kitt Peak"));
    EXPECT_NEAR(State().Site.westLongitudeDeg, 111.6, 1e-5);
    EXPECT_DOUBLE_EQ(State().Site.hoursFromUt, -7);
    EXPECT_TRUE(State().LayoutCurrent);
    EXPECT_EQ(runs, runsBefore);
}

// An object edited in its editor is the object of the next graph, computed again.
TEST_F(EditMenuTest, AnEditedFixedObjectIsDrawnAsEdited)
{
    WriteFixedObjects();
    WriteSettings({{"PREFEROBJECT", "Fixed"}, {"FIXED", "Pleiades"}});
    Start();
    ASSERT_EQ(State().Type, graph::GraphType::Fixed);
    const int runsBefore = runs;
    OnEditor([](QDialog& dialog) {
        auto& editor = dynamic_cast<frmPosition&>(dialog);
        Pick(editor.lbxNames, QStringLiteral("Orion nebula"));
        Type(editor.txtDecDegrees, QStringLiteral("-6"));
        editor.cmdOK->click();
        return editor.result();
    });
    Child<QAction>("mnuFixedObjects")->trigger();
    Settle();
    EXPECT_EQ(window->Preferences().WorkingPreferences.CurrentFixed, QStringLiteral("Orion nebula"));
    EXPECT_EQ(Child<QComboBox>("cboWhat")->currentText(), QStringLiteral("Orion nebula"));
    EXPECT_EQ(State().Fixed.name, QStringLiteral("Orion nebula"));
    EXPECT_NEAR(State().Fixed.declination * 180 / M_PI, -(6 + 23 / 60.0 + 28 / 3600.0), 1e-6);
    EXPECT_TRUE(State().EphemerisCurrent);
    EXPECT_EQ(runs, runsBefore + 1);
}

// Choosing a moving object in its editor switches the graph to it.
TEST_F(EditMenuTest, AMovingObjectChosenInTheEditorBecomesTheGraphType)
{
    astro::OrbitalElements encke;
    encke.name = "Encke";
    encke.perihelionDate = 2460600.5;
    encke.argumentOfPerihelion = 186.5;
    encke.ascendingNode = 334.6;
    encke.inclination = 11.3;
    encke.perihelionDistance = 0.34;
    encke.eccentricity = 0.847;
    encke.absoluteMagnitude = 11;
    encke.magnitudeConstant = 6;
    data::WriteOrbitalElements(folder.path(), encke, 1);
    Start();
    OnEditor([](QDialog& dialog) {
        auto& editor = dynamic_cast<frmElements&>(dialog);
        Pick(editor.lbxNames, QStringLiteral("Encke"));
        editor.cmdOK->click();
        return editor.result();
    });
    Child<QAction>("mnuMovingObjects")->trigger();
    Settle();
    EXPECT_EQ(window->Preferences().WorkingPreferences.CurrentType, QStringLiteral("Moving"));
    EXPECT_EQ(State().Type, graph::GraphType::Moving);
    EXPECT_EQ(State().Moving.name, "Encke");
    EXPECT_TRUE(State().EphemerisCurrent);
}

// A list chosen in the list editor is the list of the next graph; Cancel leaves the type alone.
TEST_F(EditMenuTest, AListChosenInTheEditorBecomesTheGraphType)
{
    folder.write(QStringLiteral("LIST.DAT"), "\"PLANETS,P:Mars,P:Venus\"\r\n\"Bright,P:Jupiter\"\r\n");
    Start();
    OnEditor([](QDialog& dialog) { return dynamic_cast<frmObjList&>(dialog).result(); });
    Child<QAction>("mnuLists")->trigger();
    Settle();
    EXPECT_EQ(State().Type, graph::GraphType::Moon);

    OnEditor([](QDialog& dialog) {
        auto& editor = dynamic_cast<frmObjList&>(dialog);
        const int bright = editor.cboListNames->findText(QStringLiteral("Bright"));
        editor.cboListNames->setCurrentIndex(bright);
        emit editor.cboListNames->activated(bright);
        editor.cmdOK->click();
        return editor.result();
    });
    Child<QAction>("mnuLists")->trigger();
    Settle();
    EXPECT_EQ(window->Preferences().WorkingPreferences.CurrentList, QStringLiteral("Bright"));
    EXPECT_EQ(State().Type, graph::GraphType::List);
    EXPECT_EQ(Child<QComboBox>("cboWhat")->currentText(), QStringLiteral("Bright"));
}

// The mask button opens the mask editor and shows the mask chosen in it.
TEST_F(EditMenuTest, TheMaskButtonShowsTheMaskChosen)
{
    data::AltitudeMask trees = data::ClearedMask(QStringLiteral("Trees"));
    trees.levels[0] = 20;
    trees.active[0] = data::LevelShown;
    trees.screenColours[0] = 255;
    data::WriteAltitudeMask(folder.path(), trees, 1);
    WriteSettings({{"PREFEROBJECT", "Sun"}, {"USEOBJECTCOLOUR", "-1"}});
    Start();
    OnEditor([](QDialog& dialog) {
        auto& editor = dynamic_cast<frmAltMask&>(dialog);
        Pick(editor.lbxMasks, QStringLiteral("Trees"));
        editor.cmdOK->click();
        return editor.result();
    });
    Child<QPushButton>("cmdChooseMask")->click();
    Settle();
    EXPECT_EQ(window->Preferences().WorkingPreferences.CurrentMask, QStringLiteral("Trees"));
    EXPECT_EQ(State().Mask.name, QStringLiteral("Trees"));
    EXPECT_TRUE(State().MaskShown);
}

} // namespace
