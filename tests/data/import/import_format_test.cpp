// The import format record, FORMATS.DAT and the column map.
#include "data/import/formats_file.h"
#include "data/import/import_vocabulary.h"
#include "support/temp_folder.h"

#include <QtEndian>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// A fixed-column layout: Name from byte 1, RA from byte 10, and END at byte 21.
data::ImportFormat SampleFormat(const QString& type, const QString& name)
{
    data::ImportFormat format = data::DefaultImportFormat(type, name);
    format.headerLines = 3;
    format.separator = QStringLiteral("none");
    format.columnCodes[0] = data::NameField;
    format.columnCodes[1] = data::RightAscensionField;
    format.columnCodes[2] = data::EndField;
    format.startBytes[0] = 1;
    format.startBytes[1] = 10;
    format.startBytes[2] = 21;
    return format;
}

// Reads a signed 16-bit little-endian integer at the offset. Every integer in the record is stored
// this way.
qint16 IntegerAt(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

TEST(ImportFormatRecord, LaysOutItsFieldsInA201ByteSlot)
{
    data::ImportFormat format = SampleFormat(QStringLiteral("F"), QStringLiteral("Positions"));
    format.raTemplate = QStringLiteral("hh mm ss");
    // Traced offsets: the type at 0, the name padded to 20 at 1, header lines at 21, the separator
    // padded to 10 at 23, and the date template padded to 20 at 33. Column codes start at 53, two
    // bytes each, and start bytes at 93, which leaves room for 20 of each. Date fields sit at 133,
    // the RA template at 139 and the Dec template at 159. The 22 zero bytes from 179 fill the
    // record to 201.
    const QByteArray bytes = data::EncodeImportFormat(format);
    ASSERT_EQ(bytes.size(), 201);
    EXPECT_EQ(bytes.mid(0, 1), "F");
    EXPECT_EQ(bytes.mid(1, 20), "Positions           ");
    EXPECT_EQ(IntegerAt(bytes, 21), 3);
    EXPECT_EQ(bytes.mid(23, 10), "none      ");
    EXPECT_EQ(bytes.mid(33, 20), "yyyymmdd.0000       ");
    EXPECT_EQ(IntegerAt(bytes, 53), data::NameField);
    EXPECT_EQ(IntegerAt(bytes, 55), data::RightAscensionField);
    // Offset 59 is column 3's code. It is -1 because SampleFormat sets only three columns.
    EXPECT_EQ(IntegerAt(bytes, 59), -1);
    EXPECT_EQ(IntegerAt(bytes, 93), 1);
    EXPECT_EQ(IntegerAt(bytes, 97), 21);
    EXPECT_EQ(IntegerAt(bytes, 133), 1);
    EXPECT_EQ(bytes.mid(139, 20), "hh mm ss            ");
    EXPECT_EQ(bytes.mid(159, 20), "ddmmss.0            ");
    EXPECT_EQ(bytes.mid(179), QByteArray(22, '\0'));
    EXPECT_EQ(data::DecodeImportFormat(bytes), format);
}

TEST(ImportFormatRecord, RefusesValuesThatCannotBeTrusted)
{
    const QByteArray good = data::EncodeImportFormat(SampleFormat(QStringLiteral("F"), QStringLiteral("x")));
    // Returns a copy of the good record with the bytes at the offset overwritten. Each check below
    // changes one field only.
    const auto patched = [&](int offset, const QByteArray& replacement) {
        QByteArray bytes = good;
        bytes.replace(offset, replacement.size(), replacement);
        return bytes;
    };
    const auto integer = [](qint16 value) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    EXPECT_TRUE(data::DecodeImportFormat(good));
    EXPECT_FALSE(data::DecodeImportFormat(patched(0, "Q"))) << "type";
    EXPECT_FALSE(data::DecodeImportFormat(patched(23, "pipe      "))) << "separator";
    EXPECT_FALSE(data::DecodeImportFormat(patched(21, integer(-1)))) << "header lines";
    // Codes 35 and -2 both lie outside what the decoder takes, while -1, as the unused column 3
    // shows, is accepted.
    EXPECT_FALSE(data::DecodeImportFormat(patched(53, integer(35)))) << "column code";
    EXPECT_FALSE(data::DecodeImportFormat(patched(53, integer(-2)))) << "column code";
    EXPECT_FALSE(data::DecodeImportFormat(patched(95, integer(-5)))) << "start byte";
    // Offset 95 is column 1's start byte. Setting it to 1 makes it equal to column 0's 1, which is
    // out of sequence.
    EXPECT_FALSE(data::DecodeImportFormat(patched(95, integer(1)))) << "start bytes out of sequence";
    // Offsets 133, 135 and 137 hold the date, RA and Dec field counts. The values 2, 0 and 4 are
    // refused.
    EXPECT_FALSE(data::DecodeImportFormat(patched(133, integer(2)))) << "date fields";
    EXPECT_FALSE(data::DecodeImportFormat(patched(135, integer(0)))) << "RA fields";
    EXPECT_FALSE(data::DecodeImportFormat(patched(137, integer(4)))) << "Dec fields";
}

TEST(ImportFormatRecord, MapsAndCountsColumns)
{
    data::ImportFormat format = SampleFormat(QStringLiteral("F"), QStringLiteral("x"));
    format.columnCodes[3] = data::NameField; // a second Name column is never mapped
    // The map gives the first column for each code and -1 for codes not present. END at column 2
    // still maps to -1.
    const data::ColumnMap map = data::MapColumns(format);
    EXPECT_EQ(map[data::NameField], 0);
    EXPECT_EQ(map[data::RightAscensionField], 1);
    EXPECT_EQ(map[data::EndField], -1);
    EXPECT_EQ(map[data::DeclinationField], -1);
    // Four columns are counted: Name, RA, END and the second Name. Then END becomes Skip and
    // column 3 is cleared; the fixed layout now counts 2, and the comma layout below counts 3. The
    // expectation after RA becomes Blank is 1.
    EXPECT_EQ(data::CountFields(format), 4);
    format.columnCodes[2] = data::SkipField; // no END: the last column has no end
    format.columnCodes[3] = -1;
    EXPECT_EQ(data::CountFields(format), 2);
    format.separator = QStringLiteral("comma");
    EXPECT_EQ(data::CountFields(format), 3);
    format.columnCodes[1] = data::BlankField;
    EXPECT_EQ(data::CountFields(format), 1);
}

TEST(ImportVocabulary, NamesAndCodes)
{
    EXPECT_EQ(data::FieldName(data::PerihelionDateField), QStringLiteral("Perihelion date"));
    EXPECT_EQ(data::FieldName(data::HoursGmtField), QStringLiteral("HoursGMT"));
    // FieldCodeOf trims the text but matches case exactly. Non-blank text that matches no name
    // gives NameField, and blank text gives BlankField.
    EXPECT_EQ(data::FieldCodeOf(QStringLiteral(" Semi-major axis ")), data::SemiMajorAxisField);
    EXPECT_EQ(data::FieldCodeOf(QStringLiteral("semi-major axis")), data::NameField);
    EXPECT_EQ(data::FieldCodeOf(QStringLiteral("  ")), data::BlankField);
    // Every code except BlankField must come back from its own name.
    for (int code = 0; code < data::FieldCodeCount; ++code) {
        if (code != data::BlankField)
            EXPECT_EQ(data::FieldCodeOf(data::FieldName(code)), code);
    }
}

TEST(FormatsFile, ListsFindsSavesAndDeletes)
{
    const TempFolder folder;
    // Slots 9 and 3 are past the end of a file that grows from empty. The file ends up with three
    // records in save order, so these slots were appended.
    ASSERT_TRUE(data::SaveImportFormat(folder.path(), 1, SampleFormat(QStringLiteral("C"), QStringLiteral("Comets"))).ok);
    ASSERT_TRUE(data::SaveImportFormat(folder.path(), 9, SampleFormat(QStringLiteral("F"), QStringLiteral("Stars"))).ok);
    ASSERT_TRUE(data::SaveImportFormat(folder.path(), 3, SampleFormat(QStringLiteral("M"), QStringLiteral("Asteroids"))).ok);
    EXPECT_EQ(folder.read("FORMATS.DAT").size(), 3 * 201);
    // FindImportFormat trims the name and returns its 1-based slot, so Stars is 2. An unknown name
    // gives 0.
    EXPECT_EQ(data::FindImportFormat(folder.path(), QStringLiteral(" Stars ")), 2);
    EXPECT_EQ(data::FindImportFormat(folder.path(), QStringLiteral("Planets")), 0);

    const auto names = [&](const QString& filter) {
        QStringList list;
        for (const auto& entry : data::FillFormatList(folder.path(), filter, {}).entries)
            list << entry.name;
        return list;
    };
    EXPECT_EQ(names({}), (QStringList{"Comets", "Stars", "Asteroids"}));
    // The filter is a set of type letters: "MC" keeps the comet and minor planet formats in file
    // order.
    EXPECT_EQ(names(QStringLiteral("MC")), (QStringList{"Comets", "Asteroids"}));
    EXPECT_EQ(names(QStringLiteral("F")), (QStringList{"Stars"}));
    // The selected index counts within the filtered list, so Asteroids comes after Comets at index
    // 1.
    EXPECT_EQ(data::FillFormatList(folder.path(), QStringLiteral("MC"), QStringLiteral("Asteroids")).selected, 1);

    // Deleting slot 1 moves the later records up. The temporary FORMATS.TMP must not remain
    // afterwards.
    ASSERT_TRUE(data::DeleteImportFormat(folder.path(), 1).ok);
    EXPECT_EQ(names({}), (QStringList{"Stars", "Asteroids"}));
    EXPECT_FALSE(QFile::exists(folder.file("FORMATS.TMP")));
}

TEST(FormatsFile, CountsAShortLastSlotAndPassesOverADamagedOne)
{
    const TempFolder folder;
    QByteArray bytes = data::EncodeImportFormat(SampleFormat(QStringLiteral("F"), QStringLiteral("Damaged")));
    // Type 'Z' makes the first slot fail to decode. The 179 bytes taken from the second record
    // stop just before its 22 zero bytes.
    bytes[0] = 'Z';
    bytes += data::EncodeImportFormat(SampleFormat(QStringLiteral("F"), QStringLiteral("Short"))).left(179);
    folder.write("FORMATS.DAT", bytes);
    const auto formats = data::ReadImportFormats(folder.path());
    ASSERT_EQ(formats.size(), 2u);
    // The damaged slot is still counted, but with no format. The short slot decodes, so the list
    // shows one entry, and loading slot 1 fails.
    EXPECT_FALSE(formats[0].format);
    ASSERT_TRUE(formats[1].format);
    EXPECT_EQ(formats[1].format->name, QStringLiteral("Short"));
    EXPECT_EQ(data::FillFormatList(folder.path(), {}, {}).entries.size(), 1u);
    EXPECT_FALSE(data::LoadImportFormat(folder.path(), 1));
}

} // namespace
