// The main window's menus, toolbar toggles, help file and about box.
#include "app/frm_about.h"
#include "main_window_fixture.h"
#include "ui/help_viewer.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace apptest {
namespace {

// Collects the texts of a menu's actions in their order and skips separators, so the expected
// lists below name only items a user can choose; a menu with no actions gives an empty list.
QStringList Items(const QMenu* menu)
{
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text();
    return items;
}

TEST_F(MainWindowTest, MenusHoldTheirItems)
{
    Start();
    QStringList titles;
    QList<QMenu*> menus;
    // Each action on the menu bar carries both its title and its drop-down menu, so menus[i] stays
    // paired with titles[i].
    for (QAction* action : window->menuBar()->actions()) {
        titles << action->text();
        menus << action->menu();
    }
    // ASSERT rather than EXPECT, because the indexing into menus below needs exactly these four
    // menus and would run past the list if there were fewer.
    ASSERT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    EXPECT_EQ(Items(menus[0]), (QStringList{"Printer &Setup", "Page &Layout", "&Print", "E&xit"}));
    EXPECT_EQ(Items(menus[1]), (QStringList{"&Site Details", "&Fixed Objects", "&Moving Objects", "&Lists",
                                            "&Altitude Masks", "Me&teor Streams", "&Export ncx", "&Import data",
                                            "&Preferences"}));
    EXPECT_EQ(Items(menus[2]), (QStringList{"&Night vision"}));
    EXPECT_EQ(Items(menus[3]), (QStringList{"&Help File", "&Samples", "&About"}));
}

TEST_F(MainWindowTest, WorldMapDisablesPrinting)
{
    Start();
    // Printing starts enabled, so the check after the type change sees it turned off.
    EXPECT_TRUE(Child<QAction>("mnuPrint")->isEnabled());
    // The world map turns off printing, page layout and the mask button all at once.
    Choose("cboType", QStringLiteral("World map"));
    EXPECT_FALSE(Child<QAction>("mnuPrint")->isEnabled());
    EXPECT_FALSE(Child<QAction>("mnuPageLayout")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("cmdChooseMask")->isEnabled());
}

TEST_F(MainWindowTest, TogglesRedrawFromTheTable)
{
    Start();
    // The first image is kept so that turning both toggles off again must give back the same
    // pixels.
    const QImage before = GraphImage();
    Child<QPushButton>("cmdDusk")->click();
    EXPECT_TRUE(State().DuskShown);
    const QImage withDusk = GraphImage();
    Child<QPushButton>("cmdGrid")->click();
    EXPECT_TRUE(State().GridShown);
    EXPECT_NE(GraphImage(), withDusk) << "the grid is drawn at once";
    Child<QPushButton>("cmdGrid")->click();
    Child<QPushButton>("cmdDusk")->click();
    EXPECT_FALSE(State().DuskShown || State().GridShown);
    EXPECT_EQ(GraphImage(), before);
    // runs is still the single start-up computation, so the toggles redraw from the table already
    // computed and start no new run.
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTest, HelpFileOpensInTheViewerOrIsReportedMissing)
{
    Start();
    // The recorder collects the paths the help viewer is asked to open, so the test can see
    // whether the viewer was used.
    ui::HelpViewerRecorder viewer;
    Child<QAction>("mnuHelpFile")->trigger();
    // With no help file in the program folder, the viewer is not called and a message names the
    // missing file instead.
    EXPECT_TRUE(viewer.OpenedPaths().empty());
    EXPECT_TRUE(messages.LastText().startsWith(QStringLiteral("Help file not found: ")));
    EXPECT_TRUE(messages.LastText().endsWith(QStringLiteral("Noctihelp.html")));

    folder.write(QStringLiteral("Noctihelp.html"), "<html></html>");
    // The message count is taken before the second trigger so the check at the end shows that
    // opening the file adds no message.
    const size_t shown = messages.Messages().size();
    Child<QAction>("mnuHelpFile")->trigger();
    ASSERT_EQ(viewer.OpenedPaths().size(), 1u);
    // Both paths go through cleanPath so different separators or dot segments cannot fail an
    // otherwise equal comparison.
    EXPECT_EQ(QDir::cleanPath(viewer.OpenedPaths().front()), QDir::cleanPath(folder.file("Noctihelp.html")));
    EXPECT_EQ(messages.Messages().size(), shown);
}

TEST_F(MainWindowTest, AboutBoxCarriesTheProgramsCaption)
{
    Start();
    Child<QAction>("mnuAbout")->trigger();
    ASSERT_FALSE(modals.Dialogs().empty());
    // The last recorded dialog is taken, since other modal dialogs may have been recorded before
    // it during start-up.
    EXPECT_EQ(modals.Dialogs().back().className, QStringLiteral("frmAbout"));
    EXPECT_EQ(modals.Dialogs().back().title, QStringLiteral("Noctigram 2.05"));
}

TEST(frmAbout, AnyKeyClosesIt)
{
    // A letter, Space and a function key are tried, each on a fresh box, so one key's close cannot
    // hide another key's failure.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_F5}) {
        frmAbout about(nullptr);
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
        // A key closes the box as accepted, not as rejected.
        EXPECT_EQ(about.result(), QDialog::Accepted) << key;
    }
}

TEST_F(MainWindowTest, ExitAndEscapeCloseTheWindow)
{
    Start();
    Child<QAction>("mnuExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    // The window is shown and settled again after Exit so the Escape below reaches a visible
    // window.
    window->show();
    Settle();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, GraphMaxStartsMaximised)
{
    // The setting is written before Start because the window reads it at start-up; written as -1
    // it must leave the window maximised.
    WriteSettings({{"GRAPHMAX", "-1"}});
    Start();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowTest, ImportAndExportOpenTheirDialogsAndAnImportSetsUpTheObjectAgain)
{
    Start();
    // runs is read after Start so the start-up computation is not counted below.
    const int runsBefore = runs;
    QStringList opened;
    // Every other dialog is answered Accepted at once and logged as object name and title, so
    // export and import both close without a user.
    OnOtherDialogs([&](QDialog& dialog) {
        opened << dialog.objectName() + QLatin1Char(' ') + dialog.windowTitle();
        return int(QDialog::Accepted);
    });
    Child<QAction>("mnuExport")->trigger();
    Settle();
    EXPECT_EQ(runs, runsBefore) << "an export changes nothing the graph shows";
    Child<QAction>("mnuImport")->trigger();
    Settle();
    EXPECT_EQ(opened, (QStringList{"frmExport Noctigram export", "frmImport Noctigram Import"}));
    EXPECT_EQ(runs, runsBefore + 1) << "after an import the object is set up and computed again";
    // DialogOpen falls back to false once the import's dialog has closed and the object is set up
    // again.
    EXPECT_FALSE(State().DialogOpen);
}

} // namespace
} // namespace apptest
