#pragma once
// METEOR.DAT in the program folder: look-up, listing and changes of the meteor streams. The file
// is never compacted: a deleted stream stays in it as a record with a blank name.
#include "data/meteor_stream_record.h"
#include "data/record_list.h"
#include "data/safe_file_write.h"

#include <QString>
#include <optional>

namespace data {

// The first stream of that trimmed name whose values are usable. Nothing when the name is blank,
// no usable record matches, or the file is missing or unreadable; the caller reports "Meteor
// stream not found".
std::optional<astro::MeteorStream> FindMeteorStream(const QString& folder, const QString& name);
// Why FindMeteorStream finds nothing, in words for the user (missing file, damaged record ...); empty
// when it finds the record.
QString WhyMeteorStreamNotFound(const QString& folder, const QString& name);

// The names of the non-deleted streams in file order with their record numbers, `selectName`
// selected, and the number of deleted records met.
RecordList FillMeteorList(const QString& folder, const QString& selectName);

int MeteorStreamCount(const QString& folder);
std::optional<astro::MeteorStream> ReadMeteorStream(const QString& folder, int recordNumber);
WriteResult WriteMeteorStream(const QString& folder, const astro::MeteorStream& stream, int recordNumber);
WriteResult DeleteMeteorStream(const QString& folder, int recordNumber);

} // namespace data
