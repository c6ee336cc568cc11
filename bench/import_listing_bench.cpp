// "Open &File" in the import dialog on a file of 1.4 million MPCORB.DAT lines (the size of the full
// MPCORB.DAT): the file is read inside the progress window, which repaints between steps, and every
// record is listed in "Available records" of the shown dialog. Goal: under 5 s.
#include <benchmark/benchmark.h>

#include "data/import/formats_file.h"
#include "dialogs/import_export/frm_import.h"
#include "dialogs/import_export/record_chooser.h"
#include "makedata/make_formats.h"
#include "mpcorb_lines.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int Lines = 1400000;

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "import_listing_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)application;
}

void ListMillionLines(benchmark::State& state)
{
    EnsureApplication();
    QTemporaryDir folder;
    if (MakeFormats(QStringLiteral(NOCTIGRAM_SOURCE_DIR "/programfolder/source/formats.txt"),
                    folder.filePath(data::FormatsFileName)) != 0) {
        state.SkipWithError("programfolder/source/formats.txt could not be read");
        return;
    }
    const QString path = benchsupport::WriteMpcorbFile(folder, QStringLiteral("MPCORB.DAT"), Lines);
    data::Preferences preferences;
    preferences.IMPORTFORMAT = QStringLiteral("MPCORB one-line");
    std::size_t listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frmImport dialog(ImportContext::General, folder.path(), preferences);
        dialog.show();
        dialog.txtFile->setText(path);
        QApplication::processEvents();
        state.ResumeTiming();
        dialog.OpenFile();
        QApplication::processEvents(); // the list view lays out its rows
        listed = dialog.chooser->Available().size();
    }
    if (listed != static_cast<std::size_t>(Lines))
        state.SkipWithError("not every line was listed");
    state.counters["records"] = static_cast<double>(listed);
}

} // namespace

BENCHMARK(ListMillionLines)->Unit(benchmark::kMillisecond)->Iterations(2);
