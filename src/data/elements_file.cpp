/*
 * Each public function builds a TypedRecordFile over ELEMENTS.DAT in the given folder, using the
 * elements layout, and hands the call to it or to its untyped file(). Nothing stays open between
 * calls, and no call depends on an earlier one.
 */
#include "data/elements_file.h"

namespace data {

namespace {

// A fresh typed file is built for every call. The layout supplies the record length, the name
// field, the decoder, the encoder and the usability test.
TypedRecordFile<astro::OrbitalElements> ElementsIn(const QString& folder)
{
    return {folder, ElementsLayout()};
}

} // namespace

std::optional<astro::OrbitalElements> FindOrbitalElements(const QString& folder, const QString& name)
{
    return ElementsIn(folder).Find(name);
}

QString WhyOrbitalElementsNotFound(const QString& folder, const QString& name)
{
    return ElementsIn(folder).WhyNotFound(name);
}

RecordList FillMovingList(const QString& folder, const QString& selectName)
{
    // Listing, deletion, compaction and duplicate removal work on raw records through file(), so
    // these calls never decode elements.
    return ElementsIn(folder).file().Names(selectName);
}

int MovingObjectCount(const QString& folder)
{
    return ElementsIn(folder).Count();
}

std::optional<astro::OrbitalElements> ReadOrbitalElements(const QString& folder, int recordNumber)
{
    return ElementsIn(folder).Read(recordNumber);
}

WriteResult WriteOrbitalElements(const QString& folder, const astro::OrbitalElements& elements, int recordNumber)
{
    return ElementsIn(folder).Write(elements, recordNumber);
}

WriteResult DeleteMovingObject(const QString& folder, int recordNumber)
{
    return ElementsIn(folder).file().Delete(recordNumber);
}

WriteResult CompactMovingObjects(const QString& folder)
{
    return ElementsIn(folder).file().Compact();
}

WriteResult RemoveDuplicateMovingObjects(const QString& folder)
{
    return ElementsIn(folder).file().RemoveDuplicates();
}

} // namespace data
