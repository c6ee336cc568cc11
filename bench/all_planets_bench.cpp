// The longest "All Planets" request: the planet table over 5000 days, then every planet's rise,
// transit and set on every day as the paint loop derives them. The peak resident memory of the
// whole process is reported with it.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "astro/all_planets_run.h"
#include "astro/constants.h"
#include "astro/day_events.h"
#include "astro/rise_transit_set.h"
#include "astro/sidereal_time.h"
#include "astro/standard_time.h"

namespace {

constexpr double Start = 2460676.5; // 2025-01-01
constexpr int Days = 5000;

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

// Every planet's events of every day line, from the three-day windows of the table.
int AllPlanetEvents(const astro::AllPlanetsRunResult& run, astro::EventContext& context)
{
    int events = 0;
    for (int i = astro::PlanetRunMargin; i < Days + astro::PlanetRunMargin; ++i) {
        context.daySiderealTime = astro::SiderealTimeAtZeroHours(run.table[i].julianDay);
        for (int planet = 0; planet < astro::PlanetTotal; ++planet) {
            astro::ThreeDayPositions positions;
            for (int slot = 0; slot < 3; ++slot) {
                const astro::PlanetColumns& columns = run.table[i - 1 + slot].planets[planet];
                positions[slot] = {columns.rightAscension, columns.declination};
            }
            const astro::RiseTransitSetTimes times =
                astro::RiseTransitSet(context, false, astro::StarRiseAltitude, positions);
            events += times.rise != astro::NeverUp;
        }
    }
    return events;
}

astro::EventContext Greenwich()
{
    astro::EventContext context;
    context.site = astro::MakeSiteQuantities(51.5, 0.1, 0);
    context.zoneHours = astro::StandardTimeZone(0.1, 0).zoneHours;
    return context;
}

void BM_AllPlanets5000Days(benchmark::State& state)
{
    astro::EventContext context = Greenwich();
    for (auto _ : state) {
        const astro::AllPlanetsRunResult run = astro::AllPlanetsRun(Start, Start + Days - 1);
        benchmark::DoNotOptimize(AllPlanetEvents(run, context));
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_AllPlanets5000Days)->Unit(benchmark::kMillisecond);

void BM_AllPlanetsTable5000Days(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::AllPlanetsRun(Start, Start + Days - 1));
}
BENCHMARK(BM_AllPlanetsTable5000Days)->Unit(benchmark::kMillisecond);

void BM_AllPlanetEvents5000Days(benchmark::State& state)
{
    astro::EventContext context = Greenwich();
    const astro::AllPlanetsRunResult run = astro::AllPlanetsRun(Start, Start + Days - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(AllPlanetEvents(run, context));
}
BENCHMARK(BM_AllPlanetEvents5000Days)->Unit(benchmark::kMillisecond);

} // namespace
