#pragma once
// ELEMENTS.DAT in the program folder: look-up, listing and changes of the moving objects (comets
// and minor planets). The file is opened for each operation and closed at once.
#include "data/elements_record.h"
#include "data/record_list.h"
#include "data/safe_file_write.h"

#include <QString>
#include <optional>

namespace data {

// The first record of that trimmed name whose values are usable. Nothing when the name is blank,
// no usable record matches, or the file is missing or unreadable; the caller keeps its current
// elements and reports "Moving object not found".
std::optional<astro::OrbitalElements> FindOrbitalElements(const QString& folder, const QString& name);
// Why FindOrbitalElements finds nothing, in words for the user (missing file, damaged record ...); empty
// when it finds the record.
QString WhyOrbitalElementsNotFound(const QString& folder, const QString& name);

// The names of the non-deleted records in file order with their record numbers, `selectName`
// selected, and the number of deleted records met.
RecordList FillMovingList(const QString& folder, const QString& selectName);

int MovingObjectCount(const QString& folder);
std::optional<astro::OrbitalElements> ReadOrbitalElements(const QString& folder, int recordNumber);
WriteResult WriteOrbitalElements(const QString& folder, const astro::OrbitalElements& elements, int recordNumber);
WriteResult DeleteMovingObject(const QString& folder, int recordNumber);

// Rewrites ELEMENTS.DAT through ELEMENTS.TMP without its deleted records.
WriteResult CompactMovingObjects(const QString& folder);

// After an import: keeps one record of each exact name and drops deleted records.
WriteResult RemoveDuplicateMovingObjects(const QString& folder);

} // namespace data
