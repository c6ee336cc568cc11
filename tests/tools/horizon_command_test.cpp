// noctigram-batch render --view horizon: the horizon view's panorama of a moment as its window draws it.
#include "batch_test_support.h"

#include "support/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace batchtest;

namespace {

// Builds, without running it, a horizon render at midnight UT on 22 December 2024 for latitude
// 51.5; the extra options go last.
std::vector<std::string> Render(const testsupport::TempFolder& folder, const std::string& out,
                                 std::vector<std::string> extra)
{
    std::vector<std::string> args{"render", "--view", "horizon", "--moment", "2024-12-22T00:00Z", "--lat", "51.5",
                                  "--west-longitude", "0.1", "--out", out, "--program-folder",
                                  folder.path().toStdString()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Whether the column of pixels at x holds CARDINALCOLOUR (pure red) near the bottom edge.
bool RedNearTheBottom(const QImage& image, int x)
{
    // Checks the bottom 20 rows and nine columns centred on x, so a label a few pixels off its
    // azimuth still counts. x must lie at least 4 pixels inside each side edge.
    for (int y = image.height() - 20; y < image.height(); ++y)
        for (int dx = -4; dx <= 4; ++dx)
            if (QColor(image.pixel(x + dx, y)) == QColor(255, 0, 0))
                return true;
    return false;
}

TEST(BatchHorizon, RenderWritesThePanoramaTurnedToTheOrientation)
{
    testsupport::TempFolder folder;
    // The settings make the night sky pure green and switch the cardinal labels on, so the pixels
    // below show that both settings took effect.
    folder.write("NOCTIG.DAT", "\"NIGHTCOLOUR\",65280\r\n\"SHOWCARDINAL\",-1\r\n");
    const std::string out = folder.file("horizon.png").toStdString();
    const BatchOutput result =
        RunBatchCommand(Render(folder, out, {"--orientation", "45", "--width", "720", "--height", "180"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "file,width,height,orientation\n" + out + ",720,180,45\n");
    const QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.size(), QSize(720, 180));
    EXPECT_EQ(QColor(image.pixel(700, 20)), QColor(0, 255, 0)) << "midwinter midnight: NIGHTCOLOUR";
    // Two pixels a degree: "E" (azimuth 90) at x = 90, "N" at 630.
    EXPECT_TRUE(RedNearTheBottom(image, 90));
    EXPECT_TRUE(RedNearTheBottom(image, 630));
    // At two pixels per degree with the left edge at azimuth 45, x = 180 is azimuth 135, where no
    // cardinal label is drawn.
    EXPECT_FALSE(RedNearTheBottom(image, 180));
}

TEST(BatchHorizon, AnOrientationOffTheCircleIsAUsageError)
{
    testsupport::TempFolder folder;
    // Refusing 360 as well as -1 means the orientation must lie in [0, 360). A word is refused
    // too, so the output path is never written.
    for (const char* orientation : {"360", "-1", "east"}) {
        const BatchOutput result = RunBatchCommand(Render(folder, "/tmp/never.png", {"--orientation", orientation}));
        EXPECT_EQ(result.status, 2) << orientation;
        EXPECT_FALSE(result.err.empty());
    }
}

} // namespace
