#pragma once
// The daily ephemeris run: one record per day for a date range plus margins, computed once per
// draw request so that painting, scrolling and printing only read the table.
#include <functional>
#include <vector>

#include "astro/daily_ephemeris.h"
#include "astro/run_object.h"

namespace astro {

// Days of margin before and after the range: every painted day needs the day before and after.
inline constexpr int RunMarginBefore = 2;
inline constexpr int RunMarginAfter = 3;

// Called with the percentage done (0..100) every twentieth day of a run.
using RunProgress = std::function<void(int percent)>;

// The Sun's and the Moon's columns a run fills; those left out stay zero and their series are
// skipped (the Sun's only when the object does not read it either), for runs read for one body's
// events or the object's alone.
struct RunBodies {
    bool sun = true;
    bool moon = true;
};

struct DailyRunResult {
    // Record k holds the day from - 2 + k; records 0 .. to - from + 5 are filled by a complete run.
    // The table has dailyCount + 1 records, the last one always empty.
    std::vector<DailyEphemeris> table;
    int dailyCount = 0;            // round(to - from + 6)
    int dailyFilled = 0;           // records written
    bool convergenceFailure = false;
    double lastGoodDay = 0;        // with convergenceFailure: the day before the failing day
};

// round(to - from + 6): the table's upper index for a range from..to (Julian days at 0h UT).
int DailyCountFor(double from, double to);

// Fills the table for the days from - 2 .. to + 3 with the Sun, the Moon and the object.
//   from, to: first and last Julian day of the range (0h UT), to >= from.
//   The Sun's right ascension and declination are brought to the equinox of each day, so that
//   they meet that day's sidereal time in one frame. When the object's orbit fails on some day,
//   the run stops there: that record and the later ones stay zero.
//   progress may be empty.
DailyRunResult DailyRun(double from, double to, RunObject& object, const RunProgress& progress = {},
                        RunBodies bodies = {});

// One entry of an object list as the run sees it: the object, or none when its record is missing
// or its kind unknown.
struct ListRunEntry {
    RunObject* object = nullptr;
};

// The run of a single-night list: for each entry the day before the list date, the list date
// and the day after, at 3 i, 3 i + 1, 3 i + 2 (0-based). An entry without an object gets three
// records with julianDay 0. progress is called every fifth entry.
std::vector<DailyEphemeris> ListRun(double listDate, const std::vector<ListRunEntry>& entries,
                                    const RunProgress& progress = {});

} // namespace astro
