#pragma once
// The names of a record file as a list control takes them: each name with its record number, so
// that a control which sorts its entries still leads back to the record.
#include <QString>
#include <QStringList>
#include <vector>

namespace data {

struct NamedRecord {
    QString name;         // trimmed
    int recordNumber = 0; // 1 for the first record of the file
    friend bool operator==(const NamedRecord&, const NamedRecord&) = default;
};

struct RecordList {
    std::vector<NamedRecord> entries; // every non-deleted record, in file order
    int selected = -1;                // index in `entries` of the name asked for, or -1
    int blankRecords = 0;             // deleted records met; the editors count them towards compaction
};

// The entries' names, in list order.
QStringList NamesOf(const RecordList& list);

// Position of the first entry whose trimmed text equals the trimmed `text`, or -1 (also for a
// blank text). A control that sorted its entries passes its own texts.
int FindListIndex(const QStringList& entries, const QString& text);

} // namespace data
