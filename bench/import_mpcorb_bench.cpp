// Importing 100,000 MPCORB.DAT lines through the shipped "MPCORB one-line" format into an empty
// ELEMENTS.DAT: every line parsed (packed epoch and number, elements checked) and written.
// Goal: under 2 s.
#include <benchmark/benchmark.h>

#include "data/import/format_import.h"
#include "data/import/formats_file.h"
#include "makedata/make_formats.h"
#include "mpcorb_lines.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int Lines = 100000;

void ImportMpcorbLines(benchmark::State& state)
{
    // The temporary folder holds the built formats file, the generated input and ELEMENTS.DAT, and
    // all of them go when it leaves scope.
    QTemporaryDir folder;
    // A non-zero result from MakeFormats skips the benchmark before anything is imported.
    if (MakeFormats(QStringLiteral(NOCTIGRAM_SOURCE_DIR "/programfolder/source/formats.txt"),
                    folder.filePath(data::FormatsFileName)) != 0) {
        state.SkipWithError("programfolder/source/formats.txt could not be read");
        return;
    }
    // The format is found and loaded once, outside the timed loop.
    const auto format =
        data::LoadImportFormat(folder.path(), data::FindImportFormat(folder.path(), QStringLiteral("MPCORB one-line")));
    const QString path = benchsupport::WriteMpcorbFile(folder, QStringLiteral("MPCORB.DAT"), Lines);
    // Every line number from 1 to Lines is chosen, so the whole file is imported.
    std::set<int> chosen;
    for (int line = 1; line <= Lines; ++line)
        chosen.insert(line);
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // With timing paused, removing ELEMENTS.DAT makes each import start from an empty file.
        QFile::remove(folder.filePath(QStringLiteral("ELEMENTS.DAT")));
        state.ResumeTiming();
        const data::ImportOutcome outcome =
            data::ImportFormatFile(folder.path(), path, *format, chosen, [](const QString&) {});
        written = outcome.written;
    }
    // Only the last iteration's count is checked.
    if (written != Lines)
        state.SkipWithError("not every line was imported");
    state.counters["records"] = written;
}

} // namespace

// The iteration count is fixed at 3 rather than chosen by the library.
BENCHMARK(ImportMpcorbLines)->Unit(benchmark::kMillisecond)->Iterations(3);
