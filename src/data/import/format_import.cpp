/*
 * Reads a text file through an import format, either to list its records by line or to import
 * chosen lines. ListFormatFile cuts only the name and designation columns of each line that
 * follows the header lines. ImportFormatFile cuts each chosen line into fields, maps them to field
 * codes with MapColumns, and passes them to the parser that TargetOf picks by type letter; that
 * parser also names the record file. Parsed records are gathered in memory and appended in a
 * single call at the end, while refusals go to the sink and reading goes on.
 */
#include "data/import/format_import.h"

#include "data/elements_record.h"
#include "data/fixed_object_record.h"
#include "data/import/import_vocabulary.h"
#include "data/import/line_split.h"
#include "data/import/record_parsers.h"
#include "data/import/text_lines.h"
#include "data/record_file.h"
#include "data/site_record.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace data {

namespace {

// Progress is reported when the line number is a multiple of this value, not after every line.
constexpr int ProgressEvery = 4096; // lines between two progress calls

// The target file and the parser of a format's type, as one step from fields to record bytes.
struct TypeTarget {
    // The record format that the encoded bytes are written to and read back by RecordName.
    const RecordFormat& file;
    std::function<ParsedRecord<QByteArray>(const ImportFields&)> parse;
};

// A refusal passes through unchanged; a parsed record is turned into its stored bytes by `encode`.
template <typename Record>
ParsedRecord<QByteArray> Encoded(const ParsedRecord<Record>& parsed, QByteArray (*encode)(const Record&))
{
    if (!parsed.record)
        return {std::nullopt, parsed.refusal};
    return {encode(*parsed.record), {}};
}

TypeTarget TargetOf(const ImportFormat& format)
{
    // "F" means fixed objects and "S" means sites. Every other letter gives orbital elements in
    // the minor-planet style for "M" and in the comet style otherwise.
    if (format.type == QLatin1String("F"))
        return {FixedObjectLayout().format, [&format](const ImportFields& row) {
                    return Encoded(ParseFixedRecord(row, format), EncodeFixedObject);
                }};
    if (format.type == QLatin1String("S"))
        return {SitesFormat(), [](const ImportFields& row) { return Encoded(ParseSiteRecord(row), EncodeSite); }};
    const char style = format.type == QLatin1String("M") ? astro::MinorPlanetStyle : astro::CometStyle;
    return {ElementsLayout().format, [&format, style](const ImportFields& row) {
                return Encoded(ParseElementsRecord(row, format, style), EncodeOrbitalElements);
            }};
}

// The listed text of a line: only the name and designation columns are cut.
QString ListedText(const ImportFormat& format, const TextLineReader& reader, const QByteArray& line,
                   int nameColumn, int designationColumn)
{
    const auto column = [&](int index) -> QString {
        if (index < 0)
            return {};
        // In a fixed-column layout that is not read as UTF-8, the column's bytes are sliced
        // directly, with a width equal to the next column's start minus this column's start. For
        // example, starts 1 and 11 give bytes 0 to 9. The last column, or a next start of 0, gives
        // nothing.
        if (format.separator == QLatin1String("none") && !reader.isUtf8()) {
            const auto i = static_cast<std::size_t>(index);
            const int start = format.startBytes[i];
            const int width = index + 1 < FormatColumns ? format.startBytes[i + 1] - start : 0;
            return start < 1 || width <= 0 ? QString() : reader.Decode(line.mid(start - 1, width)).trimmed();
        }
        // Only enough fields to reach the later of the two columns are cut.
        const int count = std::max(nameColumn, designationColumn) + 1;
        return CutLine(format, reader.Decode(line), count).value(index).trimmed();
    };
    const QString name = column(nameColumn);
    const QString designation = column(designationColumn);
    // With both columns mapped, the text is name, space, designation, trimmed, so when one of them
    // is empty the other stands alone.
    if (nameColumn >= 0 && designationColumn >= 0)
        return (name + QLatin1Char(' ') + designation).trimmed();
    return nameColumn >= 0 ? name : designation;
}

} // namespace

