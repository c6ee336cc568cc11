// Files read by an import format: line ends of every kind, the listing by line and the import of
// the chosen lines.
#include "data/fixed_object_record.h"
#include "data/import/format_import.h"
#include "data/import/import_vocabulary.h"
#include "data/import/text_lines.h"
#include "data/positions_file.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// QBuffer needs a non-const QByteArray, so it reads a local copy that lives until the function
// ends. Lines are pulled with Next until it yields nothing, and each is turned into text with
// Decode.
QStringList ReadLines(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    data::TextLineReader reader(buffer);
    QStringList lines;
    while (const auto line = reader.Next())
        lines << reader.Decode(*line);
    return lines;
}

TEST(TextLineReader, ReadsEveryKindOfLineEnd)
{
    // The middle line holds quotes and a comma, showing that the reader cuts only at line ends,
    // never at separators or quotes.
    const QStringList three = {"a", "b \"q,r\"", "c"};
    EXPECT_EQ(ReadLines("a\r\nb \"q,r\"\r\nc\r\n"), three);
    EXPECT_EQ(ReadLines("a\nb \"q,r\"\nc\n"), three);
    EXPECT_EQ(ReadLines("a\rb \"q,r\"\rc\r"), three);
    EXPECT_EQ(ReadLines("a\nb \"q,r\"\r\nc"), three) << "mixed ends, no end after the last line";
    EXPECT_EQ(ReadLines("\xEF\xBB\xBF" "a\nb \"q,r\"\nc"), three) << "byte-order mark";
    // Two LFs or two CRs in a row give an empty line between them. So CR CR is two line ends,
    // while CR LF is one.
    EXPECT_EQ(ReadLines("a\n\nb\r\rc"), (QStringList{"a", "", "b", "", "c"}));
    // Without a byte-order mark, bytes are decoded as Windows-1252. With the UTF-8 mark below, the
    // same text comes from its two-byte UTF-8 form.
    EXPECT_EQ(ReadLines("\xE9t\xE9"), (QStringList{QStringLiteral("\u00e9t\u00e9")})) << "Windows-1252";
    EXPECT_EQ(ReadLines("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"), (QStringList{QStringLiteral("\u00e9t\u00e9")})) << "UTF-8";
    // Empty input gives no lines at all, not one empty line.
    EXPECT_TRUE(ReadLines("").isEmpty());
}

TEST(TextLineReader, KeepsACarriageReturnLineFeedWholeAcrossBlocks)
{
    // A CR LF that straddles the 1 MiB block boundary is one line end, not two.
    QByteArray bytes(1 << 20, 'x');
    // The buffer holds 1048576 bytes, with the last one set to CR, and the LF comes right after
    // it. Exactly two lines are expected: the run of x's and "next".
    bytes[(1 << 20) - 1] = '\r';
    bytes += "\nnext\r";
    const QStringList lines = ReadLines(bytes);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], QStringLiteral("next"));
}

// A comma-separated F format with three header lines: a designation, then RA hours, minutes and
// seconds, then Dec degrees, minutes and seconds. That makes seven columns, with RA and Dec each
// in three parts.
data::ImportFormat PositionsFormat()
{
    data::ImportFormat format = data::DefaultImportFormat(QStringLiteral("F"), QStringLiteral("Positions"));
    format.separator = QStringLiteral("comma");
    format.headerLines = 3;
    format.raFields = 3;
    format.decFields = 3;
    const int codes[] = {data::DesignationField, data::RaHoursField, data::RaMinutesField, data::RaSecondsField,
                         data::DecDegreesField, data::DecMinutesField, data::DecSecondsField};
    for (int column = 0; column < 7; ++column)
        format.columnCodes[static_cast<std::size_t>(column)] = codes[column];
    return format;
}

TEST(FormatFile, ListsDesignationsAfterTheHeaderAndImportsTheChosenLines)
{
    const TempFolder folder;
    const QString path = folder.write("stars.txt", "Header, 1\nHeader 2\r\n\"Header 3\"\r"
                                                   "Vega,18,36,56,+38,47,1\n"
                                                   ",,,,,,\n"
                                                   "Deneb,20,41,26,+45,16,49\n"
                                                   "Nowhere,25,0,0,0,0,0\n"
                                                   "Altair,19,50,47,+08,52,06");
    const data::ImportFormat format = PositionsFormat();
    const data::FileListing listing = data::ListFormatFile(path, format);
    EXPECT_TRUE(listing.failure.isEmpty());
    EXPECT_EQ(listing.records, (std::vector<data::ListedRecord>{{"Vega", 4}, {"Deneb", 6}, {"Nowhere", 7}, {"Altair", 8}}));

    QStringList refusals;
    const data::ImportOutcome outcome = data::ImportFormatFile(
        folder.path(), path, format, {4, 7, 8, 8}, [&](const QString& message) { refusals << message; });
    // The refusal is the parser's message followed by the designation, a space and the empty name.
    // That gives "rangeNowhere ".
    EXPECT_EQ(refusals, (QStringList{"Right ascension hours outside accepted rangeNowhere "}));
    EXPECT_EQ(outcome.written, 2);
    EXPECT_EQ(outcome.summary, QStringLiteral("2 selected records imported"));
    EXPECT_EQ(outcome.lastName, QStringLiteral("Altair"));
    // FillFixedList reads back what the import wrote in this folder, in file order.
    const auto names = data::FillFixedList(folder.path(), {}).entries;
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name, QStringLiteral("Vega"));
    EXPECT_EQ(names[1].name, QStringLiteral("Altair"));
}

TEST(FormatFile, RefusesLayoutsWithoutANameAndMissingFiles)
{
    const TempFolder folder;
    data::ImportFormat format = PositionsFormat();
    // Listing and importing report a missing file with different messages.
    EXPECT_EQ(data::ListFormatFile(folder.file("none.txt"), format).failure, QStringLiteral("Could not open data file"));
    EXPECT_EQ(data::ImportFormatFile(folder.path(), folder.file("none.txt"), format, {1}, {}).failure,
              QStringLiteral("Could not open file"));
    // With column 0 set to Skip, the layout has no designation or name column. Listing refuses it
    // before reading the one-line file.
    format.columnCodes[0] = data::SkipField;
    EXPECT_EQ(data::ListFormatFile(folder.write("a.txt", "x"), format).failure,
              QStringLiteral("Cannot identify name or designation field"));
    // The summary uses the singular "record" when the count is 1.
    EXPECT_EQ(data::FormatImportSummary(1), QStringLiteral("1 selected record imported"));
}

} // namespace
