/*
 * Tests SITES.DAT, a file of 30-byte records. Each record holds an 18-byte space-padded name
 * followed by three little-endian single floats: west longitude, latitude and hours from UT.
 * Records are numbered from 1, and EncodeSite and DecodeSite round-trip every record byte for
 * byte. Lookups match trimmed names case-sensitively. DeleteSite blanks a name in place, and
 * CompactSites or RemoveDuplicateSites rewrite the file. Each test uses a TempFolder as its data
 * folder and compares raw bytes.
 */
#include "data/sites_file.h"
#include "support/temp_folder.h"

#include <QFile>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// Builds a Site from the values in field order and encodes it into one 30-byte record.
QByteArray SiteBytes(const QString& name, float westLongitude, float latitude, float hoursFromUt)
{
    return data::EncodeSite({name, westLongitude, latitude, hoursFromUt});
}

// Concatenates records in the given order, so record n starts at byte (n-1)*30.
QByteArray SitesFile(std::initializer_list<QByteArray> records)
{
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes.append(record);
    return bytes;
}

// Reduces a FillSiteList result to its names, for tests that care only about what is listed.
QStringList ListedNames(const data::RecordList& list)
{
    QStringList names;
    for (const auto& entry : list.entries)
        names.append(entry.name);
    return names;
}

TEST(SiteRecord, LayoutIsNameThenThreeSinglesLittleEndian)
{
    // The length 30 is passed explicitly because the literal contains zero bytes, which would
    // otherwise end the array early.
    const QByteArray expected("London            "
                              "\x00\x00\xc0\x3f"  // west longitude 1.5
                              "\x00\x00\x4e\x42"  // latitude 51.5
                              "\x00\x00\x80\xbf", // hours from UT -1
                              30);
    // Comparing hex strings makes a failing byte easy to spot in the output.
    EXPECT_EQ(SiteBytes("London", 1.5f, 51.5f, -1.0f).toHex(' '), expected.toHex(' '));

    // Decoding strips the name's trailing padding but keeps the float bits.
    const data::Site site = data::DecodeSite(expected);
    EXPECT_EQ(site.name, "London");
    EXPECT_EQ(site.westLongitude, 1.5f);
    EXPECT_EQ(site.latitude, 51.5f);
    EXPECT_EQ(site.hoursFromUt, -1.0f);
}

// Decoding must not normalise name bytes or float bits. If it did, rewriting a record with what
// was read from it would change the file.
TEST(SiteRecord, EveryRecordSurvivesDecodingAndEncodingByteForByte)
{
    const QByteArray records[] = {
        // Names with the bytes 0x80 to 0x9F, including the five the code page leaves undefined.
        QByteArray("\x80\x81\x8d\x8f\x90\x9d\x9f\x8a\x9a\x85 Caf\xe9\xa0  \x00\x00\xc0\x3f\x00\x00\x4e\x42\x00\x00\x80\xbf", 30),
        // Leading spaces, a NaN with a payload, an infinity and a negative zero.
        QByteArray("  Odd             \x01\x00\xc0\x7f\x00\x00\x80\xff\x00\x00\x00\x80", 30),
        QByteArray(30, '\0'),
        QByteArray(30, '\xff'),
    };
    // The record is decoded and then re-encoded, and the result must equal the input exactly.
    for (const QByteArray& record : records)
        EXPECT_EQ(data::EncodeSite(data::DecodeSite(record)).toHex(' '), record.toHex(' '));
}

// WriteSite at record numbers 1 and then 2 lays the records out back to back. The Tromsø name
// checks that non-ASCII characters survive the name encoding.
TEST(SitesFile, WritesAndReadsBackTheExactBytes)
{
    TempFolder folder;
    const QString path = folder.path();
    const QByteArray london = SiteBytes("London", 0.1275f, 51.5072f, 0);
    const QByteArray tromso = SiteBytes(QString::fromUtf8("Tromsø"), -18.9553f, 69.6492f, 1);
    ASSERT_TRUE(data::WriteSite(path, data::DecodeSite(london), 1).ok);
    ASSERT_TRUE(data::WriteSite(path, data::DecodeSite(tromso), 2).ok);
    EXPECT_EQ(folder.read("SITES.DAT"), london + tromso);
    EXPECT_EQ(data::SiteCount(path), 2);

    // Rewriting a record with what was read from it changes nothing.
    ASSERT_TRUE(data::WriteSite(path, *data::ReadSite(path, 2), 2).ok);
    EXPECT_EQ(folder.read("SITES.DAT"), london + tromso);
    EXPECT_EQ(data::ReadSite(path, 2)->name, QString::fromUtf8("Tromsø"));
    // Asking for record 3 of a two-record file gives an empty result rather than a record.
    EXPECT_FALSE(data::ReadSite(path, 3));
}