QString FormatImportSummary(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" selected record imported")
                                                : QStringLiteral(" selected records imported"));
}

FileListing ListFormatFile(const QString& path, const ImportFormat& format, const ImportProgress& progress)
{
    FileListing listing;
    const ColumnMap columns = MapColumns(format);
    const int nameColumn = columns[NameField];
    const int designationColumn = columns[DesignationField];
    // Without a name or designation column there is nothing to list, so the file is not opened.
    if (nameColumn < 0 && designationColumn < 0) {
        listing.failure = QStringLiteral("Cannot identify name or designation field");
        return listing;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        listing.failure = QStringLiteral("Could not open data file");
        return listing;
    }
    const qint64 total = file.size();
    TextLineReader reader(file);
    int lineNumber = 0;
    while (const auto line = reader.Next()) {
        ++lineNumber;
        // Progress is checked before header lines are skipped. A false return stops reading and
        // keeps the records listed so far, with no failure message.
        if (progress && lineNumber % ProgressEvery == 0 && !progress(reader.bytesRead(), total))
            break;
        // Header lines still count toward line numbers, so the listed numbers match what
        // ImportFormatFile counts.
        if (lineNumber <= format.headerLines)
            continue;
        const QString text = ListedText(format, reader, *line, nameColumn, designationColumn);
        if (!text.isEmpty())
            listing.records.push_back({text, lineNumber});
    }
    if (reader.failed())
        listing.failure = QStringLiteral("Error reading data file");
    return listing;
}

ImportOutcome ImportFormatFile(const QString& folder, const QString& path, const ImportFormat& format,
                               const std::set<int>& lineNumbers, const RefusalSink& refused)
{
    ImportOutcome outcome;
    const int count = CountFields(format);
    // A layout with no fields returns an empty outcome with no failure text.
    if (count == 0)
        return outcome;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.failure = QStringLiteral("Could not open file");
        return outcome;
    }
    const TypeTarget target = TargetOf(format);
    const ColumnMap columns = MapColumns(format);
    // Reading stops at the highest chosen line, so an empty selection reads nothing.
    const int lastChosen = lineNumbers.empty() ? 0 : *lineNumbers.rbegin();
    TextLineReader reader(file);
    std::vector<QByteArray> records;
    int lineNumber = 0;
    while (lineNumber < lastChosen) {
        const auto line = reader.Next();
        if (!line)
            break;
        ++lineNumber;
        // Chosen lines that lie in the header or are blank are skipped without a refusal.
        if (lineNumber <= format.headerLines || !lineNumbers.count(lineNumber) || line->trimmed().isEmpty())
            continue;
        const ImportFields row = MakeImportFields(CutLine(format, reader.Decode(*line), count), columns);
        const ParsedRecord<QByteArray> parsed = target.parse(row);
        if (!parsed.record) {
            if (refused)
                refused(parsed.refusal);
            continue;
        }
        // lastName follows every parsed record, even one whose empty name keeps it out of the file
        // without a refusal.
        outcome.lastName = RecordName(*parsed.record, target.file);
        if (!outcome.lastName.isEmpty())
            records.push_back(*parsed.record);
    }
    outcome.fileRead = !reader.failed();
    if (!records.empty()) {
        // All records are appended in one call, so nothing is written when the loop produced no
        // records.
        const WriteResult written = RecordFile(folder, target.file).Append(records);
        if (written.ok) {
            outcome.written = static_cast<int>(records.size());
            outcome.summary = FormatImportSummary(outcome.written);
        } else {
            outcome.failure = QStringLiteral("Could not open file");
        }
    }
    // A read error sets the same message as a write error, even when the records read before it
    // were appended and `written` counts them.
    if (reader.failed())
        outcome.failure = QStringLiteral("Could not open file");
    return outcome;
}

} // namespace data
