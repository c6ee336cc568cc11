/*
 * Gives a cut line's values by field code through the column map and builds the stored name of an
 * imported record. Has accepts only a code within range whose column is mapped. Value returns that
 * column's trimmed text, or an empty text when the code is unmapped or the line has too few
 * fields.
 */
#include "data/import/import_vocabulary.h"
#include "data/import/mpc_packed.h"
#include "data/import/record_parsers.h"

namespace data {

namespace {

constexpr int RecordNameWidth = 26;

} // namespace

bool ImportFields::Has(int code) const
{
    return code >= 0 && code < FieldCodeCount && columns[static_cast<std::size_t>(code)] != UnsetColumn;
}

QString ImportFields::Value(int code) const
{
    if (!Has(code))
        return {};
    const int column = columns[static_cast<std::size_t>(code)];
    return column < fields.size() ? fields.at(column).trimmed() : QString();
}

ImportFields MakeImportFields(const QStringList& fields, const ColumnMap& columns)
{
    return {fields, columns};
}

QString ImportedRecordName(const ImportFields& row, const ImportFormat& format)
{
    QString designation = row.Value(DesignationField);
    // With the date template "MPC" the designation is unpacked by UnpackMpcDesignation before it
    // is used in the name.
    if (format.dateTemplate.trimmed() == QLatin1String("MPC"))
        designation = UnpackMpcDesignation(designation);
    const QString name = row.Value(NameField);
    // The designation comes first: designation "1P" and name "Halley" give "1P Halley", and a row
    // with no designation gives only the name.
    const QString whole = designation.isEmpty() ? name : designation + QLatin1Char(' ') + name;
    // The result is trimmed and then cut to 26 characters.
    return whole.trimmed().left(RecordNameWidth);
}

} // namespace data
