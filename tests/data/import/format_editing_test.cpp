// The format editor's rules: the field names a column may take, and the columns as typed turned
// into codes and start bytes, with each refusal.
#include "data/import/format_editing.h"

#include "data/import/import_vocabulary.h"

#include <gtest/gtest.h>

namespace {

// Starts from DefaultImportFormat for the given type, then overrides the separator and the date,
// RA and Dec field counts. Each count defaults to 1, so a case passes 3 to split a date into year,
// month and day, or 2 and 3 to split RA and Dec into parts.
data::ImportFormat Format(const char* type, const char* separator, int dateFields = 1, int raFields = 1,
                          int decFields = 1)
{
    data::ImportFormat format = data::DefaultImportFormat(QLatin1String(type), QStringLiteral("Test"));
    format.separator = QLatin1String(separator);
    format.dateFields = dateFields;
    format.raFields = raFields;
    format.decFields = decFields;
    return format;
}

// Copies the given columns into the front of a full FormatColumns-long array. The remaining slots
// stay default-constructed; column 4 in the fixed-column test shows they come out as BlankField.
std::array<data::EditedColumn, data::FormatColumns> Columns(std::initializer_list<data::EditedColumn> given)
{
    std::array<data::EditedColumn, data::FormatColumns> columns;
    std::copy(given.begin(), given.end(), columns.begin());
    return columns;
}

} // namespace

TEST(FormatEditing, OffersTheFieldsThatFitTheFormat)
{
    // Each case pairs a format with names FittingFieldNames must list and names it must leave out.
    // Failures print the type and the name.
    struct Case {
        data::ImportFormat format;
        QStringList offered;
        QStringList notOffered;
    };
    // The counts steer the offer. With dateFields 3, a comet format lists year, month and day
    // instead of "Perihelion date". An F format with raFields 2 lists RA hours and minutes but not
    // seconds, and with decFields 3 it lists all three Dec parts. "END" is offered only for the
    // "none" separator case.
    const Case cases[] = {
        {Format("C", "comma"), {"Perihelion distance", "Perihelion date", "Magnitude constant", "SKIP"},
         {"Epoch", "Mean anomaly", "Perihelion year", "END", "Right ascension"}},
        {Format("C", "none", 3), {"Perihelion year", "Perihelion month", "Perihelion day", "END"}, {"Perihelion date"}},
        {Format("M", "blank"), {"Mean anomaly", "Semi-major axis", "Epoch", "Designation"},
         {"Perihelion distance", "Epoch year", "END"}},
        {Format("M", "tab", 3), {"Epoch year", "Epoch month", "Epoch day"}, {"Epoch"}},
        {Format("F", "semicolon"), {"Right ascension", "Declination", "Equinox", "Apparent magnitude"},
         {"RA hours", "Dec degrees", "Eccentricity"}},
        {Format("F", "comma", 1, 2, 3), {"RA hours", "RA minutes", "Dec degrees", "Dec minutes", "Dec seconds"},
         {"RA seconds", "Right ascension", "Declination"}},
        {Format("S", "comma"), {"Name", "West longitude", "Latitude", "HoursGMT"}, {"Designation", "Equinox"}},
    };
    for (const Case& c : cases) {
        const QStringList names = data::FittingFieldNames(c.format);
        for (const QString& name : c.offered)
            EXPECT_TRUE(names.contains(name)) << c.format.type.toStdString() << ": " << name.toStdString();
        for (const QString& name : c.notOffered)
            EXPECT_FALSE(names.contains(name)) << c.format.type.toStdString() << ": " << name.toStdString();
    }
}

TEST(FormatEditing, SetsCodesAndStartBytesOfFixedColumns)
{
    // The "none" separator means fixed columns, so every start byte typed is parsed and checked.
    data::ImportFormat format = Format("F", "none");
    // " 12 " is read as 12 once trimmed. The misspelt "Declinaton" becomes BlankField and keeps
    // start byte 0. Column 4, never typed, stays BlankField.
    const QString refusal = data::ApplyEditedColumns(
        format, Columns({{"Name", "1"}, {"Right ascension", " 12 "}, {"Declinaton", "30"}, {"END", "40"}}));
    EXPECT_EQ(refusal, QString());
    EXPECT_EQ(format.columnCodes[0], data::NameField);
    EXPECT_EQ(format.columnCodes[1], data::RightAscensionField);
    EXPECT_EQ(format.columnCodes[2], data::BlankField) << "a misspelt field is no field, not a Name column";
    EXPECT_EQ(format.columnCodes[3], data::EndField);
    EXPECT_EQ(format.columnCodes[4], data::BlankField);
    EXPECT_EQ(format.startBytes[1], 12);
    EXPECT_EQ(format.startBytes[2], 0);
    EXPECT_EQ(format.startBytes[3], 40);
    // The result loads back from FORMATS.DAT as it was saved.
    EXPECT_EQ(data::DecodeImportFormat(data::EncodeImportFormat(format)), format);
}

TEST(FormatEditing, RefusesStartBytesThatCannotCutTheLine)
{
    struct Case {
        std::initializer_list<data::EditedColumn> columns;
        const char* refusal;
    };
    // In order, the cases cover: text, zero, a number too large, two equal start bytes (5 then 5),
    // and a blank column that is passed over (SKIP's 3 is compared with Name's 5, so field 3 is
    // out of sequence), followed by a layout with no END.
    const Case cases[] = {
        {{{"Name", "1"}, {"Equinox", "x"}, {"END", "9"}}, "Invalid start byte in field 2"},
        {{{"Name", "0"}, {"END", "9"}}, "Invalid start byte in field 1"},
        {{{"Name", "1"}, {"Equinox", "10000"}}, "Invalid start byte in field 2"},
        {{{"Name", "5"}, {"SKIP", "5"}, {"END", "9"}}, "Start byte in field 2 out of sequence"},
        {{{"Name", "5"}, {"", ""}, {"SKIP", "3"}, {"END", "9"}}, "Start byte in field 3 out of sequence"},
        {{{"Name", "1"}, {"Right ascension", "20"}}, "No END field specified"},
    };
    for (const Case& c : cases) {
        data::ImportFormat format = Format("F", "none");
        // The copy proves ApplyEditedColumns writes into the format only once every column has
        // passed. A refusal must leave it equal to this.
        const data::ImportFormat before = format;
        EXPECT_EQ(data::ApplyEditedColumns(format, Columns(c.columns)), QLatin1String(c.refusal));
        EXPECT_EQ(format, before) << "a refused layout changes nothing";
    }
    // Separated layouts have no start bytes to check.
    data::ImportFormat separated = Format("F", "comma");
    // "x" and "" would both be refused in a fixed layout. Here they pass, and start byte 0 is left
    // as it was.
    EXPECT_EQ(data::ApplyEditedColumns(separated, Columns({{"Name", "x"}, {"Declination", ""}})), QString());
    EXPECT_EQ(separated.startBytes[0], 0);
}
