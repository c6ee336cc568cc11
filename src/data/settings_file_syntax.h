#pragma once
// The syntax of the settings file: records of a key and a value, one per line, the key in double
// quotes, text values in double quotes without escapes, numbers plain with a period.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace data {

struct SettingsRecord {
    QString key;         // trimmed
    QString value;       // as read: the text between the quotes, or the trimmed unquoted field
    bool quoted = false; // the value was (or is to be written) in double quotes
    bool operator==(const SettingsRecord&) const = default;
};

// Splits the file into records. The bytes are Windows-1252, or UTF-8 after a UTF-8 byte-order
// mark. Lines end with CR LF, LF or CR. Fields are separated by commas; a field that begins with
// a double quote runs to the next double quote (commas included) or to the end of its line;
// spaces around a field are ignored. A line's fields are taken two at a time, key then value; a
// field left without a partner is dropped with its line's remainder, so one damaged line cannot
// pair every later key with the wrong value. Control characters are removed from every field.
std::vector<SettingsRecord> ParseSettingsRecords(const QByteArray& bytes);

// Writes records as Windows-1252 lines ending in CR LF: `"KEY",value` or `"KEY","value"`. Keys and
// values are cleaned first (CleanSettingsText), so no record can break the file's syntax.
QByteArray FormatSettingsRecords(const std::vector<SettingsRecord>& records);

// Text as the file can hold it: double quotes and control characters removed, then trimmed.
QString CleanSettingsText(QStringView text);

// Checks a text the user types for a name or setting that the settings file (or another text
// file of the program) stores in double quotes. Returns the message to show, or an empty text
// when the text can be stored as typed.
QString CheckSettingsText(const QString& text);

} // namespace data
