/*
 * Tests the fixed-object record stored in POSITION.DAT. Each record is 49 bytes: a padded name,
 * six space-padded text fields for RA and declination, and two little-endian singles for equinox
 * and magnitude. Odd bytes, including non-ASCII names and NaN payloads, must survive decoding and
 * re-encoding unchanged. The tests convert the text fields into radians and check which damaged
 * values make a record unusable. They then run the file operations in sequence: write by record
 * number, look-up, list, delete, compact and duplicate removal.
 */
#include "data/positions_file.h"
#include "support/expect_near.h"
#include "support/temp_folder.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// parts must hold six strings in the order RA hours, minutes, seconds, then Dec degrees, minutes,
// seconds. Equinox defaults to 2000 and magnitude to 4.
data::FixedObject Object(const QString& name, QStringList parts, float equinox = 2000, float magnitude = 4)
{
    return {name, parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], equinox, magnitude};
}

data::FixedObject OrionNebula()
{
    return Object("Orion nebula", {"5", "35", "17", "-5", "23", "28"}, 2000, 4);
}

// FixedObjectPosition returns radians. Converting them lets the expectations be written in
// degrees.
double Degrees(double radians)
{
    return radians * 180 / 3.14159265358979323846;
}

TEST(FixedObjectRecord, LayoutIsNameSixTextPartsAndTwoSingles)
{
    // The explicit length of 49 is needed because the embedded zero bytes would end a plain C
    // string early. 26 + 7 + 8 + 4 + 4 = 49.
    const QByteArray expected("Orion nebula              " // name, 26
                              "5  35" "17"                 // RA hours (3), minutes (2), seconds (2)
                              "-5 23" "28 "                // Dec degrees (3), minutes (2), seconds (3)
                              "\x00\x00\xfa\x44"           // equinox 2000
                              "\x00\x00\x80\x40",          // magnitude 4
                              49);
    EXPECT_EQ(data::EncodeFixedObject(OrionNebula()).toHex(' '), expected.toHex(' '));

    const data::FixedObject decoded = data::DecodeFixedObject(expected);
    EXPECT_EQ(decoded.name, "Orion nebula");
    // Decoding drops the padding: "-5 " reads back as "-5" and "28 " as "28".
    EXPECT_EQ(decoded.decDegrees, "-5");
    EXPECT_EQ(decoded.decSeconds, "28");
    EXPECT_EQ(decoded.equinox, 2000.0f);
    EXPECT_EQ(decoded.magnitude, 4.0f);
}

TEST(FixedObjectRecord, EveryRecordSurvivesDecodingAndEncodingByteForByte)
{
    // The second record's 15 text bytes split as " 5 ", "12", " 9" for RA and "-0 ", "30", "1.5"
    // for Dec. Decoding must keep whatever encoding needs to re-create each byte: leading spaces,
    // non-ASCII bytes and float bit patterns.
    const QByteArray records[] = {
        data::EncodeFixedObject(OrionNebula()),
        // Windows-1252 bytes, leading spaces, a NaN with a payload and an infinity.
        QByteArray("  Caf\xe9 \x80\x9d nebula").leftJustified(26, ' ') + " 5 12 9-0 301.5"
            + QByteArray("\x01\x00\xc0\x7f\x00\x00\x80\xff", 8),
        QByteArray(49, '\xff'),
    };
    for (const QByteArray& record : records)
        EXPECT_EQ(data::EncodeFixedObject(data::DecodeFixedObject(record)).toHex(' '), record.toHex(' '));
}

TEST(FixedObjectRecord, PositionFromTheTextParts)
{
    const struct {
        QStringList parts;
        double raDegrees, decDegrees;
    } cases[] = {
        {{"6", "45", "9", "-16", "42", "58"}, 101.2875, -(16 + 42 / 60.0 + 58 / 3600.0)},
        {{"0", "0", "0", "-00", "30", "0"}, 0, -0.5}, // the sign is read from the text
        {{"0", "0", "0", "00", "30", "0"}, 0, 0.5},
        {{"0", "0", "0", " -0", "", ""}, 0, 0},       // blank parts count as 0
        {{"24", "0", "0", "+90", "0", "0"}, 0, 90},   // 24 hours is 0; the pole itself
        {{"5.5", "", "", "-90", "", ""}, 82.5, -90},
    };
    for (const auto& c : cases) {
        const auto position = data::FixedObjectPosition(Object("x", c.parts));
        ASSERT_TRUE(position) << c.parts.join(' ').toStdString();
        const std::string what = c.parts.join(' ').toStdString();
        // The 1e-9 tolerance is in degrees, after conversion.
        testsupport::ExpectNear(Degrees(position->rightAscension), c.raDegrees, 1e-9, what + " RA");
        testsupport::ExpectNear(Degrees(position->declination), c.decDegrees, 1e-9, what + " Dec");
    }
}

