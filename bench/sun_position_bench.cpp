// The Sun for every day of the longest range a graph can cover (5000 days plus the run's margins).
#include <benchmark/benchmark.h>

#include "astro/earth_sun.h"

namespace {

constexpr int DaysOfLongestRun = 5006;

void SunPositionOverLongestRun(benchmark::State& state)
{
    const double firstDay = 2460310.5; // 2024-01-01 0h UT
    for (auto _ : state) {
        for (int day = 0; day < DaysOfLongestRun; ++day) {
            benchmark::DoNotOptimize(astro::SunPosition(firstDay + day));
        }
    }
    state.SetItemsProcessed(state.iterations() * DaysOfLongestRun);
}
BENCHMARK(SunPositionOverLongestRun)->Unit(benchmark::kMillisecond);

} // namespace
