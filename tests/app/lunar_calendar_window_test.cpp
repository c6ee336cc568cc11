// The lunar calendar in the main window: its buttons, the scroll bar's rows and "&Dates".
#include "main_window_fixture.h"

#include <QPushButton>

namespace apptest {
namespace {

TEST_F(MainWindowTest, LunarCalendarButtonsSwitchTheRowsAndOpenTheDates)
{
    WriteSettings({{"PREFEROBJECT", "Lunar Calendar"}, {"SITE", "Sydney"}, {"LUNARDISPLAYTYPE", "Week"}});
    Start();
    ASSERT_EQ(State().Type, graph::GraphType::LunarCalendar);
    ASSERT_TRUE(State().EphemerisCurrent);
    EXPECT_EQ(State().Lunar.layout, calendar::LunarLayout::Week);
    // The week image is kept so the month view can be shown to differ from it.
    const QImage weeks = GraphImage();

    Child<QPushButton>("cmdMonth")->click();
    Settle();
    EXPECT_EQ(State().Lunar.layout, calendar::LunarLayout::Month);
    // Switching to months resets FirstRow to 1.
    EXPECT_EQ(State().Lunar.FirstRow, 1);
    EXPECT_NE(GraphImage(), weeks);
    // runs is still 1, the count from Start alone, so the switch redraws without computing again.
    EXPECT_EQ(runs, 1) << "switching the rows computes nothing";

    Child<QPushButton>("cmdDates")->click();
    ASSERT_FALSE(modals.Dialogs().empty());
    EXPECT_EQ(modals.Dialogs().back().objectName, QStringLiteral("frmLunarDates"));
    // The title names the site from the settings and the time zone in use.
    EXPECT_EQ(modals.Dialogs().back().title, QStringLiteral("Lunar phase dates - Sydney - Local time"));
}

} // namespace
} // namespace apptest