TEST(FixedObjectRecord, DamagedValuesMakeTheRecordUnusable)
{
    const struct {
        QStringList parts;
        float equinox, magnitude;
    } bad[] = {
        {{"5x", "35", "17", "-5", "23", "28"}, 2000, 4}, {{"25", "0", "0", "0", "0", "0"}, 2000, 4},
        {{"5", "61", "0", "0", "0", "0"}, 2000, 4},      {{"5", "0", "-1", "0", "0", "0"}, 2000, 4},
        {{"5", "0", "0", "-91", "0", "0"}, 2000, 4},     {{"5", "0", "0", "90", "30", "0"}, 2000, 4},
        {{"5", "0", "0", "-89", "60", "1"}, 2000, 4},    {{"5", "0", "0", "0", "0", "nan"}, 2000, 4},
        {{"5", "0", "0", "0", "0", "0"}, NaN, 4},         {{"5", "0", "0", "0", "0", "0"}, Inf, 4},
        {{"5", "0", "0", "0", "0", "0"}, 500, 4},         {{"5", "0", "0", "0", "0", "0"}, 3001, 4},
        {{"5", "0", "0", "0", "0", "0"}, 2000, NaN},      {{"5", "0", "0", "0", "0", "0"}, 2000, -Inf},
        {{"5", "0", "0", "0", "0", "0"}, 2000, 31},       {{"5", "0", "0", "0", "0", "0"}, 2000, -21},
    };
    for (const auto& b : bad) {
        const data::FixedObject object = Object("Bad", b.parts, b.equinox, b.magnitude);
        EXPECT_FALSE(data::FixedObjectUsable(object))
            << b.parts.join(' ').toStdString() << ", " << b.equinox << ", " << b.magnitude;

        // A look-up passes over it to a usable record of the same name.
        TempFolder folder;
        // A usable record with the same name is written after the bad one. The look-up must return
        // it (RA hours "1"), while the list still shows both records.
        const data::FixedObject good = Object("Bad", {"1", "2", "3", "4", "5", "6"});
        folder.write("POSITION.DAT", data::EncodeFixedObject(object) + data::EncodeFixedObject(good));
        const auto found = data::FindFixedObject(folder.path(), "Bad");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->raHours, "1");
        EXPECT_EQ(data::FillFixedList(folder.path(), "Bad").entries.size(), 2u);
    }
}

TEST(FixedObjectRecord, OldEquinoxesAndUnknownMagnitudesAreUsable)
{
    const struct {
        float equinox, magnitude;
        double usedEquinox;
    } cases[] = {{0, -100, 2000}, {99.9f, -150, 2000}, {1950, -20, 1950}, {1000, 30, 1000}, {3000, 0, 3000}};
    for (const auto& c : cases) {
        const data::FixedObject object = Object("x", {"5", "0", "0", "0", "0", "0"}, c.equinox, c.magnitude);
        EXPECT_TRUE(data::FixedObjectUsable(object)) << c.equinox << ", " << c.magnitude;
        EXPECT_EQ(data::FixedObjectEquinox(object), c.usedEquinox) << c.equinox;
    }
}

TEST(PositionsFile, LooksUpListsDeletesAndCompactsPositionDat)
{
    TempFolder folder;
    const QString path = folder.path();
    const data::FixedObject vega = Object("Vega", {"18", "36", "56", "+38", "47", "1"}, 2000, 0.03f);
    ASSERT_TRUE(data::WriteFixedObject(path, OrionNebula(), 1).ok);
    ASSERT_TRUE(data::WriteFixedObject(path, vega, 2).ok);
    ASSERT_TRUE(data::WriteFixedObject(path, Object("M31", {"0", "42", "44", "+41", "16", "9"}), 3).ok);
    // The file has no header, only records: three writes give 3 × 49 bytes.
    EXPECT_EQ(folder.read("POSITION.DAT").size(), 3 * 49);
    EXPECT_EQ(data::FixedObjectCount(path), 3);
    // Look-up trims the name but is case-sensitive, and an empty name finds nothing.
    EXPECT_EQ(data::FindFixedObject(path, " Vega ")->magnitude, 0.03f);
    EXPECT_FALSE(data::FindFixedObject(path, "vega"));
    EXPECT_FALSE(data::FindFixedObject(path, ""));
    EXPECT_EQ(data::ReadFixedObject(path, 1)->name, "Orion nebula");

    // Deleting record 2 leaves a blank. The list keeps record numbers 1 and 3, and selected is
    // M31's index (1) within entries.
    ASSERT_TRUE(data::DeleteFixedObject(path, 2).ok);
    const auto list = data::FillFixedList(path, "M31");
    const std::vector<data::NamedRecord> expected{{"Orion nebula", 1}, {"M31", 3}};
    EXPECT_EQ(list.entries, expected);
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.blankRecords, 1);

    // Compaction drops the blank, so M31 moves up to record 2. The temporary POSITION.TMP must not
    // be left behind.
    ASSERT_TRUE(data::CompactFixedObjects(path).ok);
    EXPECT_EQ(folder.read("POSITION.DAT"),
              data::EncodeFixedObject(OrionNebula()) + data::EncodeFixedObject(Object("M31", {"0", "42", "44", "+41", "16", "9"})));
    EXPECT_FALSE(QFile::exists(folder.file("POSITION.TMP")));

    // Vega is written at record 3 and again at 4. With the two earlier records that makes four,
    // and removing one duplicate leaves three.
    ASSERT_TRUE(data::WriteFixedObject(path, vega, 3).ok);
    ASSERT_TRUE(data::WriteFixedObject(path, vega, 4).ok);
    ASSERT_TRUE(data::RemoveDuplicateFixedObjects(path).ok);
    EXPECT_EQ(data::FixedObjectCount(path), 3);

    // With no POSITION.DAT at all, look-up finds nothing and the list is empty.
    TempFolder empty;
    EXPECT_FALSE(data::FindFixedObject(empty.path(), "Vega"));
    EXPECT_TRUE(data::FillFixedList(empty.path(), "Vega").entries.empty());
}

} // namespace
