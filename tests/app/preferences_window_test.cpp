// The main window with the preferences dialog and night vision: settings applied by "&OK" change
// the drawn graph, "&Defaults" then "&Cancel" change nothing, and night vision shows every picture
// in reds without touching what the pictures hold.
#include "dialogs/preferences/frm_preference.h"
#include "main_window_fixture.h"
#include "ui/night_vision.h"

#include "ui/windows_colour.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QColorDialog>
#include <QRadioButton>
#include <QTabWidget>

namespace apptest {
namespace {

QColor Colour(int rgb)
{
    return ui::ColourFromWindowsRgb(rgb);
}

class PreferencesWindowTest : public MainWindowTest {
protected:
    // Answers the preferences dialog with `edit`, and the colour dialog with `chosen`.
    void AnswerPreferences(std::function<int(frmPreference&)> edit, QColor chosen = {})
    {
        modals.SetHandler([this, edit, chosen](QDialog& dialog) {
            if (auto* progress = qobject_cast<RunProgressWindow*>(&dialog)) {
                ++runs;
                return progress->RunNow();
            }
            if (auto* colour = qobject_cast<QColorDialog*>(&dialog)) {
                colour->setCurrentColor(chosen);
                return int(QDialog::Accepted);
            }
            if (auto* preferences = dynamic_cast<frmPreference*>(&dialog))
                return edit(*preferences);
            return int(QDialog::Rejected);
        });
    }

    QImage ShownGraph() const { return Child<ui::PictureArea>("picGraph")->grab().toImage(); }
};

TEST_F(PreferencesWindowTest, SettingsAppliedByOkChangeTheDrawnGraph)
{
    Start();
    const data::Preferences& p = window->Preferences().WorkingPreferences;
    ASSERT_EQ(GraphPixel(0, -1.5).name(), Colour(p.NIGHTCOLOUR).name());
    const int linePixels = State().Geometry.LinePixels;
    const QColor navy(10, 20, 90);
    AnswerPreferences(
        [](frmPreference& dialog) {
            dialog.findChild<QRadioButton*>("optVeryThick")->click();
            dialog.tabPreferences->setCurrentIndex(5);
            emit dialog.findChild<ui::PictureArea*>("picNightColour")->DoubleClicked(Qt::LeftButton, 1, 1);
            return int(QDialog::Accepted);
        },
        navy);
    Child<QAction>("mnuPreferences")->trigger();
    Settle();
    EXPECT_EQ(p.NIGHTCOLOUR, ui::WindowsRgbFromColour(navy));
    EXPECT_EQ(GraphPixel(0, -1.5).name(), navy.name());
    EXPECT_GT(State().Geometry.LinePixels, linePixels);
    EXPECT_EQ(runs, 1) << "display settings redraw from the table";
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("NOCTIG.DAT")))) << "only Save writes the file";
}

TEST_F(PreferencesWindowTest, DefaultsThenCancelChangesNothing)
{
    WriteSettings({{"NIGHTCOLOUR", "255"}, {"DAYPIXELS", "3"}});
    Start();
    const data::Preferences before = window->Preferences().WorkingPreferences;
    const QByteArray file = folder.read(QStringLiteral("NOCTIG.DAT"));
    AnswerPreferences([](frmPreference& dialog) {
        dialog.cmdDefaults->click();
        EXPECT_EQ(dialog.Copy().NIGHTCOLOUR, data::Preferences().NIGHTCOLOUR);
        return int(QDialog::Rejected);
    });
    Child<QAction>("mnuPreferences")->trigger();
    Settle();
    EXPECT_EQ(window->Preferences().WorkingPreferences, before);
    EXPECT_EQ(GraphPixel(0, -1.5).name(), QColor(255, 0, 0).name());
    EXPECT_EQ(folder.read(QStringLiteral("NOCTIG.DAT")), file);
}

TEST_F(PreferencesWindowTest, NightVisionShowsTheGraphInRedsAndBack)
{
    Start();
    const QImage held = GraphImage();
    const QPoint night = testsupport::PicturePoint(State().Geometry, 0, -1.5);
    const QPoint day = testsupport::PicturePoint(State().Geometry, 0, -7.5);
    ASSERT_EQ(ShownGraph().pixelColor(night), held.pixelColor(night));

    Child<QAction>("mnuNightVision")->trigger();
    Settle();
    EXPECT_TRUE(ui::NightVisionOn());
    EXPECT_EQ(window->Preferences().WorkingPreferences.NIGHTVISION, -1);
    const QImage shown = ShownGraph();
    for (const QPoint& at : {night, day, QPoint(0, 0), QPoint(shown.width() / 2, shown.height() / 2)}) {
        const QColor colour = shown.pixelColor(at);
        EXPECT_EQ(colour.green(), 0);
        EXPECT_EQ(colour.blue(), 0);
        EXPECT_EQ(colour, ui::NightVisionColour(held.pixelColor(at)));
    }
    EXPECT_GT(shown.pixelColor(day).red(), shown.pixelColor(night).red()) << "the day band stays the brighter";
    EXPECT_EQ(GraphImage(), held) << "the picture itself keeps its colours";
    const QColor window = QApplication::palette().color(QPalette::Window);
    EXPECT_EQ(window.green() + window.blue(), 0);

    Child<QAction>("mnuNightVision")->trigger();
    Settle();
    EXPECT_FALSE(ui::NightVisionOn());
    EXPECT_EQ(ShownGraph().pixelColor(night), held.pixelColor(night));
}

TEST_F(PreferencesWindowTest, NightVisionStartsFromTheSettingsFile)
{
    WriteSettings({{"NIGHTVISION", "-1"}});
    Start();
    EXPECT_TRUE(ui::NightVisionOn());
    EXPECT_TRUE(Child<QAction>("mnuNightVision")->isChecked());
    EXPECT_EQ(Child<QAction>("mnuNightVision")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    // Turned off in the preferences.
    AnswerPreferences([](frmPreference& dialog) {
        dialog.tabPreferences->setCurrentIndex(6);
        dialog.findChild<QCheckBox*>("chkNightVision")->setChecked(false);
        return int(QDialog::Accepted);
    });
    Child<QAction>("mnuPreferences")->trigger();
    EXPECT_FALSE(ui::NightVisionOn());
    EXPECT_FALSE(Child<QAction>("mnuNightVision")->isChecked());
}

} // namespace
} // namespace apptest
