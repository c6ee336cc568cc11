// The sky tables of the shipped SKY.DAT for a new moment: the date and horizon stages of every
// table (a moment far from the last), or the horizon stages and the zodiacal light alone (a moment
// within 1000 days), with the planets.
#include <benchmark/benchmark.h>

#include "sky/data/sky_data_file.h"
#include "sky/data/sky_planets.h"
#include "sky/data/sky_stages.h"

namespace {

constexpr double London = 51.48 * 3.14159265358979323846 / 180;
constexpr double SunLongitude = 1.5;

sky::SkyTables& Loaded()
{
    static sky::SkyTables tables = [] {
        sky::SkyTables t;
        sky::LoadSkyData(t, QStringLiteral(NOCTIGRAM_SOURCE_DIR "/programfolder"));
        return t;
    }();
    return tables;
}

void BuildMoment(sky::SkyTables& tables, double jd)
{
    sky::SetSkyMoment(tables, jd);
    sky::RefreshNamesAndPlanets(tables);
    sky::BuildSkyStages(tables, jd, SunLongitude, 0, London);
    sky::SkyPlanets(tables, jd);
    sky::PlanetsToHorizon(tables, jd, 0, London, {});
}

void BM_SkyTablesFarMoment(benchmark::State& state)
{
    sky::SkyTables& tables = Loaded();
    double jd = 2460483.5;
    for (auto _ : state) {
        jd += 1500; // always beyond the reuse of the precessed catalogue
        BuildMoment(tables, jd);
        benchmark::DoNotOptimize(tables.Stars.Horizon.data());
    }
    state.counters["stars"] = double(tables.Stars.Horizon.size());
}
BENCHMARK(BM_SkyTablesFarMoment)->Unit(benchmark::kMillisecond);

void BM_SkyTablesNearMoment(benchmark::State& state)
{
    sky::SkyTables& tables = Loaded();
    const double jd = 2460483.5;
    BuildMoment(tables, jd);
    double step = 0;
    for (auto _ : state) {
        step = step > 0.5 ? 0 : step + 0.01;
        BuildMoment(tables, jd + step);
        benchmark::DoNotOptimize(tables.Stars.Horizon.data());
    }
}
BENCHMARK(BM_SkyTablesNearMoment)->Unit(benchmark::kMillisecond);

} // namespace
