#pragma once
// The record files of the program folder (SITES.DAT, POSITION.DAT, ELEMENTS.DAT, ALTMASK.DAT,
// HORIZON.DAT, METEOR.DAT, FORMATS.DAT): plain sequences of fixed-length records with no header.
// A record whose trimmed name is blank is a deleted record. Look-ups compare trimmed names exactly
// and take the first match. Every change rewrites the whole file through a .TMP file of the same
// base name, so that a crash leaves either the old file or the new one.
#include "data/record_list.h"
#include "data/safe_file_write.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace data {

// Where a file lives and where its records keep their names. Each file adds its own field codec.
struct RecordFormat {
    QString fileName;   // e.g. "SITES.DAT"
    int length = 0;     // bytes per record
    int nameOffset = 0; // the name is the first field, except in ELEMENTS.DAT
    int nameWidth = 0;
};

struct NumberedRecord {
    int number = 0; // 1 for the first record
    QByteArray bytes;
};

// Tells whether a record's values can be trusted; a look-up passes over records it refuses.
using RecordCheck = std::function<bool(const QByteArray& record)>;

// The whole records held in a file's bytes, in order. Bytes after the last whole record (a
// partial record left by some fault) are ignored.
std::vector<QByteArray> SplitRecords(const QByteArray& fileBytes, int recordLength);

// The record's name, trimmed; empty for a deleted record.
QString RecordName(const QByteArray& record, const RecordFormat& format);

class RecordFile {
public:
    RecordFile(QString folder, RecordFormat format);

    QString path() const;
    QString stagingPath() const; // the same base name with .TMP, in the same folder

    // Every whole record in file order, deleted ones included. A missing or unreadable file has none.
    std::vector<QByteArray> Records() const;
    // Record `number` (from 1), or nothing when there is no such record.
    std::optional<QByteArray> Record(int number) const;
    // The first non-deleted record whose trimmed name equals the trimmed `name` and that `usable`
    // (when given) accepts. A blank name finds nothing.
    std::optional<NumberedRecord> FindFirst(const QString& name, const RecordCheck& usable = {}) const;
    // Why FindFirst(name, usable) finds nothing, in words for the user: no name given, the file is
    // missing, is not a file or cannot be read, the first record of that name is damaged (its
    // number), or the name is not in the file. Empty when FindFirst finds a record.
    QString WhyNotFound(const QString& name, const RecordCheck& usable = {}) const;
    // The names of the non-deleted records, with the entry of `selectName` selected.
    RecordList Names(const QString& selectName) const;

    // Replaces record `number`; one past the last record appends.
    WriteResult Write(int number, const QByteArray& record) const;
    // Appends the records after the last whole record, in one rewrite.
    WriteResult Append(const std::vector<QByteArray>& records) const;
    // Blanks the record's name in place; its other fields stay.
    WriteResult Delete(int number) const;
    // Drops the deleted records, keeping the order of the others.
    WriteResult Compact() const;
    // Keeps one record of each exact name (the one with the highest record number, the latest
    // imported) and drops the others and every deleted record. Does not touch a file that has
    // neither.
    WriteResult RemoveDuplicates() const;
    // Makes the file hold exactly these records.
    WriteResult Rewrite(const std::vector<QByteArray>& records) const;

private:
    // The records, or nothing when the file exists but cannot be read (a missing file is empty):
    // a change must never replace a file it could not read.
    std::optional<std::vector<QByteArray>> Load() const;
    WriteResult Unreadable() const;

    QString folder_;
    RecordFormat format_;
};

} // namespace data
