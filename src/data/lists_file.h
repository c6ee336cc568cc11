#pragma once
// LIST.DAT in the program folder: one object list per line, ANSI text with CR LF line ends, each
// line written in one pair of double quotes. Read line by line for each operation and rewritten
// whole through LIST.TMP.
#include "data/object_list.h"
#include "data/record_list.h"
#include "data/safe_file_write.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace data {

// A list as LoadObjectList found it, with the fields it passed over.
struct LoadedList {
    ObjectList list;
    QStringList passedOver; // fields that are no entry, as they stand in the line
    int unreadFields = 0;   // fields after the 999th entry
};

// LoadObjectList: the first line whose parsed name equals the trimmed name, parsed in full. Nothing
// for a blank name, a name no line has, or a missing or unreadable file.
std::optional<LoadedList> LoadObjectList(const QString& folder, const QString& name);

// Why LoadObjectList finds nothing, in words for the user: a blank name, LIST.DAT missing, not a
// file or unreadable, or no line of that name.
QString WhyListNotFound(const QString& folder, const QString& name);

// The text that tells the user what a load passed over; empty when it read every field.
QString PassedOverMessage(const LoadedList& loaded);

// FillListNames: the name of every line in file order (lines without a name are skipped), the
// entry of `selectName` selected. Record numbers are line numbers.
RecordList FillListNames(const QString& folder, const QString& selectName);

// SaveObjectList: the list's line replaces the first line of its name, the one LoadObjectList
// finds, and every other line stays in its place (namesakes included); a new name goes to the end.
// Refused, with the file unchanged, for a blank name, a name holding a comma or a double quote,
// or more than 999 entries.
WriteResult SaveObjectList(const QString& folder, const ObjectList& list);

// The file's bytes for these lines: each without its double quotes, enclosed in one pair, CR LF.
QByteArray EncodeListLines(const QStringList& lines);

// DeleteObjectList: rewrites LIST.DAT without every line of that trimmed name.
WriteResult DeleteObjectList(const QString& folder, const QString& name);

} // namespace data
