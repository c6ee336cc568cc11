/*
 * Checks the fixed-width record codec. RecordWriter places little-endian numbers and space-padded
 * Windows-1252 text at given byte offsets in a buffer of set length, and RecordReader reads them
 * back. Either side refuses a field that would run past the end of the record.
 */
#include "data/record_codec.h"

#include <QString>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(RecordCodec, WritesEveryFieldTypeLittleEndianAtItsOffset)
{
    // The five fields fill the 22 bytes exactly: 2 for the Integer at 0, 4 for the Long at 2, 4
    // for the Single at 6, 8 for the Double at 10 and 4 for the text at 18.
    data::RecordWriter writer(22);
    writer.Integer(0, -2);
    writer.Long(2, 0x01020304);
    writer.Single(6, 1.5f);
    writer.Double(10, -2.0);
    writer.Text(18, 4, QStringLiteral("Ab"));
    const QByteArray expected("\xfe\xff"
                              "\x04\x03\x02\x01"
                              "\x00\x00\xc0\x3f"
                              "\x00\x00\x00\x00\x00\x00\x00\xc0"
                              "Ab  ",
                              22);
    EXPECT_EQ(writer.bytes().toHex(' '), expected.toHex(' '));

    const data::RecordReader reader(writer.bytes());
    EXPECT_EQ(reader.Integer(0), -2);
    EXPECT_EQ(reader.Long(2), 0x01020304);
    EXPECT_EQ(reader.Single(6), 1.5f);
    EXPECT_EQ(reader.Double(10), -2.0);
    EXPECT_EQ(reader.Text(18, 4), QStringLiteral("Ab"));
}

TEST(RecordCodec, TextIsWindows1252CutToItsWidth)
{
    data::RecordWriter writer(6);
    writer.Text(0, 6, QString::fromUtf8("Zürich Observatory"));
    EXPECT_EQ(writer.bytes(), QByteArray("Z\xfcrich"));

    writer.Text(0, 6, QString::fromUtf8("日本"));
    EXPECT_EQ(writer.bytes(), QByteArray("??    "));
}

TEST(RecordCodec, ReaderDropsOnlyTrailingPadding)
{
    const data::RecordReader reader(QByteArray("  Ab  "));
    EXPECT_EQ(reader.Text(0, 6), QStringLiteral("  Ab"));
    EXPECT_EQ(data::TrimSpaces(reader.Text(0, 6)), QStringLiteral("Ab"));
}

TEST(RecordCodec, AFieldOutsideTheRecordIsRefused)
{
    const data::RecordReader reader(QByteArray(4, ' '));
    // A Double needs eight bytes from offset 0, and Text(2, 3) and Single(1) would each end at
    // byte 5 of a 4-byte record.
    EXPECT_THROW(reader.Double(0), std::out_of_range);
    EXPECT_THROW(reader.Text(2, 3), std::out_of_range);
    data::RecordWriter writer(4);
    EXPECT_THROW(writer.Single(1, 0.0f), std::out_of_range);
}

} // namespace
