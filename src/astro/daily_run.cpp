#include "astro/daily_run.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/moon_position.h"
#include "astro/sun_positions_by_day.h"
#include "astro/precession_rotation.h"

namespace astro {

namespace {

// The Sun's columns are filled withSun; the Earth's vector goes with an object that carries it
// (and so reads the Sun).
DailyEphemeris RecordOfDay(double julianDay, const SunPositionResult& sun, bool withSun,
                           const MoonPositionResult& moon, const ObjectColumns& object)
{
    DailyEphemeris record;
    record.julianDay = julianDay;
    record.objectRa = object.rightAscension;
    record.objectDec = object.declination;
    if (withSun) {
        // The Sun comes in J2000.0; events meet sidereal time of date, so store it of date as the Moon.
        const EquatorialPosition sunOfDate = SunOfDate(sun, PrecessionRotation(J2000, julianDay));
        record.sunRa = sunOfDate.rightAscension;
        record.sunDec = sunOfDate.declination;
        record.sunLongitude = sun.longitude;
        record.sunDistance = sun.distanceAu;
    }
    record.moonRa = moon.rightAscension;
    record.moonDec = moon.declination;
    record.moonDistance = moon.distanceKm;
    record.objectSunDistance = object.sunDistance;
    record.objectEarthDistance = object.earthDistance;
    if (object.hasEarthVector) {
        record.earthX = -sun.x;
        record.earthY = -sun.y;
        record.earthZ = -sun.z;
    }
    record.objectX = object.x;
    record.objectY = object.y;
    record.objectZ = object.z;
    return record;
}

} // namespace

int DailyCountFor(double from, double to)
{
    return static_cast<int>(std::nearbyint(to - from + RunMarginBefore + RunMarginAfter + 1));
}

DailyRunResult DailyRun(double from, double to, RunObject& object, const RunProgress& progress, RunBodies bodies)
{
    const bool computeSun = bodies.sun || object.ReadsSun();
    DailyRunResult result;
    result.dailyCount = DailyCountFor(from, to);
    result.table.assign(static_cast<std::size_t>(result.dailyCount) + 1, DailyEphemeris{});
    SunPositionsByDay sunPositions;
    for (double j = from - RunMarginBefore; j <= to + RunMarginAfter; j += 1) {
        if (progress && to > from && std::fmod(std::floor(j), 20.0) == 0)
            progress(static_cast<int>(std::floor((j - from) / (to - from) * 100)));
        const SunPositionResult sun = computeSun ? sunPositions.At(j) : SunPositionResult{};
        const MoonPositionResult moon = bodies.moon ? MoonPosition(j) : MoonPositionResult{};
        const std::optional<ObjectColumns> columns = object.ColumnsAt(j, sun);
        if (!columns) {
            result.convergenceFailure = true;
            result.lastGoodDay = j - 1;
            break;
        }
        result.table[static_cast<std::size_t>(result.dailyFilled++)] = RecordOfDay(j, sun, bodies.sun, moon, *columns);
    }
    return result;
}

std::vector<DailyEphemeris> ListRun(double listDate, const std::vector<ListRunEntry>& entries,
                                    const RunProgress& progress)
{
    std::vector<DailyEphemeris> rows;
    rows.reserve(entries.size() * 3);
    const int count = static_cast<int>(entries.size());
    for (int i = 1; i <= count; ++i) {
        if (progress && i % 5 == 0)
            progress(static_cast<int>(std::floor(100.0 * i / count)));
        const ListRunEntry& entry = entries[static_cast<std::size_t>(i - 1)];
        DailyRunResult run;
        if (entry.object)
            run = DailyRun(listDate, listDate, *entry.object);
        // Records 1..3 of the six-day table are the day before, the list date and the day after;
        // a missing object or a failed orbit leaves them zero.
        for (int k = 1; k <= 3; ++k)
            rows.push_back(k < run.dailyFilled ? run.table[static_cast<std::size_t>(k)] : DailyEphemeris{});
    }
    return rows;
}

} // namespace astro
