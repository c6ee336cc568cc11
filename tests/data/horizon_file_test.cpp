/*
 * Tests the horizon file, a run of 738-byte records. Each record holds an 18-byte site name
 * followed by 360 little-endian 16-bit altitudes, one per degree of azimuth. Skyline and Record
 * build test profiles and encoded records. The tests show that loading falls back to a flat
 * horizon and clamps altitudes to 0–90, and that saving replaces the site's record and clamps too.
 * They also show that a failed save keeps the old file and that deleting removes every record of a
 * site.
 */
#include "data/horizon_file.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// Altitudes wrap through % 91, so for non-negative first and step every value lies from 0 to 90.
// For example, first 3 and step 1 give 3, 4, … 90, 0, 1.
data::HorizonAltitudes Skyline(std::int16_t first, std::int16_t step)
{
    data::HorizonAltitudes altitudes{};
    for (int azimuth = 0; azimuth < data::HorizonAzimuths; ++azimuth)
        altitudes[azimuth] = static_cast<std::int16_t>((first + azimuth * step) % 91);
    return altitudes;
}

QByteArray Record(const QString& name, const data::HorizonAltitudes& altitudes)
{
    return data::EncodeHorizon({name, altitudes});
}

// 738 bytes is 18 + 360 × 2. 0x0102 must appear as 02 01 and -3 as fd ff, least significant byte
// first.
TEST(HorizonRecord, LayoutIsNameThenThreeHundredSixtyIntegers)
{
    data::HorizonAltitudes altitudes{};
    altitudes[0] = 5;
    altitudes[1] = 0x0102;
    altitudes[359] = -3;
    const QByteArray record = Record("Kitt Peak", altitudes);
    ASSERT_EQ(record.size(), 738);
    EXPECT_EQ(record.left(18), "Kitt Peak         ");
    EXPECT_EQ(record.mid(18, 4), QByteArray("\x05\x00\x02\x01", 4));
    EXPECT_EQ(record.right(2), QByteArray("\xfd\xff", 2));
    EXPECT_EQ(data::EncodeHorizon(data::DecodeHorizon(record)), record);
}

// A missing file or an unknown site loads as all zeros, while a blank name yields no result at
// all.
TEST(HorizonFile, ASiteWithoutARecordHasAFlatHorizon)
{
    TempFolder folder;
    const auto missingFile = data::LoadHorizon(folder.path(), "London");
    ASSERT_TRUE(missingFile);
    EXPECT_EQ(*missingFile, data::HorizonAltitudes{});

    folder.write("HORIZON.DAT", Record("Paris", Skyline(3, 1)));
    EXPECT_EQ(*data::LoadHorizon(folder.path(), "London"), data::HorizonAltitudes{});
    EXPECT_EQ(*data::LoadHorizon(folder.path(), " Paris "), Skyline(3, 1));

    // A blank name leaves the caller's horizon as it is.
    EXPECT_FALSE(data::LoadHorizon(folder.path(), "  "));
}

// Altitudes are clamped on loading: every negative value, down to -32768, becomes 0, and anything
// above 90 becomes 90.
TEST(HorizonFile, StoredAltitudesAreHeldBetweenGroundAndZenith)
{
    TempFolder folder;
    data::HorizonAltitudes stored = Skyline(0, 1);
    stored[10] = -5;
    stored[20] = 91;
    stored[30] = -32768;
    stored[40] = 32767;
    folder.write("HORIZON.DAT", Record("Hills", stored));
    data::HorizonAltitudes expected = stored;
    expected[10] = 0;
    expected[20] = 90;
    expected[30] = 0;
    expected[40] = 90;
    EXPECT_EQ(*data::LoadHorizon(folder.path(), "Hills"), expected);
}

