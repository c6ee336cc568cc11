// Any text typed as a date, in every date order and both styles: accepted dates lie in range.
#include <cstdint>
#include <cstdlib>

#include "astro/constants.h"
#include "data/date_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (bool julian : {false, true})
        for (data::DateOrder order : {data::DateOrder::DayMonthYear, data::DateOrder::MonthDayYear,
                                      data::DateOrder::YearMonthDay}) {
            const data::DateEntryResult result = data::ParseDateEntry(text, {julian, order, 2026});
            if (result.accepted() && (result.julian < astro::EarliestJulian - 1 || result.julian > astro::LatestJulian + 1))
                std::abort();
        }
    return 0;
}
