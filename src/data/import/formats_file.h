#pragma once
// FORMATS.DAT in the program folder: the import formats in file order, one 201-byte slot each.
// The count of slots is the file length divided by 201, rounded, so that a last slot written only
// up to its 179 bytes of fields counts. A deleted format is removed from the file. Every change
// rewrites the whole file through FORMATS.TMP.
#include "data/import/import_format.h"
#include "data/record_list.h"
#include "data/safe_file_write.h"

#include <QString>
#include <optional>
#include <vector>

namespace data {

inline const QString FormatsFileName = QStringLiteral("FORMATS.DAT");

// A slot of the file: its format when every value in it can be trusted.
struct FormatSlot {
    int recordNumber = 0; // 1 for the first slot
    std::optional<ImportFormat> format;
};

// Every slot in file order; a missing or unreadable file has none.
std::vector<FormatSlot> ReadImportFormats(const QString& folder);

// FillFormatList: the trusted formats in file order with their record numbers: all for an empty
// filter, type "F", "M" or "C" for that letter, "C" and "M" for "MC". The entry whose trimmed
// name equals the trimmed `selectName` is selected.
RecordList FillFormatList(const QString& folder, const QString& filter, const QString& selectName);

// LoadImportFormat: the format at that record number, or nothing when there is none or it cannot
// be trusted.
std::optional<ImportFormat> LoadImportFormat(const QString& folder, int recordNumber);

// FindImportFormat: record number of the first format of that trimmed name, or 0.
int FindImportFormat(const QString& folder, const QString& name);

// SaveImportFormat: writes the format at its record number; a number past the last slot appends.
WriteResult SaveImportFormat(const QString& folder, int recordNumber, const ImportFormat& format);

// DeleteImportFormat: rewrites the file without that slot.
WriteResult DeleteImportFormat(const QString& folder, int recordNumber);

} // namespace data
