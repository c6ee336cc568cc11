/*
 * Each function reads or changes the altitude-mask records of one folder through a typed record
 * file that MasksIn builds anew for that single call, so no file state is kept between calls.
 * Look-ups, counts, reads and writes go through the typed wrapper, while listing, deleting and
 * compacting use its underlying untyped file. MaskInUse and FillMaskList add the "Haze"
 * pseudo-mask, which has no record in the file, in front of the records on disk.
 */
#include "data/altitude_masks_file.h"

namespace data {

namespace {

// The record number that the "Haze" entry carries in the mask list.
constexpr int HazeRecordNumber = 0;

TypedRecordFile<AltitudeMask> MasksIn(const QString& folder)
{
    // Pairs the folder with the mask record layout; each caller gets a fresh object.
    return {folder, AltitudeMaskLayout()};
}

} // namespace

std::optional<AltitudeMask> FindAltitudeMask(const QString& folder, const QString& name)
{
    return MasksIn(folder).Find(name);
}

QString WhyAltitudeMaskNotFound(const QString& folder, const QString& name)
{
    return MasksIn(folder).WhyNotFound(name);
}

AltitudeMask MaskInUse(const QString& folder, const Preferences& preferences)
{
    if (IsHazeMaskName(preferences.CurrentMask))
        return HazeMask(preferences);
    // value_or evaluates HazeMask(preferences) before the look-up result is known, even when a
    // mask is found.
    return FindAltitudeMask(folder, preferences.CurrentMask).value_or(HazeMask(preferences));
}

RecordList FillMaskList(const QString& folder, const QString& selectName)
{
    RecordList list = MasksIn(folder).file().Names(selectName);
    // Haze is inserted before the selection is computed, so the index counts Haze as position 0
    // and each file entry one place further on.
    list.entries.insert(list.entries.begin(), {QString::fromLatin1(HazeMaskName), HazeRecordNumber});
    QStringList names;
    for (const NamedRecord& entry : list.entries)
        names.append(entry.name);
    list.selected = FindListIndex(names, selectName);
    return list;
}

int AltitudeMaskCount(const QString& folder)
{
    return MasksIn(folder).Count();
}

std::optional<AltitudeMask> ReadAltitudeMask(const QString& folder, int recordNumber)
{
    return MasksIn(folder).Read(recordNumber);
}

WriteResult WriteAltitudeMask(const QString& folder, const AltitudeMask& mask, int recordNumber)
{
    return MasksIn(folder).Write(mask, recordNumber);
}

WriteResult DeleteAltitudeMask(const QString& folder, int recordNumber)
{
    return MasksIn(folder).file().Delete(recordNumber);
}

WriteResult CompactAltitudeMasks(const QString& folder)
{
    return MasksIn(folder).file().Compact();
}

} // namespace data
