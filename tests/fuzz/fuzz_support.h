#pragma once
// What the reader targets share: the fuzzer's bytes as Qt bytes or as a file, the records of a record
// file, and a short run of the engine with what was decoded, as a draw request would make.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "astro/daily_run.h"
#include "data/record_file.h"

namespace fuzz {

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Writes the input to `path` for a reader of files, and returns it; a file that cannot be written
// stops the run, since every input would then test nothing.
inline QByteArray WriteInputFile(const QString& path, const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return bytes;
}

inline std::vector<QByteArray> Records(const uint8_t* data, size_t size, int recordLength)
{
    return data::SplitRecords(Bytes(data, size), recordLength);
}

// A run of four days from `from` (Julian day at 0h): every record it fills holds finite values.
inline void RunFewDays(astro::RunObject& object, double from)
{
    const astro::DailyRunResult run = astro::DailyRun(from, from + 3, object);
    for (int i = 0; i < run.dailyFilled; ++i) {
        const astro::DailyEphemeris& day = run.table[static_cast<std::size_t>(i)];
        for (double value : {day.objectRa, day.objectDec, day.objectSunDistance, day.objectEarthDistance, day.objectX,
                             day.objectY, day.objectZ, day.sunRa, day.moonRa})
            if (!std::isfinite(value))
                std::abort();
    }
}

// A day near a record's own date, with its time of day dropped, so the run meets the object where it is.
inline double RunStart(double julianDate)
{
    return std::floor(julianDate - 0.5) + 0.5;
}

} // namespace fuzz
