/*
 * Turns the text source of FORMATS.DAT into import formats. ReadFormat starts from
 * DefaultImportFormat, fills in the nine fixed fields after the name, and lets ReadColumns read
 * the rest as column specs. A format is accepted only if encoding and then decoding it gives back
 * the same format.
 */
#include "make_formats.h"

#include "data/import/import_vocabulary.h"

namespace {

// The fields list excludes the name, so at least ten fields here means at least eleven on the
// line, which the message reports as FixedFields + 2.
constexpr int FixedFields = 9; // the fields after the name, before the columns

QString ReadColumns(const QStringList& columns, data::ImportFormat& format)
{
    if (columns.size() > data::FormatColumns)
        return QStringLiteral("more than %1 columns").arg(data::FormatColumns);
    // With the separator "none" each column must be written "Field@start". With any other
    // separator it must have no "@" part and gets start byte 0.
    const bool fixedColumns = format.separator == QLatin1String("none");
    for (int column = 0; column < columns.size(); ++column) {
        const QStringList parts = columns.at(column).split(QLatin1Char('@'));
        const int code = data::FieldCodeOf(parts.at(0));
        // A name counts as known only if the code it maps to names it back, so an unknown or
        // misspelled field name is refused.
        if (data::FieldName(code) != parts.at(0).trimmed())
            return QStringLiteral("column %1: \"%2\" is no field name").arg(column + 1).arg(parts.at(0));
        if (fixedColumns != (parts.size() == 2))
            return QStringLiteral("column %1: a start byte goes with the separator none, and only there").arg(column + 1);
        bool numeric = true;
        const int start = fixedColumns ? parts.at(1).toInt(&numeric) : 0;
        if (!numeric)
            return QStringLiteral("column %1: the start byte is not a number").arg(column + 1);
        format.columnCodes[static_cast<std::size_t>(column)] = code;
        format.startBytes[static_cast<std::size_t>(column)] = start;
    }
    return {};
}

QString ReadFormat(const SourceLine& line, data::ImportFormat& format)
{
    if (line.fields.size() < FixedFields + 1)
        return QStringLiteral("expected at least %1 comma-separated fields").arg(FixedFields + 2);
    format = data::DefaultImportFormat(line.fields.at(0), line.name);
    bool headerRead = false, dateRead = false, raRead = false, decRead = false;
    format.headerLines = line.fields.at(1).toInt(&headerRead);
    format.separator = line.fields.at(2);
    format.dateFields = line.fields.at(3).toInt(&dateRead);
    format.dateTemplate = line.fields.at(4);
    format.raFields = line.fields.at(5).toInt(&raRead);
    format.raTemplate = line.fields.at(6);
    format.decFields = line.fields.at(7).toInt(&decRead);
    format.decTemplate = line.fields.at(8);
    if (!headerRead || !dateRead || !raRead || !decRead)
        return QStringLiteral("the header lines and the field counts must be whole numbers");
    const QString problem = ReadColumns(line.fields.mid(FixedFields), format);
    if (!problem.isEmpty())
        return problem;
    // The round trip catches any value that the encoding would not store as written, so the file
    // cannot read back a different format.
    if (data::DecodeImportFormat(data::EncodeImportFormat(format)) != format)
        return QStringLiteral("FORMATS.DAT would not read this format back as it stands");
    return {};
}

} // namespace

SourceRecords<data::ImportFormat> ReadFormatsSource(const QString& text)
{
    return ReadSourceRecords<data::ImportFormat>(text, data::FormatNameWidth, ReadFormat);
}

int MakeFormats(const QString& sourcePath, const QString& targetPath)
{
    return MakeRecordFile(sourcePath, targetPath, ReadFormatsSource, data::EncodeImportFormat);
}
