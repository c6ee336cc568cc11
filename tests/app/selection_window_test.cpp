// The selection window opened from "&Select": each graph type chosen there is drawn by the main
// window, with the dates, the site and the haze it handed back.
#include "dialogs/editors/frm_alt_mask.h"
#include "dialogs/editors/frm_position.h"
#include "dialogs/editors/frm_site.h"
#include "dialogs/selection/frm_input_objects.h"
#include "data/graph_dates.h"
#include "main_window_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace apptest {
namespace {

// Every test here opens the selection window from the main window's cmdSelect button, and the
// handler below answers it synchronously inside that click.
class SelectionWindowMainTest : public MainWindowTest {
protected:
    // Answers the selection window with `choose`, then its draw button.
    void AnswerSelection(std::function<void(frmInputObjects&)> choose)
    {
        // OnOtherDialogs still runs and counts progress windows, so only the remaining dialogs
        // reach this lambda; any dialog that is not the selection window is rejected.
        OnOtherDialogs([choose](QDialog& dialog) {
            if (auto* selection = dynamic_cast<frmInputObjects*>(&dialog)) {
                choose(*selection);
                selection->cmdDraw->click();
                // Returns whatever result the draw button's click left on the dialog, as exec
                // would.
                return selection->result();
            }
            return int(QDialog::Rejected);
        });
    }
};

TEST_F(SelectionWindowMainTest, EachTypeChosenThereIsDrawn)
{
    // The assertion after Start needs cmdSelect visible, and this setting is what it depends on
    // here; both files are written before Start builds the window.
    WriteSettings({{"SELECTIONBUTTON", "-1"}});
    WriteFixedObjects();
    Start();
    ASSERT_TRUE(Child<QPushButton>("cmdSelect")->isVisible());
    struct Case {
        // A pointer to one of the dialog's radio-button members, so one loop can press each option
        // in turn.
        QRadioButton* frmInputObjects::*option;
        graph::GraphType type;
    } cases[] = {{&frmInputObjects::optSun, graph::GraphType::Sun},
                 {&frmInputObjects::optFixed, graph::GraphType::Fixed},
                 {&frmInputObjects::optPlanet, graph::GraphType::Planet},
                 {&frmInputObjects::optAllPlanets, graph::GraphType::AllPlanets},
                 {&frmInputObjects::optLunar, graph::GraphType::LunarCalendar},
                 {&frmInputObjects::optWorld, graph::GraphType::WorldMap},
                 {&frmInputObjects::optMoon, graph::GraphType::Moon}};
    // All seven choices run on the same window, so each selection starts from the type the
    // previous pass drew. The lambda captures `c` by reference, which holds only because the
    // handler runs during the click on the next line.
    for (const Case& c : cases) {
        AnswerSelection([&c](frmInputObjects& window) { (window.*c.option)->click(); });
        Child<QPushButton>("cmdSelect")->click();
        Settle();
        EXPECT_EQ(State().Type, c.type) << graph::GraphTypeName(c.type).toStdString();
        EXPECT_TRUE(State().EphemerisCurrent) << graph::GraphTypeName(c.type).toStdString();
        EXPECT_EQ(Child<QComboBox>("cboType")->currentText(), graph::GraphTypeName(c.type));
    }
    // Checked once after the loop, so no message may appear in any of the seven draws.
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
}

// The selection window's detail buttons open the data editors; an object chosen there is the one
// the selection draws.
TEST_F(SelectionWindowMainTest, DetailButtonsOpenTheEditorsAndTheirChoiceIsDrawn)
{
    WriteFixedObjects();
    WriteSettings({{"PREFEROBJECT", "Fixed"}, {"FIXED", "Orion nebula"}});
    Start();
    QStringList opened;
    OnOtherDialogs([&opened](QDialog& dialog) {
        if (auto* selection = dynamic_cast<frmInputObjects*>(&dialog)) {
            selection->optFixed->click();
            // Each editor opens as a nested modal while this handler is still running and comes
            // back through the same handler below; the click order fixes the order compared
            // against `opened`.
            for (QPushButton* button : {selection->cmdSiteDetails, selection->cmdMask, selection->cmdObjectDetails}) {
                EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
                button->click();
            }
            selection->cmdDraw->click();
            return selection->result();
        }
        opened << dialog.objectName();
        // Only the position editor is answered with OK, switching the fixed object from the
        // settings' Orion nebula to the Pleiades; the site and mask editors are rejected.
        if (auto* editor = dynamic_cast<frmPosition*>(&dialog)) {
            const QList<QListWidgetItem*> items = editor->lbxNames->findItems(QStringLiteral("Pleiades"), Qt::MatchExactly);
            EXPECT_EQ(items.size(), 1);
            if (!items.isEmpty())
                editor->lbxNames->setCurrentItem(items.front());
            editor->cmdOK->click();
            return editor->result();
        }
        return int(QDialog::Rejected);
    });
    Child<QPushButton>("cmdSelect")->click();
    Settle();
    EXPECT_EQ(opened, QStringList({"frmSite", "frmAltMask", "frmPosition"}));
    EXPECT_EQ(State().Type, graph::GraphType::Fixed);
    EXPECT_EQ(State().Fixed.name, QStringLiteral("Pleiades"));
}

TEST_F(SelectionWindowMainTest, DatesAndSiteComeBackFromTheWindow)
{
    WriteSettings({{"INPUTBAR", "0"}});
    Start();
    // `runs` already counts the run of Start's first draw, so only the runs caused by the
    // selection are compared.
    const int before = runs;
    AnswerSelection([](frmInputObjects& window) {
        window.txtStart->setText(QStringLiteral("1-Apr-2026"));
        // setText does not emit textEdited, which Qt sends only for user edits, so both signals
        // are raised by hand as typing would.
        emit window.txtStart->textEdited(window.txtStart->text());
        emit window.txtStart->editingFinished();
        window.txtFinish->setText(QStringLiteral("1-Jun-2026"));
        emit window.txtFinish->textEdited(window.txtFinish->text());
        emit window.txtFinish->editingFinished();
    });
    Child<QPushButton>("cmdSelect")->click();
    Settle();
    EXPECT_EQ(State().StartDate, data::JulianOfDate(QDate(2026, 4, 1)));
    EXPECT_EQ(State().FinishDate, data::JulianOfDate(QDate(2026, 6, 1)));
    EXPECT_EQ(runs, before + 1) << "new dates need a new run";

    // The same selection again keeps the table.
    AnswerSelection([](frmInputObjects&) {});
    Child<QPushButton>("cmdSelect")->click();
    Settle();
    EXPECT_EQ(runs, before + 1);
    // "&Cancel" changes nothing.
    modals.SetHandler([](QDialog&) { return int(QDialog::Rejected); });
    const data::Preferences working = window->Preferences().WorkingPreferences;
    Child<QPushButton>("cmdSelect")->click();
    EXPECT_EQ(window->Preferences().WorkingPreferences, working);
}

} // namespace
} // namespace apptest
