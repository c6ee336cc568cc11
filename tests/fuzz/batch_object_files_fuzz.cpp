// Any bytes as the one-line files of noctigram-batch's --object elements:FILE and meteor:FILE: a
// file the reader accepts gives an object that a run near its date follows with finite values.
#include "astro/meteor_run_object.h"
#include "astro/orbit_parameters.h"
#include "astro/orbit_run_object.h"
#include "batch/arguments.h"
#include "batch/object_files.h"
#include "fuzz_support.h"

#include <QDir>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    static const std::string path = QDir(folder.path()).filePath(QStringLiteral("object.csv")).toStdString();
    fuzz::WriteInputFile(QString::fromStdString(path), data, size);
    try {
        const astro::OrbitalElements elements = batch::ReadElementsFile(path);
        const auto orbit = astro::PrepareOrbit(elements);
        if (!orbit)
            std::abort(); // the batch hands accepted elements to the run without another check
        astro::OrbitRunObject run(*orbit);
        fuzz::RunFewDays(run, fuzz::RunStart(astro::IsMinorPlanetStyle(elements) ? elements.epoch
                                                                                  : elements.perihelionDate));
    } catch (const batch::UsageError&) {
    }
    try {
        astro::MeteorRunObject run(batch::ReadMeteorFile(path));
        fuzz::RunFewDays(run, 2461265.5);
    } catch (const batch::UsageError&) {
    }
    return 0;
}
