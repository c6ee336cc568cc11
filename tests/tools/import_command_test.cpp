// noctigram-batch import: a file read by a shipped format into a program folder, each refusal
// printed and then the summary, as the import dialog shows them.
#include "batch_test_support.h"

#include "data/elements_file.h"
#include "data/import/formats_file.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using batchtest::Lines;
using batchtest::RunBatchCommand;

namespace {

const QByteArray Ceres =
    "00001    3.34  0.15 K243V 102.95074   73.36090   80.25352   10.58760  0.0790273  0.21412733   2.7670775  0 "
    "E2024-C06  7335 124 1801-2023 0.65 M-v 30k MPCLINUX   0000      (1) Ceres              20230618";
const QByteArray Pallas =
    "00002    4.12  0.15 K243V  83.32723  310.88725  172.91472   34.92284  0.2303399  0.21373952   2.7704235  0 "
    "E2024-DC2  8902 123 1804-2024 0.59 M-c 28k MPCLINUX   0000      (2) Pallas             20240223";

class BatchImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(NOCTIGRAM_PROGRAM_DIR)).filePath(data::FormatsFileName),
                                folder.file(data::FormatsFileName)));
    }

    std::vector<std::string> Import(const QByteArray& contents, std::vector<std::string> more = {})
    {
        const QString file = folder.write("orbits.txt", contents);
        std::vector<std::string> args = {"import", "--format", "MPCORB one-line", "--file", file.toStdString(),
                                         "--program-folder", folder.path().toStdString()};
        args.insert(args.end(), more.begin(), more.end());
        const auto output = RunBatchCommand(args);
        EXPECT_EQ(output.status, 0) << output.err;
        return Lines(output.out);
    }

    testsupport::TempFolder folder;
};

TEST_F(BatchImport, ImportsEveryListedLineAndGoesOnAfterARefusal)
{
    QByteArray broken = Pallas;
    broken.replace(70, 9, "1.0500000"); // e of a minor planet above 1
    const QByteArray contents = "\xEF\xBB\xBF" + Ceres + "\r" + broken + "\r" + Pallas + "\r";
    EXPECT_EQ(Import(contents), (std::vector<std::string>{"Eccentricity must be less than 1",
                                                          "2 selected records imported"}));
    const auto names = data::FillMovingList(folder.path(), {}).entries;
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name, QStringLiteral("(1) Ceres"));
    EXPECT_EQ(names[1].name, QStringLiteral("(2) Pallas"));
    EXPECT_TRUE(data::FindOrbitalElements(folder.path(), QStringLiteral("(2) Pallas")));
}

TEST_F(BatchImport, LinesChooseTheRecords)
{
    EXPECT_EQ(Import(Ceres + "\n" + Pallas + "\n", {"--lines", "2-2"}),
              (std::vector<std::string>{"1 selected record imported"}));
    const auto names = data::FillMovingList(folder.path(), {}).entries;
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].name, QStringLiteral("(2) Pallas"));
}

TEST_F(BatchImport, AnUnknownFormatOrAMissingFileIsAUsageError)
{
    const auto noFormat = RunBatchCommand({"import", "--format", "Nothing", "--file", "x.txt", "--program-folder",
                                           folder.path().toStdString()});
    EXPECT_EQ(noFormat.status, 2);
    const auto noFile = RunBatchCommand({"import", "--format", "CometEls", "--file", folder.file("missing.txt").toStdString(),
                                         "--program-folder", folder.path().toStdString()});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_NE(noFile.err.find("Could not open data file"), std::string::npos) << noFile.err;
}

} // namespace
