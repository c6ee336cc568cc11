// Any bytes as an exchange file: listing it and importing every name it lists into an empty
// program folder never fails unsafely, and every record written there holds only usable values.
#include <cstdint>
#include <cstdlib>

#include "data/elements_file.h"
#include "data/elements_record.h"
#include "data/exchange/exchange_file.h"
#include "data/positions_file.h"
#include "data/sites_file.h"
#include "fuzz_support.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A fresh folder for every input keeps one input's imported records from meeting the next as
    // duplicates.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzz.ncx"));
    fuzz::WriteInputFile(path, data, size);
    const data::ExchangeListing listing = data::ListExchangeFile(path);
    // Every listed name is chosen, and the set collapses names that appear more than once.
    std::set<QString> chosen;
    for (const data::NamedRecord& record : listing.records)
        chosen.insert(record.name);
    const data::ExchangeImport outcome =
        data::ReadExchangeFile(folder.path(), chosen, path, [](const QString&) { return true; });
    // Duplicates are removed before the checks, so the files read below are the ones left after
    // the whole import.
    data::RemoveImportedDuplicates(folder.path(), outcome);
    const QString target = folder.path();
    // Record numbers run from 1 to the count; records with a blank name are skipped, and only
    // named ones must be usable.
    for (int n = 1; n <= data::FixedObjectCount(target); ++n) {
        const auto object = data::ReadFixedObject(target, n);
        if (object && !object->name.trimmed().isEmpty() && !data::FixedObjectUsable(*object))
            std::abort();
    }
    for (int n = 1; n <= data::MovingObjectCount(target); ++n) {
        const auto elements = data::ReadOrbitalElements(target, n);
        if (elements && !elements->name.empty() && !data::ElementsValuesUsable(*elements))
            std::abort();
    }
    for (int n = 1; n <= data::SiteCount(target); ++n) {
        const auto site = data::ReadSite(target, n);
        if (site && !site->name.trimmed().isEmpty() && !data::SiteValuesUsable(*site))
            std::abort();
    }
    return 0;
}
