#pragma once
// An import format: how the lines of a text file are cut into fields, which field holds what, and
// how dates, right ascensions and declinations are written. Stored in FORMATS.DAT in slots of 201
// bytes: FormatType Text(1) at 0 ("C", "M" or "F"); FormatName Text(20) at 1; HeaderLines Integer
// at 21; Separator Text(10) at 23; DateTemplate Text(20) at 33; 20 ColumnCodes Integers at 53;
// 20 StartBytes Integers at 93; DateFields at 133, RAFields at 135, DecFields at 137 (Integers);
// RATemplate Text(20) at 139; DecTemplate Text(20) at 159; 22 reserved zero bytes at 179.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace data {

inline constexpr int FormatSlotLength = 201;
inline constexpr int FormatFieldsLength = 179;
inline constexpr int FormatColumns = 20;
inline constexpr int FormatNameWidth = 20;
inline constexpr int FormatTemplateWidth = 20;
// The most header lines, and the largest start byte, a format may hold; no published layout comes near.
inline constexpr int LargestFormatCount = 9999;

struct ImportFormat {
    // "C" comet elements, "M" minor-planet elements, "F" fixed objects, "S" sites (a plain list of
    // sites, read like the SITE section of an exchange file).
    QString type = QStringLiteral("F");
    QString name;
    int headerLines = 0; // lines at the top of the file to skip
    QString separator = QStringLiteral("blank"); // "comma", "blank", "tab", "colon", "semicolon" or "none"
    QString dateTemplate = QStringLiteral("yyyymmdd.0000");
    std::array<int, FormatColumns> columnCodes{};
    std::array<int, FormatColumns> startBytes{}; // 1 for the first character; 0 when not used
    int dateFields = 1; // 1 or 3
    int raFields = 1;   // 1, 2 or 3
    int decFields = 1;  // 1, 2 or 3
    QString raTemplate = QStringLiteral("hhmmss.0");
    QString decTemplate = QStringLiteral("ddmmss.0");
    friend bool operator==(const ImportFormat&, const ImportFormat&) = default;
};

// The format in use when none is loaded: every column unset and the defaults above, of the type
// given ("C", "M" or "F").
ImportFormat DefaultImportFormat(const QString& type, const QString& name = {});

// The separator names a format may hold, in the order the editor offers them.
inline constexpr std::array<const char*, 6> SeparatorNames = {"comma", "blank", "tab", "colon", "semicolon", "none"};

QByteArray EncodeImportFormat(const ImportFormat& format);

// The format held by a slot (a short last slot is padded with zeros), or nothing when a value in
// it could not be trusted: a type other than C, M, F and S, an unknown separator, header lines outside 0 to 9999, a column
// code outside -1 to 34, a start byte outside 0 to 9999, field counts other than 1 or 3 (date)
// and 1 to 3 (right ascension, declination), or, in a fixed-column layout, start bytes of the
// counted columns that are not positive and increasing.
std::optional<ImportFormat> DecodeImportFormat(const QByteArray& slot);

// The column of each field code (the first column that carries it), or -1; SKIP, END and blank
// are never mapped.
using ColumnMap = std::array<int, 35>;
ColumnMap MapColumns(const ImportFormat& format);

// The number of columns to cut: from the first up to, not including, the first column that is
// unset or blank; in a fixed-column layout without an END column one less, since its last column
// has no end.
int CountFields(const ImportFormat& format);

} // namespace data
