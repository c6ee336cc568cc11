/*
 * Each call builds a fresh TypedRecordFile for the folder and the meteor stream layout, so nothing
 * is kept between calls and every call works on METEOR.DAT as it then stands. Look-ups, reads,
 * writes and counts use the typed file. Listing names and deleting go through file() to its
 * underlying record file.
 */
#include "data/meteor_streams_file.h"

namespace data {

namespace {

TypedRecordFile<astro::MeteorStream> StreamsIn(const QString& folder)
{
    return {folder, MeteorStreamLayout()};
}

} // namespace

std::optional<astro::MeteorStream> FindMeteorStream(const QString& folder, const QString& name)
{
    return StreamsIn(folder).Find(name);
}

QString WhyMeteorStreamNotFound(const QString& folder, const QString& name)
{
    return StreamsIn(folder).WhyNotFound(name);
}

RecordList FillMeteorList(const QString& folder, const QString& selectName)
{
    return StreamsIn(folder).file().Names(selectName);
}

int MeteorStreamCount(const QString& folder)
{
    return StreamsIn(folder).Count();
}

std::optional<astro::MeteorStream> ReadMeteorStream(const QString& folder, int recordNumber)
{
    return StreamsIn(folder).Read(recordNumber);
}

WriteResult WriteMeteorStream(const QString& folder, const astro::MeteorStream& stream, int recordNumber)
{
    return StreamsIn(folder).Write(stream, recordNumber);
}

WriteResult DeleteMeteorStream(const QString& folder, int recordNumber)
{
    return StreamsIn(folder).file().Delete(recordNumber);
}

} // namespace data
