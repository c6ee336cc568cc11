// The Moon for every day of the longest range a graph can cover (5000 days plus the run's margins),
// and the phase instants a lunar phase table of that range lists.
#include <benchmark/benchmark.h>

#include "astro/moon_phases.h"
#include "astro/moon_position.h"

namespace {

constexpr int DaysOfLongestRun = 5006;
constexpr double FirstDay = 2460310.5; // 2024-01-01 0h UT

void MoonPositionOverLongestRun(benchmark::State& state)
{
    for (auto _ : state) {
        for (int day = 0; day < DaysOfLongestRun; ++day) {
            benchmark::DoNotOptimize(astro::MoonPosition(FirstDay + day));
        }
    }
    state.SetItemsProcessed(state.iterations() * DaysOfLongestRun);
}
BENCHMARK(MoonPositionOverLongestRun)->Unit(benchmark::kMillisecond);

void PhaseTableOverLongestRun(benchmark::State& state)
{
    const int first = astro::LunationOf(FirstDay);
    const int last = astro::LunationOf(FirstDay + DaysOfLongestRun);
    for (auto _ : state) {
        for (int lunation = first; lunation <= last; ++lunation) {
            for (int phase = 0; phase < 4; ++phase) {
                benchmark::DoNotOptimize(
                    astro::PhaseJulian(lunation, static_cast<astro::LunarPhase>(phase)));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * (last - first + 1) * 4);
}
BENCHMARK(PhaseTableOverLongestRun)->Unit(benchmark::kMicrosecond);

} // namespace
