/*
 * Builds the lunar calendar that drawing and status tests use, paired with its daily run. The run
 * is computed with no tracked object, over the range widened by LunarRunMarginDays on both sides.
 * The picture width and height are assigned before LunarSetup receives the range and layout.
 */
#pragma once
// The lunar calendar of a range with its run, as the draw request builds it.
#include "astro/calendar.h"
#include "astro/daily_run.h"
#include "astro/run_object.h"
#include "calendar/lunar/lunar_calendar.h"

namespace lunartest {

struct LunarFixture {
    calendar::LunarCalendar calendar;
    astro::DailyRunResult run;
};

inline LunarFixture MakeLunar(const astro::CalendarDate& start, const astro::CalendarDate& finish,
                              calendar::LunarLayout layout, int widthPixels, int heightPixels)
{
    LunarFixture fixture;
    const double startJd = astro::DateToJulian(start);
    const double finishJd = astro::DateToJulian(finish);
    astro::NoRunObject none;
    fixture.run = astro::DailyRun(startJd - calendar::LunarRunMarginDays, finishJd + calendar::LunarRunMarginDays, none);
    fixture.calendar.widthPixels = widthPixels;
    fixture.calendar.heightPixels = heightPixels;
    calendar::LunarSetup(fixture.calendar, startJd, finishJd, layout);
    return fixture;
}

} // namespace lunartest
