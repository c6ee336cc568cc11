/*
 * Every call builds a fresh TypedRecordFile for the folder and the fixed object layout, so no
 * state is kept and each call works on POSITION.DAT as it then stands. Look-ups, reads, writes and
 * counts go through the typed file. Listing, deleting, compacting and removing duplicates go
 * through file() to its underlying record file.
 */
#include "data/positions_file.h"

namespace data {

namespace {

TypedRecordFile<FixedObject> PositionsIn(const QString& folder)
{
    return {folder, FixedObjectLayout()};
}

} // namespace

std::optional<FixedObject> FindFixedObject(const QString& folder, const QString& name)
{
    return PositionsIn(folder).Find(name);
}

QString WhyFixedObjectNotFound(const QString& folder, const QString& name)
{
    return PositionsIn(folder).WhyNotFound(name);
}

RecordList FillFixedList(const QString& folder, const QString& selectName)
{
    return PositionsIn(folder).file().Names(selectName);
}

int FixedObjectCount(const QString& folder)
{
    return PositionsIn(folder).Count();
}

std::optional<FixedObject> ReadFixedObject(const QString& folder, int recordNumber)
{
    return PositionsIn(folder).Read(recordNumber);
}

WriteResult WriteFixedObject(const QString& folder, const FixedObject& object, int recordNumber)
{
    return PositionsIn(folder).Write(object, recordNumber);
}

WriteResult DeleteFixedObject(const QString& folder, int recordNumber)
{
    return PositionsIn(folder).file().Delete(recordNumber);
}

WriteResult CompactFixedObjects(const QString& folder)
{
    return PositionsIn(folder).file().Compact();
}

WriteResult RemoveDuplicateFixedObjects(const QString& folder)
{
    return PositionsIn(folder).file().RemoveDuplicates();
}

} // namespace data
