#pragma once
// ALTMASK.DAT in the program folder: look-up, listing and changes of the altitude masks, and the
// choice of the mask in use. The file is opened for each operation and closed at once.
#include "data/altitude_mask_record.h"
#include "data/preferences.h"
#include "data/record_list.h"
#include "data/safe_file_write.h"

#include <QString>
#include <optional>

namespace data {

// The first mask of that trimmed name whose levels are usable. Nothing when the name is blank, no
// usable record matches, or the file is missing or unreadable.
std::optional<AltitudeMask> FindAltitudeMask(const QString& folder, const QString& name);
// Why FindAltitudeMask finds nothing, in words for the user (missing file, damaged record ...); empty
// when it finds the record.
QString WhyAltitudeMaskNotFound(const QString& folder, const QString& name);

// The mask named by `CurrentMask`, or the "Haze" pseudo-mask when that name is blank, is "Haze"
// or is not found.
AltitudeMask MaskInUse(const QString& folder, const Preferences& preferences);

// "Haze" with record number 0 first, then the names of the non-deleted masks in file order with
// their record numbers; `selectName` selected; the number of deleted records met.
RecordList FillMaskList(const QString& folder, const QString& selectName);

int AltitudeMaskCount(const QString& folder);
std::optional<AltitudeMask> ReadAltitudeMask(const QString& folder, int recordNumber);
WriteResult WriteAltitudeMask(const QString& folder, const AltitudeMask& mask, int recordNumber);
WriteResult DeleteAltitudeMask(const QString& folder, int recordNumber);

// Rewrites ALTMASK.DAT through ALTMASK.TMP without its deleted records.
WriteResult CompactAltitudeMasks(const QString& folder);

} // namespace data
