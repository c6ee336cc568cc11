/*
 * Gives the format editor the field names that fit a format and turns the editor's typed columns
 * back into the format's column codes and start bytes. FittingFieldNames chooses names by the type
 * letter and by the format's field counts. ApplyEditedColumns builds a copy and assigns it to the
 * format only after every column has passed, so any refusal leaves the caller's format unchanged.
 */
#include "data/import/format_editing.h"

#include "data/import/import_vocabulary.h"

namespace data {

namespace {

QStringList Names(std::initializer_list<int> codes)
{
    QStringList names;
    for (const int code : codes)
        names << FieldName(code);
    return names;
}

// The one-field code, or the two or three part codes, of a value written in `fields` columns.
QStringList PartNames(int fields, int whole, int first, int second, int third)
{
    // One field gives the single whole code. Two fields give the first two part codes, and any
    // other count gives all three part codes.
    if (fields == 1)
        return Names({whole});
    return fields == 2 ? Names({first, second}) : Names({first, second, third});
}

} // namespace

QStringList FittingFieldNames(const ImportFormat& format)
{
    QStringList names;
    // "C" and "M" share the orbital names; "S" gives site names, and every other letter, "F"
    // included, gets the fixed-object names.
    if (format.type == QLatin1String("C") || format.type == QLatin1String("M")) {
        names = Names({NameField, DesignationField, ArgumentOfPerihelionField, AscendingNodeField, InclinationField,
                       EccentricityField, AbsoluteMagnitudeField, MagnitudeConstantField});
        if (format.type == QLatin1String("C"))
            names << FieldName(PerihelionDistanceField)
                  << PartNames(format.dateFields, PerihelionDateField, PerihelionYearField, PerihelionMonthField,
                               PerihelionDayField);
        else
            names << FieldName(MeanAnomalyField) << FieldName(SemiMajorAxisField)
                  << PartNames(format.dateFields, EpochField, EpochYearField, EpochMonthField, EpochDayField);
    } else if (format.type == QLatin1String("S")) {
        names = Names({NameField, WestLongitudeField, LatitudeField, HoursGmtField});
    } else {
        names = Names({NameField, DesignationField, ApparentMagnitudeField, EquinoxField});
        names << PartNames(format.raFields, RightAscensionField, RaHoursField, RaMinutesField, RaSecondsField)
              << PartNames(format.decFields, DeclinationField, DecDegreesField, DecMinutesField, DecSecondsField);
    }
    // "SKIP" is always offered, while "END" is offered only in a fixed-column layout, where it
    // marks the end of the last field.
    names << FieldName(SkipField);
    if (format.separator == QLatin1String("none"))
        names << FieldName(EndField);
    return names;
}

QString ApplyEditedColumns(ImportFormat& format, const std::array<EditedColumn, FormatColumns>& columns)
{
    const bool fixedColumns = format.separator == QLatin1String("none");
    ImportFormat edited = format;
    int previousStart = 0;
    bool hasEnd = false;
    for (int column = 0; column < FormatColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        const QString field = columns[index].field.trimmed();
        // FieldCodeOf reads an unknown caption as "Name"; a column the user typed wrongly is no field.
        const int code = FieldCodeOf(field);
        // Because an unknown caption maps to the Name code, the Name code is kept only when the
        // text really is the Name field's name. For example, "Nmae" becomes a blank column.
        edited.columnCodes[index] = code != NameField || field == FieldName(NameField) ? code : int(BlankField);
        // Start bytes are reset first, so separated layouts and blank columns are left with 0.
        edited.startBytes[index] = 0;
        // Blank columns are neither checked nor used as the previous start, so the start bytes
        // only have to rise across the columns that hold fields.
        if (!fixedColumns || edited.columnCodes[index] == BlankField)
            continue;
        const QString number = QString::number(column + 1);
        bool numeric = false;
        const int start = columns[index].startByte.trimmed().toInt(&numeric);
        if (!numeric || start < 1 || start > LargestFormatCount)
            return QStringLiteral("Invalid start byte in field ") + number;
        // Start bytes must rise strictly: starts of 1, 10 and 10 refuse the third column.
        if (start <= previousStart)
            return QStringLiteral("Start byte in field ") + number + QStringLiteral(" out of sequence");
        previousStart = start;
        edited.startBytes[index] = start;
        hasEnd = hasEnd || edited.columnCodes[index] == EndField;
    }
    if (fixedColumns && !hasEnd)
        return QStringLiteral("No END field specified");
    // The format is assigned only here, after every check has passed.
    format = edited;
    return {};
}

} // namespace data
