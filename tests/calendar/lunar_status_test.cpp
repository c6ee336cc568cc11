#include "calendar/lunar/lunar_status.h"

#include <vector>

#include <gtest/gtest.h>

#include "lunar_test_table.h"
#include "ui/image_surface.h"

namespace {

using calendar::LunarLayout;

TEST(LunarStatus, NamesThePublishedPhasesOfTheirDates)
{
    struct Case {
        astro::CalendarDate monthStart;
        int day;
        double localDayOffset;
        const char* weekday;
        const char* date;
        const char* illumination;
        const char* phase;
    };
    // The total lunar eclipse of 2019 January 21 (full moon 05:16 UT) and the total solar eclipse
    // of 2017 August 21 (new moon 18:30 UT), at 0h UT; the first quarter of 2024 January 18 (03:53
    // UT) seen at local midnight ten hours east, six hours before it.
    const std::vector<Case> cases{
        {{2019, 1, 1}, 21, 0, "Monday", "2019-Jan-21", "100 %  sunlit", "Full moon"},
        {{2017, 8, 1}, 21, 0, "Monday", "2017-Aug-21", "1 %  sunlit", "New moon"},
        {{2024, 1, 1}, 18, 10.0 / 24, "Thursday", "2024-Jan-18", "44 %  sunlit", "Waxing crescent"},
    };
    for (const Case& c : cases) {
        const auto lunar = lunartest::MakeLunar(c.monthStart, {c.monthStart.year, c.monthStart.month, 28},
                                                LunarLayout::Month, 31 * 30 + 2, 300);
        // The first month row is the range's first month.
        const calendar::LunarStatusFields fields =
            calendar::LunarStatusFor(lunar.calendar, lunar.run.table, c.localDayOffset, {1, c.day}, true);
        EXPECT_EQ(fields.weekday, QString::fromLatin1(c.weekday)) << c.date;
        EXPECT_EQ(fields.date, QString::fromLatin1(c.date));
        EXPECT_EQ(fields.illumination, QString::fromLatin1(c.illumination)) << c.date;
        EXPECT_EQ(fields.phase, QString::fromLatin1(c.phase)) << c.date;
    }
}

TEST(LunarStatus, AgeCountsFromTheNewMoonAndShortFormsDropTheUnits)
{
    const auto lunar = lunartest::MakeLunar({2017, 8, 1}, {2017, 8, 31}, LunarLayout::Month, 31 * 30 + 2, 300);
    // 2017 Aug 23 0h UT is 1.2 days after the new moon of the 21st, 18:30 UT.
    const auto wide = calendar::LunarStatusFor(lunar.calendar, lunar.run.table, 0, {1, 23}, true);
    EXPECT_EQ(wide.age, QStringLiteral("Age  1.2 days"));
    const auto narrow = calendar::LunarStatusFor(lunar.calendar, lunar.run.table, 0, {1, 23}, false);
    EXPECT_EQ(narrow.weekday, QStringLiteral("Wed"));
    EXPECT_EQ(narrow.age, QStringLiteral("Age  1.2"));
    EXPECT_TRUE(narrow.illumination.endsWith(QStringLiteral(" %  ")));
}

TEST(LunarStatus, NoCellGivesEmptyFields)
{
    // February 2023 has 28 cells; rows and columns beyond the calendar name nothing.
    const auto lunar = lunartest::MakeLunar({2023, 2, 1}, {2023, 3, 5}, LunarLayout::Month, 31 * 30 + 2, 300);
    for (const calendar::LunarCellPlace cell :
         std::vector<calendar::LunarCellPlace>{{1, 29}, {1, 0}, {0, 3}, {lunar.calendar.RowCount() + 1, 1}}) {
        const auto fields = calendar::LunarStatusFor(lunar.calendar, lunar.run.table, 0, cell, true);
        EXPECT_TRUE(fields.weekday.isEmpty() && fields.phase.isEmpty()) << cell.row << ", " << cell.column;
    }
    EXPECT_FALSE(calendar::LunarStatusFor(lunar.calendar, lunar.run.table, 0, {1, 28}, true).phase.isEmpty());
}

TEST(LunarStatus, CellUnderThePointer)
{
    auto lunar = lunartest::MakeLunar({2025, 1, 1}, {2025, 12, 31}, LunarLayout::Week, 7 * 40 + 6, 5 * 40);
    calendar::LunarRowWindow(lunar.calendar, 8); // rows 4 to 8 in view
    EXPECT_EQ(calendar::LunarCellAt(lunar.calendar, 0, 0), (calendar::LunarCellPlace{4, 1}));
    EXPECT_EQ(calendar::LunarCellAt(lunar.calendar, 85, 41), (calendar::LunarCellPlace{5, 3}));
    lunar.calendar.widthPixels = 3; // no cells
    EXPECT_EQ(calendar::LunarCellAt(lunar.calendar, 85, 41).row, 0);
}

TEST(LunarStatus, NarrowFrameGivesTheShortForms)
{
    ui::ImageSurface status(QSize(800, 20));
    const double x = status.TextWidth(QStringLiteral("X"));
    EXPECT_TRUE(calendar::WideLunarStatus(status, 61 * x));
    EXPECT_FALSE(calendar::WideLunarStatus(status, 60 * x));
}

} // namespace
