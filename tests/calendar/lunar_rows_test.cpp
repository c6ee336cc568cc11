/*
 * Tests how BuildLunarRows splits a date range into week, fortnight and month rows of record
 * numbers. RecordJulian turns a record back into a Julian day counted from the range start. The
 * file also checks how LunarCellSizes derives cell pixels, image radius and visible rows from the
 * picture size. Finally it checks how LunarRowWindow and LunarScrollSetting keep a page of rows in
 * view. Jd and FirstDay turn calendar dates and row starts into Julian days, so every expectation
 * is a plain date.
 */
#include "calendar/lunar/lunar_calendar.h"

#include <vector>

#include <gtest/gtest.h>

#include "astro/calendar.h"

namespace {

using calendar::LunarLayout;

double Jd(int year, int month, int day)
{
    return astro::DateToJulian({year, month, day});
}

// A row stores only record numbers, so its first day needs the same start that BuildLunarRows was
// given.
double FirstDay(double start, const calendar::LunarRow& row)
{
    return calendar::RecordJulian(start, row.firstRecord);
}

// Weeks begin on the Monday strictly before the start. A Monday start of Jan 1 therefore opens on
// Dec 25, and its fortnight opens a week earlier on Dec 18. A Wednesday or Sunday start falls back
// to Monday Jan 1 for both layouts.
TEST(LunarRows, WeeksAndFortnightsStartOnTheMondayStrictlyBeforeTheStart)
{
    struct Case {
        double start;
        double weekFrom;
        double fortnightFrom;
    };
    // 2024-01-01 is a Monday; 2024-01-03 a Wednesday; 2024-01-07 a Sunday.
    const std::vector<Case> cases{
        {Jd(2024, 1, 1), Jd(2023, 12, 25), Jd(2023, 12, 18)},
        {Jd(2024, 1, 3), Jd(2024, 1, 1), Jd(2024, 1, 1)},
        {Jd(2024, 1, 7), Jd(2024, 1, 1), Jd(2024, 1, 1)},
    };
    for (const Case& c : cases) {
        const calendar::LunarRowSets rows = calendar::BuildLunarRows(c.start, c.start + 60);
        ASSERT_FALSE(rows.week.empty());
        EXPECT_EQ(FirstDay(c.start, rows.week.front()), c.weekFrom);
        EXPECT_EQ(FirstDay(c.start, rows.fortnight.front()), c.fortnightFrom);
    }
}

// Start Wednesday Dec 20 gives the first week row Monday Dec 18. Finish Sunday Mar 10 closes the
// last week exactly. Fortnights may run past the finish, so only GE is checked.
TEST(LunarRows, RowsAreWholeWeeksFortnightsAndMonthsCoveringTheRange)
{
    const double start = Jd(2023, 12, 20);
    const double finish = Jd(2024, 3, 10); // a Sunday
    const calendar::LunarRowSets rows = calendar::BuildLunarRows(start, finish);
    for (size_t i = 0; i < rows.week.size(); ++i) {
        EXPECT_EQ(rows.week[i].Days(), 7);
        EXPECT_EQ(astro::WeekdayNumber(FirstDay(start, rows.week[i])), 1) << i;
        if (i > 0) {
            // Consecutive week rows share no record and leave no gap.
            EXPECT_EQ(rows.week[i].firstRecord, rows.week[i - 1].lastRecord + 1);
        }
    }
    EXPECT_EQ(calendar::RecordJulian(start, rows.week.back().lastRecord), finish);
    for (const calendar::LunarRow& row : rows.fortnight)
        EXPECT_EQ(row.Days(), 14);
    EXPECT_GE(calendar::RecordJulian(start, rows.fortnight.back().lastRecord), finish);

    // December, January, February of a leap year (29 cells) and March.
    ASSERT_EQ(rows.month.size(), 4u);
    const std::vector<int> days{31, 31, 29, 31};
    for (size_t i = 0; i < days.size(); ++i)
        EXPECT_EQ(rows.month[i].Days(), days[i]) << i;
    // Month rows snap to whole calendar months, so the December row begins on Dec 1 although the
    // range starts on the 20th.
    EXPECT_EQ(FirstDay(start, rows.month[0]), Jd(2023, 12, 1));
    EXPECT_EQ(calendar::RecordJulian(start, rows.month.back().lastRecord), Jd(2024, 3, 31));
    // February 2023 is not a leap month, so its row has 28 cells against the 29 above.
    EXPECT_EQ(calendar::BuildLunarRows(Jd(2023, 2, 1), Jd(2023, 3, 5)).month[0].Days(), 28);
}

// Record 0 is start − 37. From Jan 6 to Dec 31 2025 is 359 days, so lastRecord is 434. Every row
// of every layout must lie within records 1 to 433, one record clear of each end.
TEST(LunarRows, RecordsLieInsideTheRunOfTheWidenedRange)
{
    const double start = Jd(2025, 1, 6);
    const double finish = Jd(2025, 12, 31);
    const calendar::LunarRowSets rows = calendar::BuildLunarRows(start, finish);
    // The run from start - 35 to finish + 35 has records 0 .. finish - start + 75.
    const int lastRecord = static_cast<int>(finish - start) + 75;
    for (LunarLayout layout : {LunarLayout::Week, LunarLayout::Fortnight, LunarLayout::Month})
        for (const calendar::LunarRow& row : rows.Of(layout)) {
            EXPECT_GE(row.firstRecord, 1);
            EXPECT_LE(row.lastRecord, lastRecord - 1);
        }
    EXPECT_EQ(calendar::RecordJulian(start, 0), start - 37);
}

TEST(LunarCells, SizesFollowThePictureWidth)
{
    struct Case {
        LunarLayout layout;
        int width;
        int height;
        int cell;
        int radius;
        int rows;
    };
    // Cell size is (width − margin) / columns rounded down, with margin 6 for weeks, 4 for
    // fortnights and 2 for months. Rows are height / cell rounded down: 7·37 + 6 gives 37 and 400
    // / 37 gives 10. 7·36 + 12 still gives 36, and 700 / 16 = 43.75 gives 43.
    const std::vector<Case> cases{
        // Halves of the radius go to the even number: s = 15 in weeks gives 6, s = 17 in months 6.
        {LunarLayout::Week, 111, 100, 15, 6, 6},
        {LunarLayout::Week, 7 * 37 + 6, 400, 37, 14, 10},
        {LunarLayout::Week, 7 * 36 + 6 + 6, 400, 36, 17, 11},
        {LunarLayout::Fortnight, 14 * 35 + 4, 100, 35, 14, 2},
        {LunarLayout::Fortnight, 14 * 34 + 4, 100, 34, 16, 2},
        {LunarLayout::Month, 31 * 17 + 2, 700, 17, 6, 41},
        {LunarLayout::Month, 31 * 16 + 2 + 30, 700, 16, 7, 43},
        // Too narrow for a pixel per cell: nothing to draw, nothing divided by zero.
        {LunarLayout::Month, 30, 700, 0, 0, 0},
        {LunarLayout::Week, 3, 700, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const calendar::LunarCells cells = calendar::LunarCellSizes(c.layout, c.width, c.height);
        EXPECT_EQ(cells.cellPixels, c.cell) << c.width;
        EXPECT_EQ(cells.radius, c.radius) << c.width;
        EXPECT_EQ(cells.visibleRows, c.rows) << c.width;
        // A layout counts as drawable exactly when a cell gets at least one pixel.
        EXPECT_EQ(cells.Drawable(), c.cell >= 1) << c.width;
    }
}

// Width 7·50 + 6 makes 50-pixel cells, so a height of 200 shows four rows. A row below 1 clamps to
// rows 1–4, and row 6 becomes the last row in view (3–6). A row past the end clamps to the final
// four.
TEST(LunarRowWindow, KeepsAWholePageOfRowsInView)
{
    calendar::LunarCalendar lunar;
    lunar.widthPixels = 7 * 50 + 6;
    lunar.heightPixels = 4 * 50; // four rows in view
    calendar::LunarSetup(lunar, Jd(2025, 1, 1), Jd(2025, 3, 31), LunarLayout::Week);
    const int rows = lunar.RowCount();
    ASSERT_GT(rows, 4);
    struct Case {
        int row;
        int first;
        int last;
    };
    for (const Case& c : std::vector<Case>{{1, 1, 4}, {-3, 1, 4}, {6, 3, 6}, {rows + 10, rows - 3, rows}}) {
        calendar::LunarRowWindow(lunar, c.row);
        EXPECT_EQ(lunar.FirstRow, c.first) << c.row;
        EXPECT_EQ(lunar.LastRow, c.last) << c.row;
    }
    calendar::LunarRowWindow(lunar, 1);
    // With the window at rows 1–4, the scroll maximum is the row count, the page is the four
    // visible rows and the value is the last row in view.
    const calendar::LunarScroll scroll = calendar::LunarScrollSetting(lunar);
    EXPECT_EQ(scroll.maximum, rows);
    EXPECT_EQ(scroll.page, 4);
    EXPECT_EQ(scroll.value, 4);

    // Fewer rows than the picture holds: all of them, the page capped at the row count.
    lunar.heightPixels = 100 * 50;
    // A height of 5000 holds 100 rows, more than the range has, so the whole range is in view.
    calendar::LunarRowWindow(lunar, 1);
    EXPECT_EQ(lunar.FirstRow, 1);
    EXPECT_EQ(lunar.LastRow, rows);
    EXPECT_EQ(calendar::LunarScrollSetting(lunar).page, rows);
}

} // namespace
