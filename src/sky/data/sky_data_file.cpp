/*
 * Loads SKY.DAT from a folder into a SkyTables by reading the whole file at once and passing its
 * bytes to ReadSkyDataText. SharedSkyTables gives one process-wide instance.
 */
#include "sky/data/sky_data_file.h"

#include <QDir>
#include <QFile>

#include "sky/data/sky_data_reader.h"
#include "ui/program_folder.h"

namespace sky {

SkyTables& SharedSkyTables()
{
    // Function-local static: it is built on the first call, and every later caller gets the same
    // object.
    static SkyTables tables;
    return tables;
}

bool LoadSkyData(SkyTables& tables, const QString& folder)
{
    tables = SkyTables{};
    QFile file(QDir(folder).filePath(QStringLiteral("SKY.DAT")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    ReadSkyDataText(tables, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    tables.SkyDataLoaded = true;
    return true;
}

bool LoadSkyData(SkyTables& tables)
{
    return LoadSkyData(tables, ui::ProgramFolder());
}

} // namespace sky
