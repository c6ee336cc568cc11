// The largest legal render: "All Planets" over 5000 days on a picture of 16384 x 16384 pixels,
// through noctigram-batch's own render command. The goal is a peak resident memory of the whole
// process of at most the picture's bytes plus 200 MB; the counters report both.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <sstream>

#include "batch/drawing/drawing_commands.h"

namespace {

constexpr int Side = 16384;
constexpr double Megabyte = 1024.0 * 1024.0;

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

void BM_AllPlanetsRender16384(benchmark::State& state)
{
    const QTemporaryDir folder;
    const std::string out = QDir(folder.path()).filePath(QStringLiteral("a.png")).toStdString();
    for (auto _ : state) {
        std::ostringstream output, errors;
        const int status = batch::RunBatch({"render", "--type", "All Planets", "--from", "2025-01-01", "--to",
                                            "2038-09-09", "--lat", "51.5", "--west-longitude", "0", "--width",
                                            std::to_string(Side), "--height", std::to_string(Side), "--out", out},
                                           NOCTIGRAM_PROGRAM_DIR, output, errors);
        if (status != 0)
            state.SkipWithError(errors.str().c_str());
    }
    const double picture = double(Side) * Side * 4 / Megabyte;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    state.counters["picture_MB"] = picture;
    state.counters["goal_MB"] = picture + 200;
}
BENCHMARK(BM_AllPlanetsRender16384)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
