#pragma once
// Cutting one line of an imported file into fields: at a separator character, or at fixed columns.
#include "data/import/import_format.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace data {

inline constexpr int ExchangeFieldLimit = 15;

// The character of a separator name: "," comma, a space for blank, ":" colon, ";" semicolon, the
// tab character for tab; nothing for "none" and unknown names.
std::optional<QChar> SeparatorCharacter(const QString& separatorName);

// SplitFields: `count` fields, each taken in turn from the line: every double quote is dropped
// wherever it stands, spaces before the field's first other character are dropped and later ones
// kept, and the separator ends the field. With the blank separator a run of spaces is one
// separator. Quotes do not protect a separator. Fields beyond the end of the line are empty.
QStringList SplitFields(const QString& line, QChar separator, int count);

// SplitColumns: `count` fields; field i is the text from position startBytes[i] (1 for the first
// character) of length startBytes[i + 1] - startBytes[i], or empty when that length is not positive
// or the position lies beyond the line.
QStringList SplitColumns(const QString& line, const std::array<int, FormatColumns>& startBytes, int count);

// The line cut as the format says: at its separator, or at its columns for "none".
QStringList CutLine(const ImportFormat& format, const QString& line, int count);

} // namespace data
