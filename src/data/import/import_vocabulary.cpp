/*
 * Names the field codes and maps names back to codes by searching one table indexed by code, so
 * the table must keep the order of the FieldCode enum.
 */
#include "data/import/import_vocabulary.h"

#include <array>

namespace data {

namespace {

constexpr std::array<const char*, FieldCodeCount> FieldNames = {
    "Name", "Designation", "Argument of perihelion", "Ascending node", "Inclination", "Eccentricity",
    "Absolute magnitude", "Magnitude constant", "Perihelion distance", "Perihelion date", "Perihelion year",
    "Perihelion month", "Perihelion day", "Mean anomaly", "Semi-major axis", "Epoch", "Epoch year",
    "Epoch month", "Epoch day", "Right ascension", "RA hours", "RA minutes", "RA seconds", "Declination",
    "Dec degrees", "Dec minutes", "Dec seconds", "Apparent magnitude", "Equinox", "SKIP", "END", "",
    "West longitude", "Latitude", "HoursGMT",
};

} // namespace

QString FieldName(int code)
{
    if (code < 0 || code >= FieldCodeCount)
        return {};
    return QString::fromLatin1(FieldNames[static_cast<std::size_t>(code)]);
}

int FieldCodeOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return BlankField;
    for (int code = 0; code < FieldCodeCount; ++code) {
        // The blank code is passed over so that its empty name can never match.
        if (code != BlankField && trimmed == FieldName(code))
            return code;
    }
    // Unknown text falls back to NameField, so an unknown caption reads as a name column.
    return NameField;
}

} // namespace data
