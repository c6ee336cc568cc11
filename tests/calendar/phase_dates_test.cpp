#include "calendar/lunar/phase_dates.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/delta_t.h"
#include "astro/moon_phases.h"

namespace {

using calendar::PhaseDatesRow;
using calendar::PhaseTimes;

const PhaseDatesRow* RowWithNewMoon(const std::vector<PhaseDatesRow>& rows, const QString& date)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const PhaseDatesRow& row) { return row.phases[0].date == date; });
    return found == rows.end() ? nullptr : &*found;
}

double Jd(int year, int month, int day)
{
    return astro::DateToJulian({year, month, day});
}

TEST(PhaseDates, UniversalTimesAgreeWithPublishedPhases)
{
    struct Case {
        double graphStart;
        const char* newMoonDate;
        int phase; // 0 new moon .. 3 last quarter
        const char* text;
    };
    // Published instants (UT, to the minute): the new moons of 2000 Jan 6 18:14 and 2017 Aug 21
    // 18:30, the full moon of 2019 Jan 21 05:16, the first quarter of 2024 Jan 18 03:53 and the
    // last quarter of 1977 Jan 12 08:55 (new moon 1977 Jan 19).
    const std::vector<Case> cases{
        {Jd(2000, 1, 1), "Jan-06", 0, "Jan-06 18.2 h"},
        {Jd(2017, 7, 1), "Aug-21", 0, "Aug-21 18.5 h"},
        {Jd(2019, 1, 1), "Jan-06", 2, "Jan-21 05.3 h"},
        {Jd(2024, 1, 1), "Jan-11", 1, "Jan-18 03.9 h"},
    };
    for (const Case& c : cases) {
        const auto rows = calendar::PhaseDatesRows(c.graphStart, c.graphStart + 30, 0);
        const PhaseDatesRow* row = RowWithNewMoon(rows, QString::fromLatin1(c.newMoonDate));
        ASSERT_NE(row, nullptr) << c.newMoonDate;
        EXPECT_EQ(row->phases[static_cast<size_t>(c.phase)].Text(), QString::fromLatin1(c.text)) << c.newMoonDate;
    }
}

TEST(PhaseDates, LocalTimeShiftsTheDateAcrossMidnight)
{
    // 18:30 UT is 04:30 the next morning ten hours east, 05:30 with summer time.
    const double start = Jd(2017, 7, 1);
    const auto local = calendar::PhaseDatesRows(start, start + 30, calendar::PhaseOffset(PhaseTimes::Local, 10));
    const PhaseDatesRow* row = RowWithNewMoon(local, QStringLiteral("Aug-22"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->phases[0].Text(), QStringLiteral("Aug-22 04.5 h"));
    EXPECT_EQ(row->firstYear, QStringLiteral("2017"));
    const auto summer = calendar::PhaseDatesRows(start, start + 30, calendar::PhaseOffset(PhaseTimes::Summer, 10));
    ASSERT_NE(RowWithNewMoon(summer, QStringLiteral("Aug-22")), nullptr);
    EXPECT_EQ(RowWithNewMoon(summer, QStringLiteral("Aug-22"))->phases[0].time, QStringLiteral("05.5 h"));
}

TEST(PhaseDates, RoundedTimeStaysOnItsOwnDate)
{
    // An offset that puts the full moon of 2019 Jan 21 (05:16 UT) at 23:58 on Jan 20: the time
    // rounds to 24.0 h and the date stays Jan-20.
    const double start = Jd(2019, 1, 1);
    const double fullMoon =
        astro::DynamicalToUniversal(astro::PhaseJulian(astro::LunationOf(Jd(2019, 1, 10)), astro::LunarPhase::FullMoon));
    const double offset = Jd(2019, 1, 20) + 23.97 / 24 - fullMoon;
    const auto rows = calendar::PhaseDatesRows(start, start + 30, offset);
    const PhaseDatesRow* row = RowWithNewMoon(rows, QStringLiteral("Jan-05"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->phases[2].date, QStringLiteral("Jan-20"));
    EXPECT_EQ(row->phases[2].time, QStringLiteral("24.0 h"));
}

TEST(PhaseDates, SpansFourHundredAndSixDaysOrTheRangeAndSeventy)
{
    struct Case {
        double finishAfterStart;
        double spanDays;
    };
    const double start = Jd(2025, 3, 1);
    for (const Case& c : std::vector<Case>{{30, 406}, {406, 406}, {500, 570}, {4000, 4070}}) {
        const auto rows = calendar::PhaseDatesRows(start, start + c.finishAfterStart, 0);
        ASSERT_FALSE(rows.empty());
        // The first lunation is the one running 35 days before the start; the last new moon
        // lies beyond the span's end, and no more than two lunations beyond it.
        const double firstNewMoon = Jd(2024, 12, 30); // 22:27 UT, the lunation running on 2025 Jan 25
        EXPECT_EQ(rows.front().phases[0].date, QStringLiteral("Dec-30")) << c.finishAfterStart;
        const double spanEnd = start - 35 + c.spanDays;
        const double expectedRows = (spanEnd - firstNewMoon) / 29.530589;
        EXPECT_GT(rows.size(), expectedRows) << c.finishAfterStart;
        EXPECT_LE(rows.size(), expectedRows + 3) << c.finishAfterStart;
    }
}

TEST(PhaseDates, TheRowsDoNotDependOnTheTimeChosen)
{
    const double start = Jd(2030, 12, 20);
    const size_t ut = calendar::PhaseDatesRows(start, start + 90, 0).size();
    for (const double hours : {-12.0, -5.0, 5.5, 10.0, 14.0})
        EXPECT_EQ(calendar::PhaseDatesRows(start, start + 90, hours / 24).size(), ut) << hours;
}

TEST(PhaseDates, CaptionsNameTheTimes)
{
    EXPECT_EQ(calendar::PhaseDatesCaption(PhaseTimes::UT, QStringLiteral("Sydney")),
              QStringLiteral("Lunar phase dates - UT"));
    EXPECT_EQ(calendar::PhaseDatesCaption(PhaseTimes::Local, QStringLiteral(" Sydney  ")),
              QStringLiteral("Lunar phase dates - Sydney - Local time"));
    EXPECT_EQ(calendar::PhaseDatesCaption(PhaseTimes::Summer, QStringLiteral("Sydney")),
              QStringLiteral("Lunar phase dates - Sydney - Summer time"));
    EXPECT_DOUBLE_EQ(calendar::PhaseOffset(PhaseTimes::Summer, 10), 11.0 / 24);
    EXPECT_DOUBLE_EQ(calendar::PhaseOffset(PhaseTimes::UT, 10), 0);
}

} // namespace
