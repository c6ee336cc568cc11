/*
 * Reads the current moment from the newest FixedClock when one exists, and otherwise from the
 * system clock. FixedClocks form a stack through one shared pointer, and each gives the pointer
 * back to its predecessor when destroyed.
 */
#include "ui/clock.h"

namespace ui {

namespace {

FixedClock* activeClock = nullptr;

} // namespace

ClockReading Clock::Now()
{
    if (activeClock)
        return activeClock->Reading();
    // The local time is derived from a single UTC reading, so both values describe the same
    // instant.
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    return {utc.toLocalTime(), utc};
}

FixedClock::FixedClock(const QDateTime& local, const QDateTime& utc)
    : reading_{local, utc}, previous_(activeClock)
{
    activeClock = this;
}

FixedClock::~FixedClock()
{
    activeClock = previous_;
}

void FixedClock::Set(const QDateTime& local, const QDateTime& utc)
{
    reading_ = {local, utc};
}

void FixedClock::AdvanceSeconds(qint64 seconds)
{
    reading_.local = reading_.local.addSecs(seconds);
    reading_.utc = reading_.utc.addSecs(seconds);
}

} // namespace ui
