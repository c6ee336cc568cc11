#pragma once
// DrawLunarCalendar: the rows in view, one Moon image per date at the local midnight that starts it.
#include "astro/daily_ephemeris.h"
#include "calendar/lunar/lunar_calendar.h"
#include "calendar/lunar/lunar_drawing.h"

#include <span>

namespace ui {
class Surface;
}

namespace calendar {

// Draws rows FirstRow to LastRow on a surface in pixel scale: each row's band (32 cells across,
// one cell high) cleared to the background, then each of its dates' images, centred at
// (xOffset + floor(s (j - 0.5)), yOffset + floor((n - 0.5) s)) for the j-th date of the n-th row in
// view. A cell smaller than a pixel draws nothing. table: the lunar calendar's run.
void DrawLunarCalendar(ui::Surface& surface, const LunarCalendar& calendar,
                       std::span<const astro::DailyEphemeris> table, const LunarDrawing& drawing);

} // namespace calendar
