// noctigram-batch import: a file read by a shipped format into a program folder, each refusal
// printed and then the summary, as the import dialog shows them.
#include "batch_test_support.h"

#include "data/elements_file.h"
#include "data/lists_file.h"
#include "data/positions_file.h"
#include "data/sites_file.h"
#include "data/import/formats_file.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using batchtest::Lines;
using batchtest::RunBatchCommand;

namespace {

// One-line orbit records in the MPCORB layout for two minor planets. The tests join them, splice
// into them and cut them to build import files.
const QByteArray Ceres =
    "00001    3.34  0.15 K243V 102.95074   73.36090   80.25352   10.58760  0.0790273  0.21412733   2.7670775  0 "
    "E2024-C06  7335 124 1801-2023 0.65 M-v 30k MPCLINUX   0000      (1) Ceres              20230618";
const QByteArray Pallas =
    "00002    4.12  0.15 K243V  83.32723  310.88725  172.91472   34.92284  0.2303399  0.21373952   2.7704235  0 "
    "E2024-DC2  8902 123 1804-2024 0.59 M-c 28k MPCLINUX   0000      (2) Pallas             20240223";

// Each test gets its own temporary folder, seeded in SetUp with the shipped formats file so that a
// format named by --format can be found.
class BatchImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT inside SetUp ends the test if the copy fails, because no import can work without
        // the format definitions.
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(NOCTIGRAM_PROGRAM_DIR)).filePath(data::FormatsFileName),
                                folder.file(data::FormatsFileName)));
    }

    // Writes the contents to orbits.txt, imports them as MPCORB one-line and returns the printed
    // lines. A nonzero status is recorded as a failure, but the lines are still returned.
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
    // A UTF-8 byte order mark and bare carriage returns as line ends must not stop the reader.
    // Only the damaged middle line is refused, with one message, and the summary counts the other
    // two.
    const QByteArray contents = "\xEF\xBB\xBF" + Ceres + "\r" + broken + "\r" + Pallas + "\r";
    EXPECT_EQ(Import(contents), (std::vector<std::string>{"Eccentricity must be less than 1",
                                                          "2 selected records imported"}));
    // Reading the moving list back finds Ceres then Pallas and nothing from the refused line.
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
    // The unknown format name on its own must give status 2.
    const auto noFormat = RunBatchCommand({"import", "--format", "Nothing", "--file", "x.txt", "--program-folder",
                                           folder.path().toStdString()});
    EXPECT_EQ(noFormat.status, 2);
    // With a format name that is accepted, the failure comes from the absent file and carries the
    // reader's open-failure message.
    const auto noFile = RunBatchCommand({"import", "--format", "CometEls", "--file", folder.file("missing.txt").toStdString(),
                                         "--program-folder", folder.path().toStdString()});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_NE(noFile.err.find("Could not open data file"), std::string::npos) << noFile.err;
}

TEST_F(BatchImport, ExportThenImportCarriesSitesObjectsAndLists)
{
    // The source folder gets one site, one fixed object, the two minor planets and then an object
    // list holding Vega and Pallas.
    ASSERT_TRUE(data::WriteSite(folder.path(), {"La Palma", 17.8919f, 28.76f, 0}, 1).ok);
    ASSERT_TRUE(data::WriteFixedObject(folder.path(), {"Vega", "18", "36", "56", "+38", "47", "1", 2000, 0.03f}, 1).ok);
    Import(Ceres + "\n" + Pallas + "\n");
    ASSERT_TRUE(data::SaveObjectList(folder.path(), {"Autumn", {{"F", "Vega"}, {"M", "(2) Pallas"}}}).ok);
    const QString exchange = folder.file("Export.ncx");
    // The export names one site, two objects and one list. Its confirmation text, including the
    // trailing space and the blank line, is compared verbatim.
    const auto exported = RunBatchCommand({"export", "--program-folder", folder.path().toStdString(), "--sites",
                                           "La Palma", "--objects", "Vega,(1) Ceres", "--lists", "Autumn", "--out",
                                           exchange.toStdString()});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "File exported \n\n" + exchange.toStdString() + "\n");

    const testsupport::TempFolder empty;
    // No --format is given: the exchange file is read as it is into a second, empty folder.
    const auto imported = RunBatchCommand({"import", "--file", exchange.toStdString(), "--program-folder",
                                           empty.path().toStdString()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The summary, with its double space, is compared exactly as printed.
    EXPECT_EQ(Lines(imported.out).front(), "4 selected records  imported");
    EXPECT_TRUE(data::FindSite(empty.path(), "La Palma"));
    EXPECT_TRUE(data::FindFixedObject(empty.path(), "Vega"));
    EXPECT_TRUE(data::FindOrbitalElements(empty.path(), "(1) Ceres"));
    // Pallas was not named in --objects, so finding it shows that the list brought its member
    // along.
    EXPECT_TRUE(data::FindOrbitalElements(empty.path(), "(2) Pallas"));
    // Vega arrives both as a named object and through the Autumn list, yet the fixed list ends
    // with a single entry.
    EXPECT_EQ(data::FillFixedList(empty.path(), {}).entries.size(), 1u) << "Vega came twice; duplicates removed";
    ASSERT_TRUE(data::LoadObjectList(empty.path(), "Autumn"));
    EXPECT_EQ(data::LoadObjectList(empty.path(), "Autumn")->list.entries.size(), 2u);

    // An object name that is not found makes the whole export a usage error.
    const auto unknown = RunBatchCommand({"export", "--program-folder", folder.path().toStdString(), "--objects",
                                          "Nothing", "--out", exchange.toStdString()});
    EXPECT_EQ(unknown.status, 2);
}

} // namespace