// FindSite trims both the searched name and the stored names, so "Paris" finds "  Paris". The
// comparison is case-sensitive, so "london" finds only its own record. Among duplicates, the first
// record wins: London at 0.13, not at 5.0.
TEST(SitesFile, FindSiteTakesTheFirstRecordOfTheTrimmedName)
{
    TempFolder folder;
    folder.write("SITES.DAT", SitesFile({SiteBytes("  Paris", -2.35f, 48.85f, 1), SiteBytes("London", 0.13f, 51.5f, 0),
                                         SiteBytes("London", 5.0f, 10.0f, 0), SiteBytes("london", 7.0f, 7.0f, 0)}));
    const QString path = folder.path();

    const auto london = data::FindSite(path, "  London  ");
    ASSERT_TRUE(london);
    EXPECT_EQ(london->westLongitude, 0.13f);
    EXPECT_EQ(data::FindSite(path, "Paris")->latitude, 48.85f);
    EXPECT_EQ(data::FindSite(path, "london")->westLongitude, 7.0f);
    // An empty or all-space name, a prefix, a longer name and a different case all find nothing.
    for (const char* name : {"", "      ", "LONDON", "Lond", "Paris London"})
        EXPECT_FALSE(data::FindSite(path, name)) << '"' << name << '"';

    TempFolder empty;
    // A folder without SITES.DAT finds nothing rather than failing.
    EXPECT_FALSE(data::FindSite(empty.path(), "London"));
}

// Rows cover non-finite values and values just outside the entry-check ranges of ±360, ±90 and
// ±24. Each row gets a fresh folder.
TEST(SitesFile, ASiteWithUnusableValuesIsNeverFound)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float westLongitude, latitude, hoursFromUt;
    } bad[] = {{0, nan, 0}, {nan, 50, 0}, {inf, 50, 0}, {0, 50, -inf}, {0, 50, nan},
               {-360.5f, 50, 0}, {0, 90.01f, 0}, {0, -91, 0}, {0, 50, 24.5f}, {0, 50, -25}};
    for (const auto& values : bad) {
        TempFolder folder;
        folder.write("SITES.DAT", SiteBytes("Bad", values.westLongitude, values.latitude, values.hoursFromUt));
        EXPECT_FALSE(data::FindSite(folder.path(), "Bad"))
            << values.westLongitude << ", " << values.latitude << ", " << values.hoursFromUt;
        // The editor still lists it and can show it, so that the user can mend or delete it.
        EXPECT_EQ(data::FillSiteList(folder.path(), "Bad").selected, 0);
        EXPECT_FALSE(data::SiteValuesUsable(*data::ReadSite(folder.path(), 1)));

        // A usable record of the same name further on is found instead.
        folder.write("SITES.DAT", folder.read("SITES.DAT") + SiteBytes("Bad", 360, -90, 24));
        const auto found = data::FindSite(folder.path(), "Bad");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->westLongitude, 360.0f);
    }
}

