/*
 * Encodes and decodes an import format in its fixed-length slot, with texts at fixed offsets and
 * numbers as 16-bit integers through RecordWriter and RecordReader. It also derives the column map
 * and the field count that the importers use. DecodeImportFormat returns nothing for a slot whose
 * type, separator, header count, field counts, codes or start bytes fall outside the accepted
 * values. MapColumns and CountFields both read the column codes from the first column onward.
 */
#include "data/import/import_format.h"

#include "data/import/import_vocabulary.h"
#include "data/record_codec.h"

#include <algorithm>

namespace data {

namespace {

// The type takes byte 0, the name bytes 1 to 20, the header count bytes 21 and 22, and the
// separator bytes 23 to 32. The date template runs from byte 33, then come 40 bytes each of column
// codes and start bytes, two bytes per column. The three field counts start at bytes 133, 135 and
// 137, and the two position templates end at byte 179.
constexpr int TypeOffset = 0;
constexpr int NameOffset = 1;
constexpr int HeaderLinesOffset = 21;
constexpr int SeparatorOffset = 23;
constexpr int SeparatorWidth = 10;
constexpr int DateTemplateOffset = 33;
constexpr int ColumnCodesOffset = 53;
constexpr int StartBytesOffset = 93;
constexpr int DateFieldsOffset = 133;
constexpr int RaFieldsOffset = 135;
constexpr int DecFieldsOffset = 137;
constexpr int RaTemplateOffset = 139;
constexpr int DecTemplateOffset = 159;

bool KnownSeparator(const QString& separator)
{
    return std::any_of(SeparatorNames.begin(), SeparatorNames.end(),
                       [&](const char* name) { return separator == QLatin1String(name); });
}

// This only applies to a fixed-column layout, and it stops at the first unset or blank column. For
// example, starts 1, 5 and 5 fail the check.
bool StartBytesInSequence(const ImportFormat& format)
{
    if (format.separator != QLatin1String("none"))
        return true;
    int previous = 0;
    for (int column = 0; column < FormatColumns; ++column) {
        const int code = format.columnCodes[static_cast<std::size_t>(column)];
        if (code == UnsetColumn || code == BlankField)
            break;
        const int start = format.startBytes[static_cast<std::size_t>(column)];
        if (start <= previous)
            return false;
        previous = start;
    }
    return true;
}

} // namespace

ImportFormat DefaultImportFormat(const QString& type, const QString& name)
{
    ImportFormat format;
    format.type = type;
    format.name = name;
    // A new format has every column unset and every start byte at 0.
    format.columnCodes.fill(UnsetColumn);
    format.startBytes.fill(0);
    return format;
}

QByteArray EncodeImportFormat(const ImportFormat& format)
{
    RecordWriter writer(FormatSlotLength);
    writer.Text(TypeOffset, 1, format.type);
    writer.Text(NameOffset, FormatNameWidth, format.name);
    writer.Integer(HeaderLinesOffset, static_cast<std::int16_t>(format.headerLines));
    writer.Text(SeparatorOffset, SeparatorWidth, format.separator);
    writer.Text(DateTemplateOffset, FormatTemplateWidth, format.dateTemplate);
    for (int column = 0; column < FormatColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        writer.Integer(ColumnCodesOffset + 2 * column, static_cast<std::int16_t>(format.columnCodes[index]));
        writer.Integer(StartBytesOffset + 2 * column, static_cast<std::int16_t>(format.startBytes[index]));
    }
    writer.Integer(DateFieldsOffset, static_cast<std::int16_t>(format.dateFields));
    writer.Integer(RaFieldsOffset, static_cast<std::int16_t>(format.raFields));
    writer.Integer(DecFieldsOffset, static_cast<std::int16_t>(format.decFields));
    writer.Text(RaTemplateOffset, FormatTemplateWidth, format.raTemplate);
    writer.Text(DecTemplateOffset, FormatTemplateWidth, format.decTemplate);
    return writer.bytes();
}

std::optional<ImportFormat> DecodeImportFormat(const QByteArray& slot)
{
    // The slot is cut or padded to full length, so missing bytes read as zeros.
    QByteArray bytes = slot.left(FormatSlotLength);
    bytes.append(QByteArray(FormatSlotLength - bytes.size(), '\0'));
    const RecordReader reader(bytes);
    ImportFormat format;
    // The type and separator are trimmed so they can be compared with known values, while the name
    // and templates are kept exactly as read.
    format.type = TrimSpaces(reader.Text(TypeOffset, 1));
    format.name = reader.Text(NameOffset, FormatNameWidth);
    format.headerLines = reader.Integer(HeaderLinesOffset);
    format.separator = TrimSpaces(reader.Text(SeparatorOffset, SeparatorWidth));
    format.dateTemplate = reader.Text(DateTemplateOffset, FormatTemplateWidth);
    for (int column = 0; column < FormatColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        format.columnCodes[index] = reader.Integer(ColumnCodesOffset + 2 * column);
        format.startBytes[index] = reader.Integer(StartBytesOffset + 2 * column);
    }
    format.dateFields = reader.Integer(DateFieldsOffset);
    format.raFields = reader.Integer(RaFieldsOffset);
    format.decFields = reader.Integer(DecFieldsOffset);
    format.raTemplate = reader.Text(RaTemplateOffset, FormatTemplateWidth);
    format.decTemplate = reader.Text(DecTemplateOffset, FormatTemplateWidth);

    const bool knownType = format.type == QLatin1String("C") || format.type == QLatin1String("M")
        || format.type == QLatin1String("F") || format.type == QLatin1String("S");
    const bool codesKnown = std::all_of(format.columnCodes.begin(), format.columnCodes.end(),
                                        [](int code) { return code >= UnsetColumn && code < FieldCodeCount; });
    const bool startsKnown = std::all_of(format.startBytes.begin(), format.startBytes.end(),
                                         [](int start) { return start >= 0 && start <= LargestFormatCount; });
    // Dates take one field or three, and each position takes one to three fields.
    const bool countsKnown = (format.dateFields == 1 || format.dateFields == 3) && format.raFields >= 1
        && format.raFields <= 3 && format.decFields >= 1 && format.decFields <= 3;
    if (!knownType || !KnownSeparator(format.separator) || format.headerLines < 0
        || format.headerLines > LargestFormatCount || !codesKnown || !startsKnown || !countsKnown
        || !StartBytesInSequence(format))
        return std::nullopt;
    return format;
}

ColumnMap MapColumns(const ImportFormat& format)
{
    ColumnMap map;
    map.fill(UnsetColumn);
    // Columns are read from last to first, so when a code appears in more than one column the
    // earliest column wins. For example, Name in columns 2 and 5 maps to 2.
    for (int column = FormatColumns - 1; column >= 0; --column) {
        const int code = format.columnCodes[static_cast<std::size_t>(column)];
        // SKIP, END and blank columns are never mapped to a field code.
        if (code >= 0 && code < FieldCodeCount && code != SkipField && code != EndField && code != BlankField)
            map[static_cast<std::size_t>(code)] = column;
    }
    return map;
}

int CountFields(const ImportFormat& format)
{
    int count = 0;
    bool hasEnd = false;
    // Columns are counted up to the first unset or blank one.
    while (count < FormatColumns) {
        const int code = format.columnCodes[static_cast<std::size_t>(count)];
        if (code == UnsetColumn || code == BlankField)
            break;
        hasEnd = hasEnd || code == EndField;
        ++count;
    }
    // In a fixed-column layout without an END column, the last counted column is dropped. For
    // example, Name, Designation and SKIP give 2, while Name, Designation and END give 3.
    if (format.separator == QLatin1String("none") && !hasEnd && count > 0)
        --count;
    return count;
}

} // namespace data
