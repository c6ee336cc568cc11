// Any bytes as LIST.DAT: every named line loads within the limits, and a loaded list saved again
// loads unchanged.
#include <cstdint>
#include <cstdlib>

#include <QFile>
#include <QTemporaryDir>

#include "data/lists_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    {
        QFile file(folder.filePath("LIST.DAT"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const data::RecordList names = data::FillListNames(folder.path(), {});
    if (names.entries.empty())
        return 0;
    const QString name = names.entries.front().name;
    const auto loaded = data::LoadObjectList(folder.path(), name);
    if (!loaded || loaded->list.name != name || loaded->list.entries.size() > data::MaximumListEntries)
        std::abort();
    for (const data::ObjectListEntry& entry : loaded->list.entries) {
        if (entry.Name.size() > data::ListNameWidth || entry.Name.contains(u'"') || entry.Name.contains(u','))
            std::abort();
    }
    if (!data::SaveObjectList(folder.path(), loaded->list).ok)
        std::abort();
    const auto again = data::LoadObjectList(folder.path(), name);
    if (!again || again->list != loaded->list)
        std::abort();
    return 0;
}
