/*
 * Exercises RecordFile on 8-byte records whose name lies at byte 1 for 5 bytes, reading,
 * searching, blanking, compacting and writing them in a temporary folder. SplitRecords is checked
 * alone, cutting bytes into whole records. The other tests check that record numbers start at 1
 * and that a missing file reads as empty and is created by the first write. They also check that
 * every refused or failed change leaves the file on disk untouched.
 */
#include "data/record_file.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// A record whose name is not its first field, as in ELEMENTS.DAT: a style letter, then Text(5),
// then two bytes of value.
const data::RecordFormat StyledFormat{QStringLiteral("STYLED.DAT"), 8, 1, 5};

QByteArray Styled(const char* eightBytes)
{
    return QByteArray(eightBytes, 8);
}

TEST(SplitRecords, UsesTheWholeRecordsAndIgnoresATrailingPart)
{
    // A file holds its length divided by 8, rounded down, so 15 bytes give one record and the last
    // 7 bytes are dropped.
    const struct {
        int fileLength;
        std::size_t records;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {12, 1}, {15, 1}, {16, 2}, {23, 2}, {24, 3}};
    for (const auto& c : cases) {
        QByteArray bytes(c.fileLength, 'x');
        // Each byte carries its own offset, so a record taken from the wrong place would not
        // compare equal.
        for (int i = 0; i < c.fileLength; ++i)
            bytes[i] = static_cast<char>(i);
        const auto records = data::SplitRecords(bytes, 8);
        ASSERT_EQ(records.size(), c.records) << "file of " << c.fileLength << " bytes";
        for (std::size_t n = 0; n < records.size(); ++n)
            EXPECT_EQ(records[n], bytes.mid(static_cast<qsizetype>(n) * 8, 8));
    }
}

TEST(RecordFile, NamesLieWhereTheFormatSays)
{
    TempFolder folder;
    // Record 2 has a blank name, and record 3's name is padded on both sides.
    folder.write("STYLED.DAT", Styled("CHale \x01\x02") + Styled("M     \x03\x04") + Styled("M Hal \x05\x06"));
    const data::RecordFile file(folder.path(), StyledFormat);

    // The blank record is left out of the entries but counted in blankRecords, the padded name
    // comes back as "Hal", and the numbers count from 1.
    const auto list = file.Names("Hal");
    const std::vector<data::NamedRecord> expected{{"Hale", 1}, {"Hal", 3}};
    EXPECT_EQ(list.entries, expected);
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.blankRecords, 1);

    const auto found = file.FindFirst(" Hal ");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, 3);

    ASSERT_TRUE(file.Delete(1).ok);
    // Only the name is blanked: the style letter and the values stay.
    EXPECT_EQ(folder.read("STYLED.DAT").left(8), Styled("C     \x01\x02"));
    // Compact drops each record whose name is blank, here the deleted record 1 and the blank
    // record 2, and it writes through STYLED.TMP, which must be gone afterwards.
    ASSERT_TRUE(file.Compact().ok);
    EXPECT_EQ(folder.read("STYLED.DAT"), Styled("M Hal \x05\x06"));
    EXPECT_EQ(file.stagingPath(), folder.file("STYLED.TMP"));
    EXPECT_FALSE(QFile::exists(folder.file("STYLED.TMP")));
}

TEST(RecordFile, AMissingFileReadsEmptyAndIsCreatedByTheFirstWrite)
{
    TempFolder folder;
    const data::RecordFile file(folder.path(), StyledFormat);
    EXPECT_TRUE(file.Records().empty());
    EXPECT_FALSE(file.FindFirst("Hale"));
    EXPECT_FALSE(file.Record(1));

    // Record 1 is one past the end of the empty file, which is allowed. The refusals below show
    // that two past the end is not.
    ASSERT_TRUE(file.Write(1, Styled("CHale \x01\x02")).ok);
    ASSERT_TRUE(file.Append({Styled("CComa \x03\x04"), Styled("CTail \x05\x06")}).ok);
    EXPECT_EQ(folder.read("STYLED.DAT"), Styled("CHale \x01\x02") + Styled("CComa \x03\x04") + Styled("CTail \x05\x06"));
    EXPECT_EQ(file.Record(2), Styled("CComa \x03\x04"));
}

TEST(RecordFile, RefusedChangesLeaveTheFileAsItWas)
{
    TempFolder folder;
    const QByteArray original = Styled("CHale \x01\x02") + Styled("CComa \x03\x04");
    folder.write("STYLED.DAT", original);
    const data::RecordFile file(folder.path(), StyledFormat);

    // All six changes run before the file is read back. Record 3 would be a valid append if its
    // record were 8 bytes long.
    const struct {
        const char* what;
        data::WriteResult result;
    } refusals[] = {
        {"write at record 0", file.Write(0, Styled("CNew  \x00\x00"))},
        {"write two past the end", file.Write(4, Styled("CNew  \x00\x00"))},
        {"write a short record", file.Write(3, QByteArray("CNew"))},
        {"append a long record", file.Append({QByteArray(9, 'x')})},
        {"delete past the end", file.Delete(3)},
        {"rewrite with a short record", file.Rewrite({QByteArray("C")})},
    };
    for (const auto& refusal : refusals) {
        EXPECT_FALSE(refusal.result.ok) << refusal.what;
        EXPECT_FALSE(refusal.result.error.isEmpty()) << refusal.what;
    }
    EXPECT_EQ(folder.read("STYLED.DAT"), original);
}

TEST(RecordFile, AFileThatCannotBeReadIsNeverReplaced)
{
    TempFolder folder;
    // A folder where the file should be: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir("STYLED.DAT"));
    const data::RecordFile file(folder.path(), StyledFormat);

    // Unlike a missing file, an unreadable one reads as empty but refuses every change, so the
    // folder standing in its place is never replaced.
    EXPECT_TRUE(file.Records().empty());
    EXPECT_TRUE(file.Names("Hale").entries.empty());
    EXPECT_FALSE(file.Write(1, Styled("CHale \x01\x02")).ok);
    EXPECT_FALSE(file.Append({Styled("CHale \x01\x02")}).ok);
    EXPECT_FALSE(file.Compact().ok);
    EXPECT_FALSE(file.RemoveDuplicates().ok);
    EXPECT_TRUE(QFileInfo(folder.file("STYLED.DAT")).isDir());
}

} // namespace
