#pragma once
// The computer's clock, read in one place so that a test can fix the moment.
#include <QDateTime>

namespace ui {

// One reading of the clock: the local wall-clock date and time (read its date() and time()) and
// the same instant in UTC.
struct ClockReading {
    QDateTime local;
    QDateTime utc;
};

class Clock {
public:
    // Both values of one instant, so that their difference never straddles a tick of the clock.
    static ClockReading Now();
    static QDateTime LocalNow() { return Now().local; }
    static QDateTime UtcNow() { return Now().utc; }
};

// While it exists, the clock reads the moment given here instead of the system clock. The local
// reading is taken as given, whatever the time zone of the machine running the test. FixedClocks
// nest; the newest rules.
class FixedClock {
public:
    FixedClock(const QDateTime& local, const QDateTime& utc);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void Set(const QDateTime& local, const QDateTime& utc);
    // Moves both readings on, e.g. by a minute of the world map's timer.
    void AdvanceSeconds(qint64 seconds);
    const ClockReading& Reading() const { return reading_; }

private:
    ClockReading reading_;
    FixedClock* previous_;
};

} // namespace ui
