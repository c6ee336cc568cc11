// "Lunar Calendar" through the draw request: its run, its own layout of the graph area, the rows in
// view and the text around them.
#include "offscreen_graph_support.h"

#include <gtest/gtest.h>

namespace graph::testing {
namespace {

data::Preferences LunarPreferences(const char* rows)
{
    data::Preferences preferences = PreferencesFor("Lunar Calendar");
    preferences.LUNARDISPLAYTYPE = QString::fromLatin1(rows);
    preferences.LUNARCOLOURS = data::FlagOn;
    preferences.LIGHTSIDE = 0xFFFFFF;
    preferences.DARKSIDE = 0x404040;
    preferences.LUNARSKY = 0x800000;
    return preferences;
}

TEST(LunarCalendarGraph, MonthRowsOfAYearFillTheAreaLeftOfTheScrollBar)
{
    auto graph = DrawOffscreen(LunarPreferences("Month"), London, RequestFrom(2019, 1, 1, 364));
    const GraphState& state = graph->State();
    const calendar::LunarCalendar& lunar = state.Lunar;
    ASSERT_TRUE(state.EphemerisCurrent);
    EXPECT_EQ(lunar.RowCount(), 12);
    // The run covers 35 days either side: every row's records are in the table.
    EXPECT_EQ(state.Run.table.front().julianDay, astro::DateToJulian({2019, 1, 1}) - 37);
    const FrameLayout& layout = graph->Layout();
    EXPECT_TRUE(layout.placed && layout.graphShown);
    EXPECT_FALSE(layout.horizontalScroll);
    EXPECT_EQ(layout.scroll.maximum, 12);
    // 800 pixels less the scroll bar (200 twips), the borders and 9.2 "X" of row labels.
    const int width = graph->GraphImage().width();
    EXPECT_EQ(width, lunar.widthPixels);
    EXPECT_NEAR(width, 800 - 14 - 4 - 74 - 2, 2);
    const calendar::LunarCells cells = lunar.Cells();
    EXPECT_EQ(cells.cellPixels, (width - 2) / 31);

    // The full moon of January 21 at 0h UT, and the sky beyond the 28 days of February.
    const int s = cells.cellPixels;
    const QImage image = graph->GraphImage();
    EXPECT_EQ(QColor(image.pixel(s * 20 + s / 2, s / 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(s * 29 + s / 2, s + s / 2)), QColor(0, 0, 128));
}

TEST(LunarCalendarGraph, FrameTextNamesTheMonthsAndTheYear)
{
    auto graph = DrawOffscreen(LunarPreferences("Month"), London, RequestFrom(2019, 1, 1, 364));
    const QImage frame = graph->FrameImage();
    const calendar::LunarCalendar& lunar = graph->State().Lunar;
    const int s = lunar.Cells().cellPixels;
    // The label band left of the first row holds dark text; the lines part it from the headers.
    int dark = 0;
    for (int x = 2; x < lunar.pictureLeft - 2; ++x)
        for (int y = lunar.pictureTop; y < lunar.pictureTop + s; ++y)
            dark += qGray(frame.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 10);
    EXPECT_EQ(QColor(frame.pixel(lunar.pictureLeft - 1, 2)), QColor(Qt::black));
    EXPECT_EQ(QColor(frame.pixel(2, lunar.pictureTop - 1)), QColor(Qt::black));
}

TEST(LunarCalendarGraph, ResizingKeepsTheLastRowInView)
{
    auto graph = DrawOffscreen(LunarPreferences("Week"), London, RequestFrom(2025, 1, 1, 364));
    calendar::LunarCalendar& lunar = graph->State().Lunar;
    const int rows = lunar.RowCount();
    EXPECT_EQ(rows, 53);
    EXPECT_EQ(lunar.FirstRow, 1);
    calendar::LunarRowWindow(lunar, 30);
    graph->ResizeFrame(QSize(700, 500));
    EXPECT_EQ(lunar.LastRow, 30);
    EXPECT_EQ(graph->Layout().scroll.value, 30);
}

TEST(LunarCalendarGraph, AFrameTooSmallForAPixelPerCellDrawsNothing)
{
    auto graph = DrawOffscreen(LunarPreferences("Month"), London, RequestFrom(2025, 1, 1, 364), QSize(120, 300));
    EXPECT_FALSE(graph->Layout().graphShown);
    EXPECT_FALSE(graph->State().Lunar.Cells().Drawable());
    graph->Repaint();
}

} // namespace
} // namespace graph::testing
