#pragma once
// The three record parsers of imported lines: one line's fields, mapped to field codes, become a
// fixed object, a set of orbital elements or a site, or a refusal message for the user.
#include "astro/orbital_elements.h"
#include "data/fixed_object_record.h"
#include "data/import/import_format.h"
#include "data/site_record.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace data {

// One line cut into fields, with the column of each field code.
struct ImportFields {
    QStringList fields;
    ColumnMap columns{};
    bool Has(int code) const;        // the code is mapped to a column
    QString Value(int code) const;   // the trimmed field of the code; empty when unmapped
};

ImportFields MakeImportFields(const QStringList& fields, const ColumnMap& columns);

// The name a fixed object or a set of elements is stored under: the designation, a space and the
// name when a designation is present, else the name; cut to 26 characters. A format that reads
// MPC packed dates also writes packed designations, which are unpacked first.
QString ImportedRecordName(const ImportFields& row, const ImportFormat& format);

template <typename Record>
struct ParsedRecord {
    std::optional<Record> record;
    QString refusal; // the message to show when the line is refused
};

// ParseFixedRecord: the position from one field cut by the format's template, or from two or
// three fields; parts cut to their widths. Refusals in the order of the checks: "Object has no
// name", the magnitude and equinox ranges, each part numeric, each part in range; a refusal
// other than the first is followed by the designation, a space and the name.
ParsedRecord<FixedObject> ParseFixedRecord(const ImportFields& row, const ImportFormat& format);

// ParseElementsRecord: elements of the style (astro::CometStyle or astro::MinorPlanetStyle),
// their date (perihelion date or epoch) read as the format says. Every value must be finite and
// within the element editor's ranges; q and a must be positive.
ParsedRecord<astro::OrbitalElements> ParseElementsRecord(const ImportFields& row, const ImportFormat& format,
                                                         char style);

// ParseSiteRecord: a site of an exchange file; the name cut to 18 characters.
ParsedRecord<Site> ParseSiteRecord(const ImportFields& row);

// The Julian date of a set of imported elements, or the refusal: "Could not convert date" (to be
// followed by the record's name) or "Date outside accepted range".
struct ImportedDate {
    double julian = 0;
    QString refusal;
    bool dateNotConverted = false; // the refusal is the one followed by the name
};
ImportedDate ReadImportedDate(const ImportFields& row, const ImportFormat& format, char style);

} // namespace data
