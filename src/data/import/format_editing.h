#pragma once
// What the format editor offers and checks: the field names that fit a format, and the columns as
// typed (a field name and, in a fixed-column layout, a start byte each) turned into the format's
// column codes and start bytes.
#include "data/import/import_format.h"

#include <QString>
#include <QStringList>
#include <array>

namespace data {

// The field names a column of the format may take: for both element styles the name, designation,
// angles, eccentricity and magnitudes; for comets the perihelion distance and the perihelion date
// (one field or its three parts as dateFields says); for minor planets the mean anomaly, the
// semi-major axis and the epoch likewise; for fixed objects the name, designation, magnitude,
// equinox and the position fields that fit the field counts; for sites the name and the three
// site fields; always "SKIP", and "END" when the separator is "none".
QStringList FittingFieldNames(const ImportFormat& format);

// One column of the editor: the field name typed or picked, and its start byte as typed.
struct EditedColumn {
    QString field;
    QString startByte;
};

// Sets the format's columns from the editor's: a text that names no field gets the blank code.
// With the separator "none" each column with a field needs a whole start byte of 1 to 9999
// ("Invalid start byte in field " and the column number, from 1), greater than that of the column
// with a field before it ("Start byte in field N out of sequence"), and an END column must exist
// ("No END field specified"); otherwise the start bytes are 0. Returns the refusal, or an empty
// text when the columns were set.
QString ApplyEditedColumns(ImportFormat& format, const std::array<EditedColumn, FormatColumns>& columns);

} // namespace data