// Records whose names are empty or all spaces are skipped but still counted in blankRecords. The
// listed names are trimmed and keep their file record numbers, so Delhi is listed third and is
// record 4.
TEST(SitesFile, FillSiteListGivesNamesInFileOrderWithRecordNumbers)
{
    TempFolder folder;
    folder.write("SITES.DAT", SitesFile({SiteBytes("Tokyo", -139.65f, 35.68f, 9), SiteBytes("", 1, 1, 1),
                                         SiteBytes(QString(18, ' '), 1, 1, 1), SiteBytes(" Delhi ", -77.21f, 28.61f, 5.5f),
                                         SiteBytes("Accra", 0.19f, 5.6f, 0)}));
    const auto list = data::FillSiteList(folder.path(), "Delhi");
    const std::vector<data::NamedRecord> expected{{"Tokyo", 1}, {"Delhi", 4}, {"Accra", 5}};
    EXPECT_EQ(list.entries, expected);
    // selected is an index into entries, not a record number. It is -1 for an empty name or one
    // that is not in the file.
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.blankRecords, 2);

    EXPECT_EQ(data::FillSiteList(folder.path(), "").selected, -1);
    EXPECT_EQ(data::FillSiteList(folder.path(), "Paris").selected, -1);
    // A missing file gives an empty list.
    EXPECT_TRUE(data::FillSiteList(TempFolder().path(), "Tokyo").entries.empty());
}

