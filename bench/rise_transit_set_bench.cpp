// The Sun's rising and setting and a twilight limit for every day of the longest graph (5000 days),
// as the paint loop asks for them: at a middle latitude (nearly all "NNN") and beyond the polar
// circle (the scanning searches of the changes of class).
#include <vector>

#include <benchmark/benchmark.h>

#include "astro/constants.h"
#include "astro/earth_sun.h"
#include "astro/rise_transit_set.h"
#include "astro/sidereal_time.h"
#include "astro/site.h"

namespace {

constexpr int DaysOfLongestGraph = 5000;

struct Day {
    double siderealTime;
    astro::ThreeDayPositions sun;
};

std::vector<Day> SunDays()
{
    const double firstDay = 2460310.5; // 2024-01-01 0h UT
    std::vector<astro::EquatorialPosition> positions;
    for (int i = -1; i <= DaysOfLongestGraph; ++i) {
        const astro::SunPositionResult sun = astro::SunPosition(firstDay + i);
        positions.push_back({sun.rightAscension, sun.declination});
    }
    std::vector<Day> days;
    for (int i = 0; i < DaysOfLongestGraph; ++i)
        days.push_back({astro::SiderealTimeAtZeroHours(firstDay + i),
                        {positions[i], positions[i + 1], positions[i + 2]}});
    return days;
}

void SunEventsOverLongestGraph(benchmark::State& state)
{
    const double latitudeDeg = static_cast<double>(state.range(0));
    const std::vector<Day> days = SunDays();
    astro::EventContext context{astro::MakeSiteQuantities(latitudeDeg, -20, 1), 1, 0};
    for (auto _ : state) {
        for (const Day& day : days) {
            context.daySiderealTime = day.siderealTime;
            benchmark::DoNotOptimize(astro::RiseTransitSet(context, false, -0.014544, day.sun));
            benchmark::DoNotOptimize(
                astro::RiseTransitSet(context, false, -18 * astro::DegToRad, day.sun));
        }
    }
    state.SetItemsProcessed(state.iterations() * DaysOfLongestGraph * 2);
}
BENCHMARK(SunEventsOverLongestGraph)->Arg(51)->Arg(69)->Unit(benchmark::kMillisecond);

} // namespace
