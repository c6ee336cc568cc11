/*
 * Checks that a FixedClock overrides what ui::Clock reports for as long as it lives, that a nested
 * one takes over and then hands back to the outer one, that AdvanceSeconds moves both the local
 * and the UTC reading, and that with no FixedClock the clock reads the system time as one instant.
 */
#include "ui/clock.h"

#include <gtest/gtest.h>

namespace {

// The local and UTC moments fall on different dates, so the date and the time of LocalNow are
// checked separately.
const QDateTime Local(QDate(2024, 3, 9), QTime(23, 30));
const QDateTime Utc(QDate(2024, 3, 10), QTime(4, 30), Qt::UTC);

TEST(Clock, FixedClockSetsTheMomentUntilItEnds)
{
    {
        ui::FixedClock fixed(Local, Utc);
        EXPECT_EQ(ui::Clock::LocalNow().date(), QDate(2024, 3, 9));
        EXPECT_EQ(ui::Clock::LocalNow().time(), QTime(23, 30));
        EXPECT_EQ(ui::Clock::UtcNow(), Utc);
        {
            // When this inner clock's scope ends, the outer fixed clock is in force again, as the
            // readings after AdvanceSeconds show.
            ui::FixedClock inner(Local.addDays(1), Utc.addDays(1));
            EXPECT_EQ(ui::Clock::UtcNow(), Utc.addDays(1));
        }
        fixed.AdvanceSeconds(60);
        EXPECT_EQ(ui::Clock::Now().local.time(), QTime(23, 31));
        EXPECT_EQ(ui::Clock::Now().utc, Utc.addSecs(60));
    }
    // Five seconds of slack allows for the time between the two system readings.
    const QDateTime system = QDateTime::currentDateTimeUtc();
    EXPECT_LT(std::abs(ui::Clock::UtcNow().secsTo(system)), 5) << "back to the system clock";
}

TEST(Clock, TheSystemReadingIsOneInstant)
{
    const ui::ClockReading reading = ui::Clock::Now();
    EXPECT_EQ(reading.local.toUTC(), reading.utc);
    EXPECT_EQ(reading.utc.timeSpec(), Qt::UTC);
}

} // namespace
