// noctigram-batch world-status and render --type "World map".
#include "batch_test_support.h"

#include "support/temp_folder.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace batchtest;

namespace {

// At midnight UT on the March equinox, London is in night with the Sun down and Sydney in daylight
// with the Sun up.
TEST(BatchWorld, StatusOfLondonAndSydneyAtTheMarchEquinox)
{
    struct Case {
        const char* lat;
        const char* west;
        const char* start;
    };
    for (const Case& c : {Case{"51.5", "0.1", "Night,Sun down,-38."}, Case{"-33.9", "-151.2", "Daylight,Sun up,45."}}) {
        const BatchOutput result = RunBatchCommand(
            {"world-status", "--moment", "2024-03-20T00:00Z", "--lat", c.lat, "--west-longitude", c.west});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<std::string> lines = Lines(result.out);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "class,sun,sun_altitude,moon,moon_altitude");
        // rfind from position 0 tests that the row starts with c.start; the altitudes are matched
        // only to their whole degrees and the point.
        EXPECT_EQ(lines[1].rfind(c.start, 0), 0u) << lines[1];
    }
}

TEST(BatchWorld, RenderWritesATwoToOneMapOfTheProgramFoldersWorld)
{
    testsupport::TempFolder folder;
    // The render reads WORLD.DAT from the program folder, which is set to this temp folder.
    QFile::copy(QStringLiteral(NOCTIGRAM_PROGRAM_DIR "/WORLD.DAT"), folder.file("WORLD.DAT"));
    const std::string out = folder.file("map.png").toStdString();
    const BatchOutput result =
        RunBatchCommand({"render", "--type", "World map", "--moment", "2024-06-21T12:00Z", "--mode", "Night", "--lat",
                         "51.5", "--west-longitude", "0.1", "--height", "360", "--out", out, "--program-folder",
                         folder.path().toStdString()});
    ASSERT_EQ(result.status, 0) << result.err;
    // The map is twice as wide as high, so a height of 360 gives a width of 720.
    EXPECT_EQ(result.out, "file,width,height\n" + out + ",720,360\n");
    const QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.size(), QSize(720, 360));
    // Central Africa (20 E, 5 N) is land in daylight at noon: the land colour, untouched.
    EXPECT_EQ(QColor(image.pixel(360 + 40, 180 - 10)), QColor(124, 193, 113));
}

TEST(BatchWorld, BadMomentsAndModesAreUsageErrors)
{
    // The first moment lacks the T and Z form and the second mode, Dusk, is not accepted; both
    // must end with status 2 and a message on stderr.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"world-status", "--moment", "2024-03-20 00:00", "--lat", "0", "--west-longitude", "0"},
          std::vector<std::string>{"render", "--type", "World map", "--moment", "2024-03-20T00:00Z", "--mode", "Dusk",
                                   "--lat", "0", "--west-longitude", "0", "--out", "/tmp/never.png"}}) {
        const BatchOutput result = RunBatchCommand(args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_FALSE(result.err.empty());
    }
}

} // namespace
