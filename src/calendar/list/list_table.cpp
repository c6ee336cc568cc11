/*
 * Index helpers over a ListTable: an entry's three ephemeris records, the entry shown by a 1-based
 * row, and an entry's name.
 */
#include "calendar/list/list_table.h"

namespace calendar {

astro::DayWindow ListTable::Window(int entry) const
{
    astro::DayWindow window{};
    for (int slot = 0; slot < 3; ++slot) {
        // Entry e's records sit at 3e, 3e + 1 and 3e + 2; for example, entry 2 reads indices 6 to
        // 8. A negative entry or a short Ephemeris leaves those slots value-initialised.
        const std::size_t index = static_cast<std::size_t>(3 * entry + slot);
        if (entry >= 0 && index < Ephemeris.size())
            window[static_cast<std::size_t>(slot)] = Ephemeris[index];
    }
    return window;
}

int ListTable::EntryOfRow(int row) const
{
    // Row 0, a negative row or a row past Rows.size() gives -1.
    if (row < 1 || row > static_cast<int>(Rows.size()))
        return -1;
    return Rows[static_cast<std::size_t>(row - 1)];
}

bool HasPositions(const astro::DayWindow& window)
{
    return window[1].julianDay > 0;
}

QString EntryName(const ListTable& table, int entry)
{
    if (entry < 0 || entry >= table.Count())
        return {};
    return table.List.entries[static_cast<std::size_t>(entry)].Name;
}

} // namespace calendar