TEST(HorizonFile, SavingTwiceLeavesOneRecordForTheSite)
{
    TempFolder folder;
    const QString path = folder.path();
    ASSERT_TRUE(data::SaveHorizon(path, "Paris", Skyline(1, 1)).ok);
    ASSERT_TRUE(data::SaveHorizon(path, "Tokyo", Skyline(2, 2)).ok);
    ASSERT_TRUE(data::SaveHorizon(path, " Paris", Skyline(7, 3)).ok);
    // The second save of Paris replaces its record in place, so Paris stays ahead of Tokyo.
    EXPECT_EQ(folder.read("HORIZON.DAT"), Record("Paris", Skyline(7, 3)) + Record("Tokyo", Skyline(2, 2)));

    // A name longer than the field finds the record saved under it.
    ASSERT_TRUE(data::SaveHorizon(path, "A site with a long name", Skyline(4, 1)).ok);
    // The 23-character name is cut to the 18-byte field, yet the second save still finds and
    // replaces that record, leaving three records.
    ASSERT_TRUE(data::SaveHorizon(path, "A site with a long name", Skyline(5, 1)).ok);
    EXPECT_EQ(folder.read("HORIZON.DAT").size(), 3 * 738);
    EXPECT_EQ(*data::LoadHorizon(path, "A site with a long name"), Skyline(5, 1));

    // An empty name is refused and the file stays as it was.
    EXPECT_FALSE(data::SaveHorizon(path, "", Skyline(1, 1)).ok);
    EXPECT_EQ(folder.read("HORIZON.DAT").size(), 3 * 738);
}

TEST(HorizonFile, SavingWritesOneRecordWithEveryAltitudeBetweenGroundAndZenith)
{
    TempFolder folder;
    data::HorizonAltitudes edited = Skyline(0, 1);
    // -2 and 92 must be written as 0 and 90, and every azimuth is checked.
    edited[0] = -2;
    edited[180] = 92;
    ASSERT_TRUE(data::SaveHorizon(folder.path(), "Hills", edited).ok);
    const QByteArray file = folder.read("HORIZON.DAT");
    ASSERT_EQ(file.size(), 738);
    EXPECT_EQ(file.left(18), "Hills             ");
    for (int azimuth = 0; azimuth < data::HorizonAzimuths; ++azimuth) {
        // The altitude for azimuth n starts at byte 18 + 2n.
        const auto altitude = qFromLittleEndian<qint16>(file.constData() + 18 + 2 * azimuth);
        EXPECT_TRUE(altitude >= 0 && altitude <= 90) << "azimuth " << azimuth << " holds " << altitude;
    }
    EXPECT_EQ(qFromLittleEndian<qint16>(file.constData() + 18), 0);
    EXPECT_EQ(qFromLittleEndian<qint16>(file.constData() + 18 + 2 * 180), 90);
}

TEST(HorizonFile, AFailedSaveKeepsTheOldFile)
{
    TempFolder folder;
    ASSERT_TRUE(data::SaveHorizon(folder.path(), "Paris", Skyline(1, 1)).ok);
    const QByteArray before = folder.read("HORIZON.DAT");
    // The staging file cannot be created where a folder of its name stands.
    ASSERT_TRUE(QDir(folder.path()).mkdir("HORIZON.TMP"));
    const data::WriteResult result = data::SaveHorizon(folder.path(), "Paris", Skyline(9, 2));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(folder.read("HORIZON.DAT"), before);
}

TEST(HorizonFile, DeletingRemovesEveryRecordOfTheSite)
{
    TempFolder folder;
    // Paris appears twice, at both ends, so deletion must find more than the first match.
    folder.write("HORIZON.DAT", Record("Paris", Skyline(1, 1)) + Record("Tokyo", Skyline(2, 2))
                                    + Record("Paris", Skyline(3, 3)));
    ASSERT_TRUE(data::DeleteHorizon(folder.path(), "Paris").ok);
    EXPECT_EQ(folder.read("HORIZON.DAT"), Record("Tokyo", Skyline(2, 2)));
    EXPECT_FALSE(QFile::exists(folder.file("HORIZON.TMP")));
    EXPECT_EQ(*data::LoadHorizon(folder.path(), "Paris"), data::HorizonAltitudes{});

    // A name of only spaces is refused, and nothing is removed.
    EXPECT_FALSE(data::DeleteHorizon(folder.path(), " ").ok);
    EXPECT_EQ(folder.read("HORIZON.DAT"), Record("Tokyo", Skyline(2, 2)));
}

} // namespace
