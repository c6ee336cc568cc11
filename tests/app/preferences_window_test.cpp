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
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
        OnOtherDialogs([edit, chosen](QDialog& dialog) {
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

// What the window shows before and after a change: the graph's picture, its text frame, and the
// graph as it reaches the screen.
struct Pictures {
    QImage graph;
    QImage frame;
    QImage shown;
};

// The first hour of line 0's evening (from the graph's first hour towards midnight) at which the
// picture holds `colour`; 99 when it never does.
double FirstHourIn(const QImage& image, const graph::GraphGeometry& g, const QColor& colour)
{
    for (double hours = g.FirstHour; hours < 0; hours += 1.0 / g.HourPixels)
        if (image.pixelColor(testsupport::PicturePoint(g, 0, hours)) == colour)
            return hours;
    return 99;
}

// The first pixel of the picture in `colour`, scanning by rows; (-1, -1) when there is none.
QPoint FirstPixelIn(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return {x, y};
    return {-1, -1};
}

// For each tab, one of its settings changed as a user would (the control set, "&OK" pressed). Tabs
// that hold a setting of the darkness graph change the graph the window draws, where the settings
// say; the others (the lunar calendar, the import and export defaults, the sky views and the world
// map) change nothing drawn on it, and their setting is in force afterwards.
TEST_F(PreferencesWindowTest, EachTabsSettingsReachTheGraphOrTheSettingsInForce)
{
    enum Tab {
        Startup, TimetableDisplay, AllPlanets, Lunar, Objects, Colours,
        General, Database, Lines, Sky, World, Background
    };
    const QColor chosen(10, 200, 30); // what the colour dialog answers
    using Edit = std::function<void(frmPreference&)>;
    // Checks the pictures of a graph tab; `p` is the settings in force after "&OK".
    using Where = std::function<void(const Pictures& before, const Pictures& after, const graph::GraphGeometry& g,
                                     const data::Preferences& p)>;
    const auto click = [](const char* name) {
        return [name](frmPreference& dialog) { dialog.findChild<QAbstractButton*>(name)->click(); };
    };
    const auto doubleClick = [](const char* name) {
        return [name](frmPreference& dialog) {
            emit dialog.findChild<ui::PictureArea*>(name)->DoubleClicked(Qt::LeftButton, 1, 1);
        };
    };
    const struct {
        Tab tab;
        std::initializer_list<std::pair<const char*, const char*>> settings;
        Edit edit;
        Where where;                                           // graph tabs
        std::function<bool(const data::Preferences&)> inForce; // the others
    } cases[] = {
        {Startup, {{"PREFEROBJECT", "Moon"}},
         [](frmPreference& dialog) {
             QComboBox* type = dialog.findChild<QComboBox*>("cboObjectType");
             type->setEditText(QStringLiteral("Sun"));
             emit type->lineEdit()->editingFinished();
         },
         [this](const Pictures&, const Pictures&, const graph::GraphGeometry&, const data::Preferences&) {
             EXPECT_EQ(State().Type, graph::GraphType::Sun);
         },
         {}},
        // Night begins with the Sun at -12 degrees instead of -18: earlier in the evening.
        {TimetableDisplay, {{"PREFEROBJECT", "Moon"}}, click("optNautical"),
         [](const Pictures& before, const Pictures& after, const graph::GraphGeometry& g, const data::Preferences& p) {
             const QColor night = Colour(p.NIGHTCOLOUR);
             EXPECT_LT(FirstHourIn(after.graph, g, night), FirstHourIn(before.graph, g, night) - 0.3);
         },
         {}},
        // Without their own colours the planets' marks are drawn in black.
        {AllPlanets, {{"PREFEROBJECT", "All Planets"}}, click("chkUseScreenColour"),
         [](const Pictures& before, const Pictures& after, const graph::GraphGeometry&, const data::Preferences& p) {
             const QPoint venus = FirstPixelIn(before.graph, Colour(p.VENUSCOLOUR));
             ASSERT_NE(venus, QPoint(-1, -1)) << "Venus is drawn in its colour";
             EXPECT_EQ(after.graph.pixelColor(venus), QColor(Qt::black));
             EXPECT_EQ(FirstPixelIn(after.graph, Colour(p.VENUSCOLOUR)), QPoint(-1, -1));
         },
         {}},
        {Lunar, {{"PREFEROBJECT", "Moon"}}, click("optSouthUp"), {},
         [](const data::Preferences& p) { return p.LUNARORIENTATION == -1; }},
        // The Moon's band takes the new colour where it had the old one.
        {Objects, {{"PREFEROBJECT", "Moon"}}, doubleClick("picMoonColour"),
         [chosen](const Pictures& before, const Pictures& after, const graph::GraphGeometry&,
                  const data::Preferences&) {
             const QPoint moon = FirstPixelIn(before.graph, Colour(data::Preferences().MOONCOLOUR));
             ASSERT_NE(moon, QPoint(-1, -1)) << "the Moon's band is drawn";
             EXPECT_EQ(after.graph.pixelColor(moon), chosen);
         },
         {}},
        // The evening twilight band takes the new colour.
        {Colours, {{"PREFEROBJECT", "Moon"}}, doubleClick("picTwilightColour"),
         [chosen](const Pictures& before, const Pictures& after, const graph::GraphGeometry& g,
                  const data::Preferences&) {
             const double twilight = FirstHourIn(before.graph, g, Colour(data::Preferences().TWILIGHTCOLOUR));
             ASSERT_LT(twilight, 0) << "the twilight band is drawn";
             EXPECT_EQ(after.graph.pixelColor(testsupport::PicturePoint(g, 0, twilight)), chosen);
         },
         {}},
        // Night vision: what reaches the screen turns to reds; the picture itself is unchanged.
        {General, {{"PREFEROBJECT", "Moon"}},
         [](frmPreference& dialog) { dialog.findChild<QCheckBox*>("chkNightVision")->setChecked(true); },
         [](const Pictures& before, const Pictures& after, const graph::GraphGeometry& g, const data::Preferences&) {
             EXPECT_EQ(after.graph, before.graph);
             const QPoint day = testsupport::PicturePoint(g, 0, -7.5);
             EXPECT_EQ(after.shown.pixelColor(day), ui::NightVisionColour(before.shown.pixelColor(day)));
             EXPECT_NE(after.shown.pixelColor(day), before.shown.pixelColor(day));
         },
         {}},
        {Database, {{"PREFEROBJECT", "Moon"}},
         [](frmPreference& dialog) {
             QLineEdit* file = dialog.findChild<QLineEdit*>("txtImportFile");
             file->setText(QStringLiteral("comets.txt"));
             emit file->editingFinished();
         },
         {}, [](const data::Preferences& p) { return p.IMPORTFILE.trimmed() == QStringLiteral("comets.txt"); }},
        // Sunday evening is a marked day: its line's evening end is marked in WEEKENDCOLOUR.
        {Lines, {{"PREFEROBJECT", "Moon"}}, click("chkShowWeekend"),
         [](const Pictures& before, const Pictures& after, const graph::GraphGeometry& g, const data::Preferences& p) {
             const QPoint evening = testsupport::PicturePoint(g, 0, g.FirstHour + 1.0 / g.HourPixels);
             EXPECT_NE(before.graph.pixelColor(evening), Colour(p.WEEKENDCOLOUR));
             EXPECT_EQ(after.graph.pixelColor(evening), Colour(p.WEEKENDCOLOUR));
         },
         {}},
        {Sky, {{"PREFEROBJECT", "Moon"}}, click("chkShowEquator"), {},
         [](const data::Preferences& p) { return p.SHOWEQUATOR != data::Preferences().SHOWEQUATOR; }},
        {World, {{"PREFEROBJECT", "Moon"}}, click("chkWorldGrids"), {},
         [](const data::Preferences& p) { return p.WORLDGRIDSON != data::Preferences().WORLDGRIDSON; }},
        {Background, {{"PREFEROBJECT", "Moon"}},
         [](frmPreference& dialog) {
             QLineEdit* limit = dialog.findChild<QLineEdit*>("txtStarMagLimit");
             limit->setText(QStringLiteral("4.25"));
             emit limit->editingFinished();
         },
         {}, [](const data::Preferences& p) { return p.STARMAGLIMIT == 4.2f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab);
        WriteSettings(c.settings);
        Start();
        const auto pictures = [this] {
            return Pictures{GraphImage(), Child<ui::PictureArea>("picFrame")->Image(), ShownGraph()};
        };
        const Pictures before = pictures();
        AnswerPreferences(
            [&c](frmPreference& dialog) {
                dialog.tabPreferences->setCurrentIndex(c.tab);
                c.edit(dialog);
                EXPECT_TRUE(dialog.lblHint->text().isEmpty()) << dialog.lblHint->text().toStdString();
                dialog.cmdOK->click();
                return dialog.result();
            },
            chosen);
        Child<QAction>("mnuPreferences")->trigger();
        Settle();
        const Pictures after = pictures();
        const data::Preferences& inForce = window->Preferences().WorkingPreferences;
        if (c.where) {
            EXPECT_TRUE(after.graph != before.graph || after.frame != before.frame || after.shown != before.shown);
            c.where(before, after, State().Geometry, inForce);
        } else {
            EXPECT_TRUE(c.inForce(inForce));
            EXPECT_EQ(after.graph, before.graph) << "nothing drawn on the graph changes";
            EXPECT_EQ(after.frame, before.frame);
        }
        window.reset();
    }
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
