// Any bytes as LIST.DAT: every named line loads within the limits, and a loaded list saved again
// loads unchanged.
#include <cstdint>
#include <cstdlib>

#include <QTemporaryDir>

#include "data/lists_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The folder is shared by every input; WriteInputFile truncates LIST.DAT each time, so nothing
    // carries over.
    static QTemporaryDir folder;
    fuzz::WriteInputFile(folder.filePath("LIST.DAT"), data, size);
    // Only the first named list is exercised; an input with no names ends the run here.
    const data::RecordList names = data::FillListNames(folder.path(), {});
    if (names.entries.empty())
        return 0;
    const QString name = names.entries.front().name;
    const auto loaded = data::LoadObjectList(folder.path(), name);
    // A loaded list must carry the name it was asked for and stay within MaximumListEntries.
    if (!loaded || loaded->list.name != name || loaded->list.entries.size() > data::MaximumListEntries)
        std::abort();
    for (const data::ObjectListEntry& entry : loaded->list.entries) {
        // Each entry name must fit ListNameWidth and contain neither a double quote nor a comma.
        if (entry.Name.size() > data::ListNameWidth || entry.Name.contains(u'"') || entry.Name.contains(u','))
            std::abort();
    }
    // Saving must succeed and reloading must give a list equal to the first load, so reading and
    // writing agree.
    if (!data::SaveObjectList(folder.path(), loaded->list).ok)
        std::abort();
    const auto again = data::LoadObjectList(folder.path(), name);
    if (!again || again->list != loaded->list)
        std::abort();
    return 0;
}
