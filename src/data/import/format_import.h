#pragma once
// Files read by an import format: listing their records by line, and importing the chosen lines
// into POSITION.DAT, ELEMENTS.DAT or SITES.DAT (ImportFixedObjects, ImportMovingObjects, and the
// sites of a site format).
#include "data/import/import_format.h"

#include <QString>
#include <functional>
#include <set>
#include <vector>

namespace data {

struct ListedRecord {
    QString text;       // the name, the designation, or the name, a space and the designation
    int lineNumber = 0; // from 1, header lines included
    friend bool operator==(const ListedRecord&, const ListedRecord&) = default;
};

struct FileListing {
    std::vector<ListedRecord> records;
    QString failure; // the message to show; empty when the file was read
};

// Called now and then with the bytes read so far and the file's size; returns false to stop.
using ImportProgress = std::function<bool(qint64 done, qint64 total)>;

// The records of a file read by the format: "Cannot identify name or designation field" when the
// layout maps neither, "Could not open data file", "Error reading data file". The header lines are
// skipped; a line whose listed text is blank is not listed.
FileListing ListFormatFile(const QString& path, const ImportFormat& format, const ImportProgress& progress = {});

struct ImportOutcome {
    int written = 0;  // records really written
    QString summary;  // "N selected record(s) imported" when any was written, else empty
    QString failure;  // "Could not open file" (also when writing failed); empty otherwise
    QString lastName; // the name of the last record read, for the editor that opened the import
    bool fileRead = false;
};

// Refusal messages go to `refused` as they arise; the import goes on with the next line.
using RefusalSink = std::function<void(const QString& message)>;

// Imports the non-blank lines whose numbers are chosen, parsed by the format's type, appended to
// the target file in one crash-safe rewrite at the end (what was read before a failure is still
// written). No duplicate removal runs.
ImportOutcome ImportFormatFile(const QString& folder, const QString& path, const ImportFormat& format,
                               const std::set<int>& lineNumbers, const RefusalSink& refused);

// The summary text for `count` records: " selected record imported" after 1, else " selected
// records imported".
QString FormatImportSummary(int count);

} // namespace data
