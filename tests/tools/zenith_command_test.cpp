// noctigram-batch render --view zenith: the zenith chart of a moment as its window draws it.
#include "batch_test_support.h"

#include "support/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace batchtest;

namespace {

TEST(BatchZenith, RenderWritesTheChartOfTheMoment)
{
    testsupport::TempFolder folder;
    folder.write("NOCTIG.DAT", "\"NIGHTCOLOUR\",255\r\n\"GROUNDCOLOUR\",65280\r\n");
    const std::string out = folder.file("zenith.png").toStdString();
    // Midwinter midnight at London: night, and a full Moon high in the south.
    const BatchOutput result =
        RunBatchCommand({"render", "--view", "zenith", "--moment", "2024-12-22T00:00:30Z", "--lat", "51.5",
                         "--west-longitude", "0.1", "--size", "300", "--out", out, "--program-folder",
                         folder.path().toStdString()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "file,width,height\n" + out + ",300,300\n");
    const QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.size(), QSize(300, 300));
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(0, 255, 0)) << "the ground outside the horizon, GROUNDCOLOUR";
    // Between the zenith and the north point, clear of the Moon: NIGHTCOLOUR of NOCTIG.DAT.
    EXPECT_EQ(QColor(image.pixel(150, 60)), QColor(255, 0, 0));
}

TEST(BatchZenith, BadViewsAndMomentsAreUsageErrors)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"render", "--view", "sideways", "--moment", "2024-12-22T00:00Z", "--lat", "51.5",
                                   "--west-longitude", "0", "--out", "/tmp/never.png"},
          std::vector<std::string>{"render", "--view", "zenith", "--moment", "2024-12-22 00:00", "--lat", "51.5",
                                   "--west-longitude", "0", "--out", "/tmp/never.png"},
          std::vector<std::string>{"render", "--view", "zenith", "--moment", "2024-12-22T00:00Z", "--lat", "51.5",
                                   "--west-longitude", "0", "--size", "20", "--out", "/tmp/never.png"}}) {
        const BatchOutput result = RunBatchCommand(args);
        EXPECT_EQ(result.status, 2) << args[2];
        EXPECT_FALSE(result.err.empty());
    }
}

} // namespace
