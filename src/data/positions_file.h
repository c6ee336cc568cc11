#pragma once
// POSITION.DAT in the program folder: look-up, listing and changes of the fixed objects.
// The file is opened for each operation and closed at once.
#include "data/fixed_object_record.h"
#include "data/record_list.h"
#include "data/safe_file_write.h"

#include <QString>
#include <optional>

namespace data {

// The first fixed object of that trimmed name whose values are usable. Nothing when the name is
// blank, no usable record matches, or the file is missing or unreadable; the caller keeps its
// current object and reports "Fixed object not found".
std::optional<FixedObject> FindFixedObject(const QString& folder, const QString& name);
// Why FindFixedObject finds nothing, in words for the user (missing file, damaged record ...); empty
// when it finds the record.
QString WhyFixedObjectNotFound(const QString& folder, const QString& name);

// The names of the non-deleted records in file order with their record numbers, `selectName`
// selected, and the number of deleted records met.
RecordList FillFixedList(const QString& folder, const QString& selectName);

int FixedObjectCount(const QString& folder);
std::optional<FixedObject> ReadFixedObject(const QString& folder, int recordNumber);
WriteResult WriteFixedObject(const QString& folder, const FixedObject& object, int recordNumber);
WriteResult DeleteFixedObject(const QString& folder, int recordNumber);

// Rewrites POSITION.DAT through POSITION.TMP without its deleted records.
WriteResult CompactFixedObjects(const QString& folder);

// After an import: keeps one record of each exact name and drops deleted records.
WriteResult RemoveDuplicateFixedObjects(const QString& folder);

} // namespace data
