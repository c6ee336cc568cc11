#pragma once
// The printed table of lunar phase dates: the caption, the headings and one line per lunation in
// "Courier New" 10 points, each text at a fixed character column.
#include "calendar/lunar/phase_dates.h"

#include <functional>
#include <vector>

namespace ui {
class Surface;
}

namespace calendar {

// Writes the table on a paged surface in its pixel scale, an inch from the paper's edges; newPage
// starts another sheet when the lines fill one (false: the rest is left out). The surface's font
// is given back afterwards.
void PrintPhaseDates(ui::Surface& page, const std::function<bool()>& newPage, const QString& caption,
                     const std::vector<PhaseDatesRow>& rows);

} // namespace calendar