// Only the typed text is trimmed, not the list entries, so the entry "Tokyo " can never match. "
// Tokyo " gives index 2, the first exact match. Case matters, and blank text gives -1.
TEST(FindListIndex, MatchesTrimmedTextExactly)
{
    // The order a sorting list control gives the entries.
    const QStringList entries{"Accra", "Delhi", "Tokyo", "Tokyo "};
    const struct {
        const char* text;
        int index;
    } cases[] = {{"Accra", 0}, {"  Tokyo ", 2}, {"tokyo", -1}, {"", -1}, {"   ", -1}, {"Paris", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(data::FindListIndex(entries, c.text), c.index) << '"' << c.text << '"';
    EXPECT_EQ(data::FindListIndex({}, "Accra"), -1);
}

// A record whose name is 18 spaces counts as deleted whatever values follow it. It is neither
// listed nor found, and compaction removes it.
TEST(SitesFile, ANameOfEighteenSpacesIsADeletedRecord)
{
    TempFolder folder;
    const QByteArray kept = SiteBytes("Nairobi", -36.82f, -1.29f, 3);
    folder.write("SITES.DAT", QByteArray(18, ' ') + QByteArray("\x00\x00\xc0\x3f\x00\x00\x4e\x42\x00\x00\x80\xbf", 12) + kept);
    EXPECT_EQ(ListedNames(data::FillSiteList(folder.path(), "")), QStringList{"Nairobi"});
    EXPECT_FALSE(data::FindSite(folder.path(), QString(18, ' ')));
    ASSERT_TRUE(data::CompactSites(folder.path()).ok);
    EXPECT_EQ(folder.read("SITES.DAT"), kept);
}

// DeleteSite overwrites only the first 18 bytes of record 2. Compaction then leaves 60 bytes,
// which is two records in their original order, and removes its SITES.TMP working file.
TEST(SitesFile, DeletingTheMiddleOfThreeAndCompactingKeepsTheOrder)
{
    TempFolder folder;
    const QByteArray first = SiteBytes("Paranal", 70.4042f, -24.6272f, -4);
    const QByteArray middle = SiteBytes("La Palma", 17.8919f, 28.76f, 0);
    const QByteArray last = SiteBytes("Kitt Peak", 111.5967f, 31.9583f, -7);
    folder.write("SITES.DAT", first + middle + last);

    ASSERT_TRUE(data::DeleteSite(folder.path(), 2).ok);
    // The name is blanked in place; the values stay.
    EXPECT_EQ(folder.read("SITES.DAT"), first + QByteArray(18, ' ') + middle.mid(18) + last);
    EXPECT_FALSE(data::FindSite(folder.path(), "La Palma"));

    ASSERT_TRUE(data::CompactSites(folder.path()).ok);
    EXPECT_EQ(folder.read("SITES.DAT"), first + last);
    EXPECT_EQ(folder.read("SITES.DAT").size(), 60);
    EXPECT_FALSE(QFile::exists(folder.file("SITES.TMP")));
}

// For lengths 45, 75 and 105, whole is 1, 2 and 3, and a 15-byte tail follows it. The tail is
// neither counted, nor listed, nor found by its name.
TEST(SitesFile, APartialRecordAtTheEndIsIgnored)
{
    const QByteArray sites = SitesFile({SiteBytes("Mauna Kea", 155.4681f, 19.8206f, -10),
                                        SiteBytes("Sutherland", -20.8106f, -32.3794f, 2),
                                        SiteBytes("Reykjavik", 21.94f, 64.15f, 0), SiteBytes("Cape Town", -18.42f, -33.92f, 2)});
    for (const int length : {45, 75, 105}) {
        TempFolder folder;
        folder.write("SITES.DAT", sites.left(length));
        // With a record length of 30, 75 / 30 gives 2 whole records, and bytes 60 to 74 are the
        // partial one.
        const int whole = length / data::SiteRecordLength;
        EXPECT_EQ(data::SiteCount(folder.path()), whole) << length << " bytes";
        EXPECT_EQ(data::ParseSitesBytes(sites.left(length)).size(), static_cast<std::size_t>(whole));
        EXPECT_EQ(data::FillSiteList(folder.path(), "").entries.size(), static_cast<std::size_t>(whole));
        // The partial record holds a name but no values.
        const QString partialName = data::DecodeSite(sites.mid(whole * 30, 30)).name;
        EXPECT_FALSE(data::FindSite(folder.path(), partialName)) << length << " bytes";

        // A new site goes where the partial record began.
        const QByteArray added = SiteBytes("Tromso", -18.9553f, 69.6492f, 1);
        // Writing record whole+1 starts at byte whole*30, so the 30-byte record covers the 15-byte
        // tail completely.
        ASSERT_TRUE(data::WriteSite(folder.path(), data::DecodeSite(added), whole + 1).ok);
        EXPECT_EQ(folder.read("SITES.DAT"), sites.left(whole * 30) + added) << length << " bytes";
    }
}

// Names are compared after trimming, so " abc " and "abc" are the same name. For each name the
// last record stays, and records with blank names are dropped. Kept records stay in file order:
// Abc(3), ABC(6), Zeta(8), abc(9).
TEST(SitesFile, DuplicateRemovalKeepsOneOfEachExactName)
{
    TempFolder folder;
    // Sorted without regard to case alone, the "abc" variants could interleave so that a plain
    // walk misses a duplicate; names differing only in case are different sites.
    folder.write("SITES.DAT", SitesFile({SiteBytes("abc", 1, 0, 0), SiteBytes("ABC", 2, 0, 0), SiteBytes("Abc", 3, 0, 0),
                                         SiteBytes("abc", 4, 0, 0), SiteBytes("", 5, 0, 0), SiteBytes("ABC", 6, 0, 0),
                                         SiteBytes(" abc ", 7, 0, 0), SiteBytes("Zeta", 8, 0, 0), SiteBytes("abc", 9, 0, 0)}));
    ASSERT_TRUE(data::RemoveDuplicateSites(folder.path()).ok);

    // The latest record of each name stays, in file order.
    EXPECT_EQ(folder.read("SITES.DAT"),
              SitesFile({SiteBytes("Abc", 3, 0, 0), SiteBytes("ABC", 6, 0, 0), SiteBytes("Zeta", 8, 0, 0),
                         SiteBytes("abc", 9, 0, 0)}));
}

// With no duplicate and no blank name, the file is not rewritten, as the surviving "xyz" tail
// shows.
TEST(SitesFile, DuplicateRemovalLeavesACleanFileUntouched)
{
    TempFolder folder;
    const QByteArray clean = SitesFile({SiteBytes("Tokyo", -139.65f, 35.68f, 9), SiteBytes("Sydney", -151.21f, -33.87f, 10)});
    // A trailing partial record shows that the file was not rewritten.
    folder.write("SITES.DAT", clean + "xyz");
    ASSERT_TRUE(data::RemoveDuplicateSites(folder.path()).ok);
    EXPECT_EQ(folder.read("SITES.DAT"), clean + "xyz");

    // A deleted record alone is enough for a compaction.
    folder.write("SITES.DAT", clean + SiteBytes("", 0, 0, 0));
    ASSERT_TRUE(data::RemoveDuplicateSites(folder.path()).ok);
    EXPECT_EQ(folder.read("SITES.DAT"), clean);
}

} // namespace
