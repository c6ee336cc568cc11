// The longest draw request: a 5000-day run, then every day's Sun and Moon events as the paint loop
// derives them (rise, transit, set, night and dusk limits).
#include <benchmark/benchmark.h>

#include "astro/daily_run.h"
#include "astro/day_events.h"
#include "astro/run_object.h"
#include "astro/sidereal_time.h"
#include "astro/standard_time.h"

namespace {

// Start is a Julian day at 0h, and the run covers Days days from it, so the last day is Start +
// 4999.
constexpr double Start = 2460676.5; // 2025-01-01
constexpr int Days = 5000;

void BM_DailyRun5000Days(benchmark::State& state)
{
    // The object is built once, outside the timed loop, so each iteration times only DailyRun over
    // the 5000 days.
    astro::FixedRunObject object(1.46, -0.09, 2000, Start, Start + Days - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::DailyRun(Start, Start + Days - 1, object));
}
BENCHMARK(BM_DailyRun5000Days)->Unit(benchmark::kMillisecond);

void BM_DayEvents5000Days(benchmark::State& state)
{
    astro::NoRunObject none;
    // The run is made once before timing, so the loop measures only the event finding.
    const astro::DailyRunResult run = astro::DailyRun(Start, Start + Days - 1, none);
    astro::EventContext context;
    context.site = astro::MakeSiteQuantities(51.5, 0.1, 0);
    context.zoneHours = astro::StandardTimeZone(0.1, 0).zoneHours;
    const astro::TwilightAltitudes twilight = astro::SetTwilightAltitudes("Astronomical");
    for (auto _ : state) {
        // Starting at RunMarginBefore gives every day both neighbours; with a margin of 3 the
        // first day is table[3], and its window is table[2] to table[4].
        for (int i = astro::RunMarginBefore; i < Days + astro::RunMarginBefore; ++i) {
            const astro::DayWindow window{run.table[i - 1], run.table[i], run.table[i + 1]};
            // The context carries the middle day's sidereal time at 0h, so it must be set before
            // each SunAndMoonEvents call.
            context.daySiderealTime = astro::SiderealTimeAtZeroHours(window[1].julianDay);
            benchmark::DoNotOptimize(astro::SunAndMoonEvents(window, context, false, twilight));
        }
    }
}
BENCHMARK(BM_DayEvents5000Days)->Unit(benchmark::kMillisecond);

} // namespace
