/*
 * Checks ReplaceFileContents, which writes new content to a staging file that then takes the
 * target's place. Also checks that the readers of several data files clear up a staging file left
 * by an interrupted rewrite, and that FromAnsi and ToAnsi convert to and from Windows-1252.
 */
#include "data/safe_file_write.h"
#include "data/ansi_text.h"
#include "data/import/formats_file.h"
#include "data/lists_file.h"
#include "data/positions_file.h"
#include "data/settings_file.h"
#include "data/sites_file.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using testsupport::TempFolder;

TEST(SafeFileWrite, ReplacesContentAndLeavesNoStagingFile)
{
    TempFolder folder;
    folder.write("SITES.DAT", "old");
    // After success only SITES.DAT remains, holding exactly the new bytes.
    const auto result = data::ReplaceFileContents(folder.file("SITES.DAT"), folder.file("SITES.TMP"), "new content");
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(folder.read("SITES.DAT"), "new content");
    EXPECT_FALSE(QFile::exists(folder.file("SITES.TMP")));
}

TEST(SafeFileWrite, FailureKeepsTheOldFile)
{
    TempFolder folder;
    folder.write("SITES.DAT", "old");
    // A staging path in a folder that does not exist cannot be written.
    const auto result = data::ReplaceFileContents(folder.file("SITES.DAT"), folder.file("missing/SITES.TMP"), "new");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(folder.read("SITES.DAT"), "old");
}

// A rewrite killed before its rename leaves its staging file; the next reading of the file removes
// it and reads the last complete content.
TEST(SafeFileWrite, AStrayStagingFileGoesWhenTheFileIsNextRead)
{
    const struct {
        const char* file;
        const char* staging;
        std::function<void(const QString& folder)> read;
    } cases[] = {
        {"SITES.DAT", "SITES.TMP", [](const QString& f) { data::FindSite(f, "London"); }},
        {"POSITION.DAT", "POSITION.TMP", [](const QString& f) { data::FillFixedList(f, {}); }},
        {"NOCTIG.DAT", "NOCTIG.TMP", [](const QString& f) { data::ReadLastImports(f); }},
        {"LIST.DAT", "LIST.TMP", [](const QString& f) { data::FillListNames(f, {}); }},
        {"FORMATS.DAT", "FORMATS.TMP", [](const QString& f) { data::ReadImportFormats(f); }},
    };
    // Every case uses a fresh folder, so a staging file removed by one reader cannot make another
    // reader's case pass.
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write(c.file, "complete\r\n");
        folder.write(c.staging, "half a rewr");
        c.read(folder.path());
        EXPECT_FALSE(QFile::exists(folder.file(c.staging))) << c.staging;
        EXPECT_EQ(folder.read(c.file), "complete\r\n") << c.file;
    }
}

TEST(AnsiText, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    // All 256 byte values must come back. So FromAnsi must give even the byte values Windows-1252
    // leaves undefined a character that ToAnsi maps back to the same byte.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(data::ToAnsi(data::FromAnsi(all)), all);
}

TEST(AnsiText, MapsTheCodePageSpecials)
{
    // In Windows-1252, 0x80 is the euro sign, 0xE9 is é and 0x9C is œ. A character with no byte in
    // the code page becomes a question mark.
    EXPECT_EQ(data::FromAnsi("\x80\xe9\x9c"), QString::fromUtf8("€éœ"));
    EXPECT_EQ(data::ToAnsi(QString::fromUtf8("Zürich €")), QByteArray("Z\xfcrich \x80"));
    EXPECT_EQ(data::ToAnsi(QString::fromUtf8("日")), QByteArray("?"));
}
