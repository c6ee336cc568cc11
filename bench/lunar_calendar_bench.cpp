// Drawing the lunar calendar: a year of month rows in a picture of about 1000 x 700 pixels, as a
// repaint does it from the computed table. Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include "astro/calendar.h"
#include "astro/daily_run.h"
#include "astro/run_object.h"
#include "calendar/lunar/draw_lunar_calendar.h"
#include "data/preferences.h"
#include "ui/image_surface.h"

namespace {

void BM_DrawLunarCalendarYearOfMonths(benchmark::State& state)
{
    const double start = astro::DateToJulian({2025, 1, 1});
    const double finish = astro::DateToJulian({2025, 12, 31});
    astro::NoRunObject none;
    const astro::DailyRunResult run =
        astro::DailyRun(start - calendar::LunarRunMarginDays, finish + calendar::LunarRunMarginDays, none);
    calendar::LunarCalendar lunar;
    lunar.widthPixels = 1000;
    lunar.heightPixels = 700;
    calendar::LunarSetup(lunar, start, finish, calendar::LunarLayout::Month);
    data::Preferences preferences;
    preferences.LUNARCOLOURS = data::FlagOn;
    preferences.LIGHTSIDE = 12451839;
    preferences.DARKSIDE = 5197647;
    preferences.LUNARSKY = 12615680;
    const calendar::LunarDrawing drawing = calendar::LunarDrawingFor(preferences, {true, 51.5, 0}, false);
    ui::ImageSurface surface(QSize(1000, 700));
    for (auto _ : state) {
        calendar::DrawLunarCalendar(surface, lunar, run.table, drawing);
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = lunar.LastRow - lunar.FirstRow + 1;
}
BENCHMARK(BM_DrawLunarCalendarYearOfMonths)->Unit(benchmark::kMillisecond);

} // namespace
