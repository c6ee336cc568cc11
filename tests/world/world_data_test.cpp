// WORLD.DAT: decoding, damaged files, and the shipped file.
#include "world/data/world_data.h"

#include <QCoreApplication>
#include <QFile>

#include <map>

#include <gtest/gtest.h>

namespace {

using world::ParseWorldData;
using world::WorldData;

// A file of two points (0 E 0 N and 10 E 10 N) and one land line over them.
QByteArray TwoPointFile(const QByteArray& lineRecord = "10" "0001" "0002", const QByteArray& counts = "0001" "0002")
{
    // The layout is a tag, a header length, the line count, the point count, each line record,
    // each point in six hex digits, and then a closing tag with CRLF. A line record is a code
    // character, a flag character and two four-digit indices.
    return "WZ0008" + counts + lineRecord + "708384" + "76C3E8" + "ZW\r\n";
}

TEST(WorldDataTest, DecodesPointsAsTenthsOfDegreesFromTheSouthWestCorner)
{
    // The default record "10" gives code '1', the flag off and points 1 to 2.
    const WorldData data = ParseWorldData(TwoPointFile());
    ASSERT_EQ(data.Points.size(), 2u);
    EXPECT_FLOAT_EQ(data.Points[0].Longitude, 0);
    EXPECT_FLOAT_EQ(data.Points[0].Latitude, 0);
    EXPECT_FLOAT_EQ(data.Points[1].Longitude, 10);
    EXPECT_FLOAT_EQ(data.Points[1].Latitude, 10);
    ASSERT_EQ(data.Lines.size(), 1u);
    EXPECT_EQ(data.Lines[0].Code, '1');
    EXPECT_FALSE(data.Lines[0].Flag);
    EXPECT_EQ(data.Lines[0].FirstPoint, 1);
    EXPECT_EQ(data.Lines[0].LastPoint, 2);
}

TEST(WorldDataTest, EncodingRoundTripsToTheSameBytes)
{
    // Flag character '1' sets Flag; encoding again reproduces every byte, header length and
    // padding included.
    const QByteArray file = TwoPointFile("51" "0001" "0002");
    const WorldData data = ParseWorldData(file);
    ASSERT_EQ(data.Lines.size(), 1u);
    EXPECT_TRUE(data.Lines[0].Flag);
    EXPECT_EQ(world::EncodeWorldData(data), file);
}

TEST(WorldDataTest, DamagedFilesGiveEmptyTablesOrLeaveOutTheBadLine)
{
    struct Case {
        const char* what;
        QByteArray file;
        size_t lines;
        size_t points;
    };
    // Damage to the structure (tags, counts, header length, digits) empties both tables, while a
    // bad index drops only its line and keeps both points. Indices count from one and are read as
    // signed, so 0000 and FFFF both fall outside the valid range. Offset 20 lies just past the
    // line record, so the comma lands at the start of the first point.
    const Case cases[] = {
        {"short first item", "WZ0008000100", 0, 0},
        {"wrong tag", "XZ" + TwoPointFile().mid(2), 0, 0},
        {"missing trailer", TwoPointFile().replace("ZW", "QQ"), 0, 0},
        {"line count FFFF", TwoPointFile("10" "0001" "0002", "FFFF" "0002"), 0, 0},
        {"point count 8000", TwoPointFile("10" "0001" "0002", "0001" "8000"), 0, 0},
        {"counts past the end", TwoPointFile("10" "0001" "0002", "7FFF" "7FFF"), 0, 0},
        {"non-hex point digits", TwoPointFile().replace("76C3E8", "71G1E8"), 0, 0},
        {"header length below the counts", TwoPointFile().replace("WZ0008", "WZ0004"), 0, 0},
        {"index past the points", TwoPointFile("10" "0001" "0003"), 0, 2},
        {"index 0", TwoPointFile("10" "0000" "0002"), 0, 2},
        {"negative index", TwoPointFile("10" "FFFF" "0002"), 0, 2},
        {"range backwards", TwoPointFile("10" "0002" "0001"), 0, 2},
        {"non-hex index", TwoPointFile("10" "00X1" "0002"), 0, 2},
        {"item ends at a comma", TwoPointFile().insert(20, ','), 0, 0},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) {
        const WorldData data = ParseWorldData(c.file);
        EXPECT_EQ(data.Lines.size(), c.lines) << c.what;
        EXPECT_EQ(data.Points.size(), c.points) << c.what;
    }
}

TEST(WorldDataTest, AMissingFileLoadsEmpty)
{
    // A file that cannot be opened yields empty tables rather than an error.
    const WorldData data = world::LoadWorldData(QStringLiteral("/nonexistent/WORLD.DAT"));
    EXPECT_TRUE(data.Lines.empty());
    EXPECT_TRUE(data.Points.empty());
}

// The generated file: it fits the format's limits, holds land, water and borders, and Antarctica
// reaches the pole along its whole width.
TEST(WorldDataTest, TheShippedFileHoldsTheWorld)
{
    // The path is formed by pasting the source-folder macro onto the relative name.
    const WorldData data = world::LoadWorldData(QStringLiteral(NOCTIGRAM_SOURCE_DIR "/programfolder/WORLD.DAT"));
    ASSERT_GT(data.Lines.size(), 1000u);
    EXPECT_LE(data.Points.size(), size_t(world::MaxWorldCount));
    std::map<char, int> codes;
    for (const world::WorldLine& line : data.Lines)
        ++codes[line.Code];
    // These counts are lower bounds on land ('1'), borders ('2') and '5' lines.
    EXPECT_GT(codes['1'], 1000);
    EXPECT_GE(codes['5'], 1);
    EXPECT_GT(codes['2'], 200);
    bool poleWest = false;
    bool poleEast = false;
    for (const world::WorldPoint& point : data.Points) {
        // Exact float comparison is used for whole values such as -90 and 180.
        poleWest |= point.Latitude == -90 && point.Longitude == -180;
        poleEast |= point.Latitude == -90 && point.Longitude == 180;
    }
    // Both corners are required, so that land at -90 spans the full width from -180 to 180.
    EXPECT_TRUE(poleWest && poleEast);
}

} // namespace
